// Panel and control ids of "ZAN R2Q.uir", the program's thirteen panels. Keep in step with the
// resource file; a test checks that they agree.
#pragma once

#include "resource.h"

// Gives the panels and controls of the user interface resource their compile-time numbers and
// pairs each number with its name, so that both can be compared with the resource file. Panels are
// numbered across the whole resource, while control numbers start afresh on each panel, so a
// control number identifies a control only together with its panel; the prefix of a constant names
// that panel. The table at the end repeats the constants as text and value. An id that is added,
// renamed or removed therefore changes in three places together: its constant, its table row and
// the resource.
inline constexpr const char* ZanR2qUir = "ZAN R2Q.uir";

// Panels, in the order start-up loads them.
inline constexpr int MAIN = 1;
// The value 2 is also MAIN_COMERROR on the main panel and FREQ_CLOSE on the frequency panel. Panel
// and control ids are all plain int, so the compiler does not notice when one is passed in place
// of the other.
inline constexpr int MUX = 2;
inline constexpr int FREQ = 3;
inline constexpr int LEVEL = 4;
inline constexpr int HOLD = 5;
inline constexpr int INTERFACE = 6;
// This is the panel; MAIN_INFO (270) is a control on the main panel.
inline constexpr int INFO = 7;
inline constexpr int DIRECTION = 8;
inline constexpr int OUTTIM = 9;
inline constexpr int OUTMODE = 10;
// A panel id, in spite of the likeness to MAIN_CYCLETIMER, MAIN_POLLTIMER and MAIN_STATUSTIMER,
// which are control ids on the main panel.
inline constexpr int TIMER = 11;
inline constexpr int AMPLITUDE = 12;
// The highest panel id: the thirteen run from 1 to 13 without a gap, so a loop over all panels
// goes from MAIN to RS485PROT inclusive.
inline constexpr int RS485PROT = 13;

// Main panel.
inline constexpr int MAIN_COMERROR = 2;
// The main panel's controls start at 2 because 1 is the id of the panel itself. No panel in this
// header gives its own id to one of its controls, and a new control has to respect that as well as
// the numbers already taken on its panel.
inline constexpr int MAIN_ACTIVITY = 3;
inline constexpr int MAIN_ERRORCOUNT = 4;
inline constexpr int MAIN_ADDRESSLIST = 5;
inline constexpr int MAIN_CYCLETIMER = 6;
inline constexpr int MAIN_POLLTIMER = 7;
inline constexpr int MAIN_LOOPFRAME = 8;
inline constexpr int MAIN_OUTPUTFRAME = 9;
inline constexpr int MAIN_COUNTERFRAME = 10;
inline constexpr int MAIN_POLLFRAME = 11;
inline constexpr int MAIN_MATRIXFRAME = 12;
inline constexpr int MAIN_COMMANDFRAME = 13;
inline constexpr int MAIN_DETECTORFRAME = 14;
inline constexpr int MAIN_PANELFRAME = 15;
inline constexpr int MAIN_PROGRAMFRAME = 16;
inline constexpr int MAIN_SERVICEFRAME = 17;
// Four consecutive ids, one per loop: the heading of loop n is MAIN_LOOPHEAD1 + n - 1, so loop 3
// has 22. The numbers 18 and 19 before it are not used.
inline constexpr int MAIN_LOOPHEAD1 = 20;
inline constexpr int MAIN_LOOPHEAD2 = 21;
inline constexpr int MAIN_LOOPHEAD3 = 22;
inline constexpr int MAIN_LOOPHEAD4 = 23;
// The captions from here to MAIN_CAPPRESENCE have single ids that do not depend on a loop number.
inline constexpr int MAIN_CAPSTATUS = 24;
inline constexpr int MAIN_CAPLOOP = 25;
inline constexpr int MAIN_CAPSTATE = 26;
inline constexpr int MAIN_CAPAMP = 27;
inline constexpr int MAIN_CAPMAXAMP = 28;
inline constexpr int MAIN_CAPBUSY = 29;
inline constexpr int MAIN_CAPPRESENCE = 30;
// Seven families of four ids follow without a gap, 40 to 67, each in loop order. Within a family,
// loop n is the first id plus n - 1; from one family to the next, the same loop is 4 further on.
// For loop 3 that gives 42 here, 46 for MAIN_LEDLOOP3 and 50 for MAIN_TEXTLOOP3. An id inserted in
// the middle would break both steps.
inline constexpr int MAIN_LEDSTATUS1 = 40;
inline constexpr int MAIN_LEDSTATUS2 = 41;
inline constexpr int MAIN_LEDSTATUS3 = 42;
inline constexpr int MAIN_LEDSTATUS4 = 43;
inline constexpr int MAIN_LEDLOOP1 = 44;
inline constexpr int MAIN_LEDLOOP2 = 45;
inline constexpr int MAIN_LEDLOOP3 = 46;
inline constexpr int MAIN_LEDLOOP4 = 47;
inline constexpr int MAIN_TEXTLOOP1 = 48;
inline constexpr int MAIN_TEXTLOOP2 = 49;
inline constexpr int MAIN_TEXTLOOP3 = 50;
inline constexpr int MAIN_TEXTLOOP4 = 51;
// Fourth family of the run: loop 2 is 52 + 1 = 53, and its counterpart among the maximum
// amplitudes is 53 + 4 = 57.
inline constexpr int MAIN_AMPLITUDE1 = 52;
inline constexpr int MAIN_AMPLITUDE2 = 53;
inline constexpr int MAIN_AMPLITUDE3 = 54;
inline constexpr int MAIN_AMPLITUDE4 = 55;
inline constexpr int MAIN_MAXAMPLITUDE1 = 56;
inline constexpr int MAIN_MAXAMPLITUDE2 = 57;
inline constexpr int MAIN_MAXAMPLITUDE3 = 58;
inline constexpr int MAIN_MAXAMPLITUDE4 = 59;
inline constexpr int MAIN_BUSYTIME1 = 60;
inline constexpr int MAIN_BUSYTIME2 = 61;
inline constexpr int MAIN_BUSYTIME3 = 62;
inline constexpr int MAIN_BUSYTIME4 = 63;
// Last family of the run, 64 to 67. These are per loop and are not the MAIN_PRES ids, which start
// at 220: MAIN_PRESENCE3 is 66, MAIN_PRES3 is 222.
inline constexpr int MAIN_PRESENCE1 = 64;
inline constexpr int MAIN_PRESENCE2 = 65;
inline constexpr int MAIN_PRESENCE3 = 66;
inline constexpr int MAIN_PRESENCE4 = 67;
// A single id directly after the loop families. It is not a second member of a run with
// MAIN_POLLSTATUS, which is 102, so neither can be reached from the other by counting.
inline constexpr int MAIN_POLLSTATUS2 = 68;
// Output headings, one per output in ascending order: output n is 69 + n.
inline constexpr int MAIN_OUTHEAD1 = 70;
inline constexpr int MAIN_OUTHEAD2 = 71;
inline constexpr int MAIN_OUTHEAD3 = 72;
inline constexpr int MAIN_OUTHEAD4 = 73;
inline constexpr int MAIN_CAPOUTACTIVE = 74;
inline constexpr int MAIN_CAPOUTSET = 75;
// The outputs have two adjoining families of four, this one from 76 and MAIN_SETOUTPUT from 80.
// The same output is 4 apart in them: output 3 has 78 here and 82 there.
inline constexpr int MAIN_LEDOUTPUT1 = 76;
inline constexpr int MAIN_LEDOUTPUT2 = 77;
inline constexpr int MAIN_LEDOUTPUT3 = 78;
inline constexpr int MAIN_LEDOUTPUT4 = 79;
// Ends at 83, directly before MAIN_SENDOUTPUTS; a loop that runs one step too far over the outputs
// would reach that control instead of an unused number.
inline constexpr int MAIN_SETOUTPUT1 = 80;
inline constexpr int MAIN_SETOUTPUT2 = 81;
inline constexpr int MAIN_SETOUTPUT3 = 82;
inline constexpr int MAIN_SETOUTPUT4 = 83;
inline constexpr int MAIN_SENDOUTPUTS = 84;
// Six consecutive ids, as many as the three pairs of direction counters in CounterBlock. Counter n
// is 89 + n, so the last is 95.
inline constexpr int MAIN_DIRCOUNT1 = 90;
inline constexpr int MAIN_DIRCOUNT2 = 91;
inline constexpr int MAIN_DIRCOUNT3 = 92;
inline constexpr int MAIN_DIRCOUNT4 = 93;
inline constexpr int MAIN_DIRCOUNT5 = 94;
inline constexpr int MAIN_DIRCOUNT6 = 95;
// The ids from 100 to 107 adjoin, but they stand for different things and end with MAIN_READALL,
// so they are not an indexed family.
inline constexpr int MAIN_POLL = 100;
inline constexpr int MAIN_POLLAMPLITUDE = 101;
inline constexpr int MAIN_POLLSTATUS = 102;
inline constexpr int MAIN_POLLBUSYTIME = 103;
inline constexpr int MAIN_POLLOUTPUTS = 104;
inline constexpr int MAIN_POLLPRESENCE = 105;
inline constexpr int MAIN_POLLDIRECTION = 106;
inline constexpr int MAIN_READALL = 107;
// Eight column headings, 110 to 117. With the four row captions of MAIN_ROWCLASS and of
// MAIN_ROWDIR they match the 4 x 8 = 32 ids that MAIN_CLASS and MAIN_DIR each have.
inline constexpr int MAIN_COLHEAD1 = 110;
inline constexpr int MAIN_COLHEAD2 = 111;
inline constexpr int MAIN_COLHEAD3 = 112;
inline constexpr int MAIN_COLHEAD4 = 113;
inline constexpr int MAIN_COLHEAD5 = 114;
inline constexpr int MAIN_COLHEAD6 = 115;
inline constexpr int MAIN_COLHEAD7 = 116;
inline constexpr int MAIN_COLHEAD8 = 117;
// Captions of the three matrices, in the order classification, direction, presence; the row
// captions and the cell ids below keep the same order.
inline constexpr int MAIN_CAPCLASS = 118;
inline constexpr int MAIN_CAPDIR = 119;
inline constexpr int MAIN_CAPPRES = 120;
// Three families of four row captions follow without a gap: classification from 121, direction
// from 125, presence from 129. Row r of a matrix is its first id plus r - 1, so direction row 2 is
// 126.
inline constexpr int MAIN_ROWCLASS1 = 121;
inline constexpr int MAIN_ROWCLASS2 = 122;
inline constexpr int MAIN_ROWCLASS3 = 123;
inline constexpr int MAIN_ROWCLASS4 = 124;
inline constexpr int MAIN_ROWDIR1 = 125;
inline constexpr int MAIN_ROWDIR2 = 126;
inline constexpr int MAIN_ROWDIR3 = 127;
inline constexpr int MAIN_ROWDIR4 = 128;
inline constexpr int MAIN_ROWPRES1 = 129;
inline constexpr int MAIN_ROWPRES2 = 130;
inline constexpr int MAIN_ROWPRES3 = 131;
inline constexpr int MAIN_ROWPRES4 = 132;
inline constexpr int MAIN_MATRIXREAD = 133;
inline constexpr int MAIN_MATRIXWRITE = 134;
// First of 32 consecutive classification cells, 140 to 171: cell k is 139 + k, so cell 32 is 171.
// The three matrices begin 40 apart, at 140, 180 and 220, and the same cell number therefore
// differs by 40 from one matrix to the next: cell 5 is 144, 184 and 224. The numbers 172 to 179
// between this matrix and the next are unused, so a range check has to stop at 171.
inline constexpr int MAIN_CLASS1 = 140;
inline constexpr int MAIN_CLASS2 = 141;
inline constexpr int MAIN_CLASS3 = 142;
inline constexpr int MAIN_CLASS4 = 143;
inline constexpr int MAIN_CLASS5 = 144;
inline constexpr int MAIN_CLASS6 = 145;
inline constexpr int MAIN_CLASS7 = 146;
inline constexpr int MAIN_CLASS8 = 147;
inline constexpr int MAIN_CLASS9 = 148;
inline constexpr int MAIN_CLASS10 = 149;
inline constexpr int MAIN_CLASS11 = 150;
inline constexpr int MAIN_CLASS12 = 151;
inline constexpr int MAIN_CLASS13 = 152;
inline constexpr int MAIN_CLASS14 = 153;
inline constexpr int MAIN_CLASS15 = 154;
inline constexpr int MAIN_CLASS16 = 155;
inline constexpr int MAIN_CLASS17 = 156;
inline constexpr int MAIN_CLASS18 = 157;
inline constexpr int MAIN_CLASS19 = 158;
inline constexpr int MAIN_CLASS20 = 159;
inline constexpr int MAIN_CLASS21 = 160;
inline constexpr int MAIN_CLASS22 = 161;
inline constexpr int MAIN_CLASS23 = 162;
inline constexpr int MAIN_CLASS24 = 163;
inline constexpr int MAIN_CLASS25 = 164;
inline constexpr int MAIN_CLASS26 = 165;
inline constexpr int MAIN_CLASS27 = 166;
inline constexpr int MAIN_CLASS28 = 167;
inline constexpr int MAIN_CLASS29 = 168;
inline constexpr int MAIN_CLASS30 = 169;
inline constexpr int MAIN_CLASS31 = 170;
inline constexpr int MAIN_CLASS32 = 171;
// First of 32 consecutive direction cells, 180 to 211, cell k being 179 + k: cell 20 is 199. They
// are distinct from the six MAIN_DIRCOUNT ids, which begin at 90.
inline constexpr int MAIN_DIR1 = 180;
inline constexpr int MAIN_DIR2 = 181;
inline constexpr int MAIN_DIR3 = 182;
inline constexpr int MAIN_DIR4 = 183;
inline constexpr int MAIN_DIR5 = 184;
inline constexpr int MAIN_DIR6 = 185;
inline constexpr int MAIN_DIR7 = 186;
inline constexpr int MAIN_DIR8 = 187;
inline constexpr int MAIN_DIR9 = 188;
inline constexpr int MAIN_DIR10 = 189;
inline constexpr int MAIN_DIR11 = 190;
inline constexpr int MAIN_DIR12 = 191;
inline constexpr int MAIN_DIR13 = 192;
inline constexpr int MAIN_DIR14 = 193;
inline constexpr int MAIN_DIR15 = 194;
inline constexpr int MAIN_DIR16 = 195;
inline constexpr int MAIN_DIR17 = 196;
inline constexpr int MAIN_DIR18 = 197;
inline constexpr int MAIN_DIR19 = 198;
inline constexpr int MAIN_DIR20 = 199;
inline constexpr int MAIN_DIR21 = 200;
inline constexpr int MAIN_DIR22 = 201;
inline constexpr int MAIN_DIR23 = 202;
inline constexpr int MAIN_DIR24 = 203;
inline constexpr int MAIN_DIR25 = 204;
inline constexpr int MAIN_DIR26 = 205;
inline constexpr int MAIN_DIR27 = 206;
inline constexpr int MAIN_DIR28 = 207;
inline constexpr int MAIN_DIR29 = 208;
inline constexpr int MAIN_DIR30 = 209;
inline constexpr int MAIN_DIR31 = 210;
inline constexpr int MAIN_DIR32 = 211;
// The presence matrix has only 16 cells, 220 to 235, half as many as each of the other two. A loop
// written for 32 cells would run on into 240 and beyond, where MAIN_GETPRESENCE and other
// unrelated controls lie.
inline constexpr int MAIN_PRES1 = 220;
inline constexpr int MAIN_PRES2 = 221;
inline constexpr int MAIN_PRES3 = 222;
inline constexpr int MAIN_PRES4 = 223;
inline constexpr int MAIN_PRES5 = 224;
inline constexpr int MAIN_PRES6 = 225;
inline constexpr int MAIN_PRES7 = 226;
inline constexpr int MAIN_PRES8 = 227;
inline constexpr int MAIN_PRES9 = 228;
inline constexpr int MAIN_PRES10 = 229;
inline constexpr int MAIN_PRES11 = 230;
inline constexpr int MAIN_PRES12 = 231;
inline constexpr int MAIN_PRES13 = 232;
inline constexpr int MAIN_PRES14 = 233;
inline constexpr int MAIN_PRES15 = 234;
inline constexpr int MAIN_PRES16 = 235;
inline constexpr int MAIN_GETPRESENCE = 240;
inline constexpr int MAIN_RESETCOUNTER = 241;
inline constexpr int MAIN_REQAMPLITUDE = 242;
inline constexpr int MAIN_REQBUSYTIME = 243;
inline constexpr int MAIN_REQVERSION = 244;
inline constexpr int MAIN_RESETDETECTOR = 245;
inline constexpr int MAIN_FACTORYRESET = 246;
// A single control, outside the run of classification cells from MAIN_CLASS1 to MAIN_CLASS32.
inline constexpr int MAIN_CLASSIFICATION = 247;
inline constexpr int MAIN_VERSION = 250;
inline constexpr int MAIN_OPENINTERFACE = 251;
// From here on the main panel's ids are above 255, so a control id has to be kept in a type wider
// than one byte; cut to 8 bits, 260 would become 4, which is MAIN_ERRORCOUNT.
inline constexpr int MAIN_OPENFREQ = 260;
inline constexpr int MAIN_OPENLEVEL = 261;
inline constexpr int MAIN_OPENHOLD = 262;
inline constexpr int MAIN_OPENOUTTIM = 263;
inline constexpr int MAIN_OPENOUTMODE = 264;
// The ids of this group do not follow the order of the panels their names refer to: MAIN_OPENFREQ
// is 260 and MAIN_OPENMUX 265, while FREQ is 3 and MUX is 2. No fixed offset leads from such an id
// to a panel id; each pair has to be named.
inline constexpr int MAIN_OPENMUX = 265;
inline constexpr int MAIN_OPENDIRECTION = 266;
inline constexpr int MAIN_OPENTIMER = 267;
inline constexpr int MAIN_INFO = 270;
inline constexpr int MAIN_QUIT = 271;
inline constexpr int MAIN_SERVICEBIT = 280;
inline constexpr int MAIN_ENDSERVICE = 281;
// Stands among the service ids, not in the run from 260 to 267. MAIN_OPENINTERFACE (251) is
// outside that run too, so a range test on the run misses both.
inline constexpr int MAIN_OPENRS485PROT = 282;
inline constexpr int MAIN_SERVICETEXT = 283;
inline constexpr int MAIN_STATUSLINE = 290;
inline constexpr int MAIN_STATUSTIMER = 291;
// Four consecutive ids, 292 to 295, placed between MAIN_STATUSTIMER and MAIN_STATUSFRAME, far from
// the other matrix headings at 110 to 117; heading n is 291 + n.
inline constexpr int MAIN_PRESHEAD1 = 292;
inline constexpr int MAIN_PRESHEAD2 = 293;
inline constexpr int MAIN_PRESHEAD3 = 294;
inline constexpr int MAIN_PRESHEAD4 = 295;
// The highest control id of the main panel. Lower numbers such as 18, 19 and 31 to 39 are free as
// well, so the highest id is not the number of controls.
inline constexpr int MAIN_STATUSFRAME = 296;

// Interface panel.
inline constexpr int INTERFACE_SEARCH = 2;
// Control numbers begin again at 2 on this panel, so this one equals MAIN_ADDRESSLIST minus 2 and
// MAIN_ACTIVITY exactly; only the panel id passed along tells them apart.
inline constexpr int INTERFACE_SEARCHADDR = 3;
inline constexpr int INTERFACE_ADDRESSLIST = 4;
inline constexpr int INTERFACE_PORTFRAME = 5;
// Control 6 is left out because 6 is the id of the INTERFACE panel itself.
inline constexpr int INTERFACE_COMPORT = 7;
inline constexpr int INTERFACE_OPENPORT = 8;
inline constexpr int INTERFACE_VIEWCOM = 9;
inline constexpr int INTERFACE_PORTSTEP = 10;
inline constexpr int INTERFACE_BUSFRAME = 11;
inline constexpr int INTERFACE_STOPSEARCH = 12;
inline constexpr int INTERFACE_ADDADDR = 13;
inline constexpr int INTERFACE_PROGRESS = 14;
inline constexpr int INTERFACE_TIMELEFT = 15;
inline constexpr int INTERFACE_FOUNDCAPTION = 16;
inline constexpr int INTERFACE_FOUNDADDR = 17;
inline constexpr int INTERFACE_LISTSTEP = 18;
inline constexpr int INTERFACE_RS485FRAME = 19;
inline constexpr int INTERFACE_REQOFFSET = 20;
inline constexpr int INTERFACE_REQADDR = 21;
inline constexpr int INTERFACE_PARAMLOW = 22;
inline constexpr int INTERFACE_PARAMHIGH = 23;
inline constexpr int INTERFACE_SENDPARAM = 24;
inline constexpr int INTERFACE_RS485ADDR = 25;
inline constexpr int INTERFACE_OFFSET = 26;
inline constexpr int INTERFACE_OFFSETREAD = 27;
inline constexpr int INTERFACE_SENDADDR = 28;
// On this panel control 2 is INTERFACE_SEARCH, and the close id is 29. Code that treats control 2
// as the close button of any child panel would be wrong here.
inline constexpr int INTERFACE_CLOSE = 29;
// Differs from INTERFACE_CLOSE by one: 29 belongs with the close ids of the other panels, 30 with
// INTERFACE_OPENPORT.
inline constexpr int INTERFACE_CLOSEPORT = 30;
inline constexpr int INTERFACE_PORTDEVICE = 31;

// Close buttons of the child panels (control 2, except on the multiplex panel, whose own id is 2).
inline constexpr int MUX_CLOSE = 3;
// The same value 2 recurs for ten panels. In a switch over the control id alone these constants
// would be duplicate case labels and would not compile, so the panel has to be told apart first.
inline constexpr int FREQ_CLOSE = 2;
inline constexpr int LEVEL_CLOSE = 2;
inline constexpr int HOLD_CLOSE = 2;
inline constexpr int INFO_CLOSE = 2;
inline constexpr int DIRECTION_CLOSE = 2;
inline constexpr int OUTTIM_CLOSE = 2;
inline constexpr int OUTMODE_CLOSE = 2;
inline constexpr int TIMER_CLOSE = 2;
inline constexpr int AMPLITUDE_CLOSE = 2;
inline constexpr int RS485PROT_CLOSE = 2;

// Info panel.
inline constexpr int INFO_NAME = 3;
// With INFO_CLOSE, declared in the group above, this panel uses 2 to 6. The next number, 7, is the
// id of the panel itself, so a further control would take 8.
inline constexpr int INFO_VERSION = 4;
inline constexpr int INFO_PURPOSE = 5;
inline constexpr int INFO_SIMULATOR = 6;

// Direction logic panel: the crossing parameters of the service view.
inline constexpr int DIRECTION_CROSSING1 = 3;
// Controls 3 and 4 are the two crossing fields, and 2 is DIRECTION_CLOSE from the group above. On
// this panel 6 and 7 are free, while 8 is the id of the panel itself.
inline constexpr int DIRECTION_CROSSING2 = 4;
inline constexpr int DIRECTION_SETCROSSING = 5;

// One row for each panel and control constant above, in the order of their declaration; ZanR2qUir
// is a string and has no row. The compiler rejects a row whose constant does not exist, but it
// checks neither the spelling of the quoted name nor that a new constant got a row. Names are
// unique, values are not: 2 belongs to MUX, MAIN_COMERROR and INTERFACE_SEARCH among others, so a
// search by value needs the prefix as well. The array takes its length from the rows, so no count
// has to be kept in step.
inline constexpr UirIdName kZanR2qIds[] = {
    {"MAIN", MAIN},
    {"MUX", MUX},
    {"FREQ", FREQ},
    {"LEVEL", LEVEL},
    {"HOLD", HOLD},
    {"INTERFACE", INTERFACE},
    {"INFO", INFO},
    {"DIRECTION", DIRECTION},
    {"OUTTIM", OUTTIM},
    {"OUTMODE", OUTMODE},
    {"TIMER", TIMER},
    {"AMPLITUDE", AMPLITUDE},
    {"RS485PROT", RS485PROT},
    {"MAIN_COMERROR", MAIN_COMERROR},
    {"MAIN_ACTIVITY", MAIN_ACTIVITY},
    {"MAIN_ERRORCOUNT", MAIN_ERRORCOUNT},
    {"MAIN_ADDRESSLIST", MAIN_ADDRESSLIST},
    {"MAIN_CYCLETIMER", MAIN_CYCLETIMER},
    {"MAIN_POLLTIMER", MAIN_POLLTIMER},
    {"MAIN_LOOPFRAME", MAIN_LOOPFRAME},
    {"MAIN_OUTPUTFRAME", MAIN_OUTPUTFRAME},
    {"MAIN_COUNTERFRAME", MAIN_COUNTERFRAME},
    {"MAIN_POLLFRAME", MAIN_POLLFRAME},
    {"MAIN_MATRIXFRAME", MAIN_MATRIXFRAME},
    {"MAIN_COMMANDFRAME", MAIN_COMMANDFRAME},
    {"MAIN_DETECTORFRAME", MAIN_DETECTORFRAME},
    {"MAIN_PANELFRAME", MAIN_PANELFRAME},
    {"MAIN_PROGRAMFRAME", MAIN_PROGRAMFRAME},
    {"MAIN_SERVICEFRAME", MAIN_SERVICEFRAME},
    {"MAIN_LOOPHEAD1", MAIN_LOOPHEAD1},
    {"MAIN_LOOPHEAD2", MAIN_LOOPHEAD2},
    {"MAIN_LOOPHEAD3", MAIN_LOOPHEAD3},
    {"MAIN_LOOPHEAD4", MAIN_LOOPHEAD4},
    {"MAIN_CAPSTATUS", MAIN_CAPSTATUS},
    {"MAIN_CAPLOOP", MAIN_CAPLOOP},
    {"MAIN_CAPSTATE", MAIN_CAPSTATE},
    {"MAIN_CAPAMP", MAIN_CAPAMP},
    {"MAIN_CAPMAXAMP", MAIN_CAPMAXAMP},
    {"MAIN_CAPBUSY", MAIN_CAPBUSY},
    {"MAIN_CAPPRESENCE", MAIN_CAPPRESENCE},
    {"MAIN_LEDSTATUS1", MAIN_LEDSTATUS1},
    {"MAIN_LEDSTATUS2", MAIN_LEDSTATUS2},
    {"MAIN_LEDSTATUS3", MAIN_LEDSTATUS3},
    {"MAIN_LEDSTATUS4", MAIN_LEDSTATUS4},
    {"MAIN_LEDLOOP1", MAIN_LEDLOOP1},
    {"MAIN_LEDLOOP2", MAIN_LEDLOOP2},
    {"MAIN_LEDLOOP3", MAIN_LEDLOOP3},
    {"MAIN_LEDLOOP4", MAIN_LEDLOOP4},
    {"MAIN_TEXTLOOP1", MAIN_TEXTLOOP1},
    {"MAIN_TEXTLOOP2", MAIN_TEXTLOOP2},
    {"MAIN_TEXTLOOP3", MAIN_TEXTLOOP3},
    {"MAIN_TEXTLOOP4", MAIN_TEXTLOOP4},
    {"MAIN_AMPLITUDE1", MAIN_AMPLITUDE1},
    {"MAIN_AMPLITUDE2", MAIN_AMPLITUDE2},
    {"MAIN_AMPLITUDE3", MAIN_AMPLITUDE3},
    {"MAIN_AMPLITUDE4", MAIN_AMPLITUDE4},
    {"MAIN_MAXAMPLITUDE1", MAIN_MAXAMPLITUDE1},
    {"MAIN_MAXAMPLITUDE2", MAIN_MAXAMPLITUDE2},
    {"MAIN_MAXAMPLITUDE3", MAIN_MAXAMPLITUDE3},
    {"MAIN_MAXAMPLITUDE4", MAIN_MAXAMPLITUDE4},
    {"MAIN_BUSYTIME1", MAIN_BUSYTIME1},
    {"MAIN_BUSYTIME2", MAIN_BUSYTIME2},
    {"MAIN_BUSYTIME3", MAIN_BUSYTIME3},
    {"MAIN_BUSYTIME4", MAIN_BUSYTIME4},
    {"MAIN_PRESENCE1", MAIN_PRESENCE1},
    {"MAIN_PRESENCE2", MAIN_PRESENCE2},
    {"MAIN_PRESENCE3", MAIN_PRESENCE3},
    {"MAIN_PRESENCE4", MAIN_PRESENCE4},
    {"MAIN_POLLSTATUS2", MAIN_POLLSTATUS2},
    {"MAIN_OUTHEAD1", MAIN_OUTHEAD1},
    {"MAIN_OUTHEAD2", MAIN_OUTHEAD2},
    {"MAIN_OUTHEAD3", MAIN_OUTHEAD3},
    {"MAIN_OUTHEAD4", MAIN_OUTHEAD4},
    {"MAIN_CAPOUTACTIVE", MAIN_CAPOUTACTIVE},
    {"MAIN_CAPOUTSET", MAIN_CAPOUTSET},
    {"MAIN_LEDOUTPUT1", MAIN_LEDOUTPUT1},
    {"MAIN_LEDOUTPUT2", MAIN_LEDOUTPUT2},
    {"MAIN_LEDOUTPUT3", MAIN_LEDOUTPUT3},
    {"MAIN_LEDOUTPUT4", MAIN_LEDOUTPUT4},
    {"MAIN_SETOUTPUT1", MAIN_SETOUTPUT1},
    {"MAIN_SETOUTPUT2", MAIN_SETOUTPUT2},
    {"MAIN_SETOUTPUT3", MAIN_SETOUTPUT3},
    {"MAIN_SETOUTPUT4", MAIN_SETOUTPUT4},
    {"MAIN_SENDOUTPUTS", MAIN_SENDOUTPUTS},
    {"MAIN_DIRCOUNT1", MAIN_DIRCOUNT1},
    {"MAIN_DIRCOUNT2", MAIN_DIRCOUNT2},
    {"MAIN_DIRCOUNT3", MAIN_DIRCOUNT3},
    {"MAIN_DIRCOUNT4", MAIN_DIRCOUNT4},
    {"MAIN_DIRCOUNT5", MAIN_DIRCOUNT5},
    {"MAIN_DIRCOUNT6", MAIN_DIRCOUNT6},
    {"MAIN_POLL", MAIN_POLL},
    {"MAIN_POLLAMPLITUDE", MAIN_POLLAMPLITUDE},
    {"MAIN_POLLSTATUS", MAIN_POLLSTATUS},
    {"MAIN_POLLBUSYTIME", MAIN_POLLBUSYTIME},
    {"MAIN_POLLOUTPUTS", MAIN_POLLOUTPUTS},
    {"MAIN_POLLPRESENCE", MAIN_POLLPRESENCE},
    {"MAIN_POLLDIRECTION", MAIN_POLLDIRECTION},
    {"MAIN_READALL", MAIN_READALL},
    {"MAIN_COLHEAD1", MAIN_COLHEAD1},
    {"MAIN_COLHEAD2", MAIN_COLHEAD2},
    {"MAIN_COLHEAD3", MAIN_COLHEAD3},
    {"MAIN_COLHEAD4", MAIN_COLHEAD4},
    {"MAIN_COLHEAD5", MAIN_COLHEAD5},
    {"MAIN_COLHEAD6", MAIN_COLHEAD6},
    {"MAIN_COLHEAD7", MAIN_COLHEAD7},
    {"MAIN_COLHEAD8", MAIN_COLHEAD8},
    {"MAIN_CAPCLASS", MAIN_CAPCLASS},
    {"MAIN_CAPDIR", MAIN_CAPDIR},
    {"MAIN_CAPPRES", MAIN_CAPPRES},
    {"MAIN_ROWCLASS1", MAIN_ROWCLASS1},
    {"MAIN_ROWCLASS2", MAIN_ROWCLASS2},
    {"MAIN_ROWCLASS3", MAIN_ROWCLASS3},
    {"MAIN_ROWCLASS4", MAIN_ROWCLASS4},
    {"MAIN_ROWDIR1", MAIN_ROWDIR1},
    {"MAIN_ROWDIR2", MAIN_ROWDIR2},
    {"MAIN_ROWDIR3", MAIN_ROWDIR3},
    {"MAIN_ROWDIR4", MAIN_ROWDIR4},
    {"MAIN_ROWPRES1", MAIN_ROWPRES1},
    {"MAIN_ROWPRES2", MAIN_ROWPRES2},
    {"MAIN_ROWPRES3", MAIN_ROWPRES3},
    {"MAIN_ROWPRES4", MAIN_ROWPRES4},
    {"MAIN_MATRIXREAD", MAIN_MATRIXREAD},
    {"MAIN_MATRIXWRITE", MAIN_MATRIXWRITE},
    {"MAIN_CLASS1", MAIN_CLASS1},
    {"MAIN_CLASS2", MAIN_CLASS2},
    {"MAIN_CLASS3", MAIN_CLASS3},
    {"MAIN_CLASS4", MAIN_CLASS4},
    {"MAIN_CLASS5", MAIN_CLASS5},
    {"MAIN_CLASS6", MAIN_CLASS6},
    {"MAIN_CLASS7", MAIN_CLASS7},
    {"MAIN_CLASS8", MAIN_CLASS8},
    {"MAIN_CLASS9", MAIN_CLASS9},
    {"MAIN_CLASS10", MAIN_CLASS10},
    {"MAIN_CLASS11", MAIN_CLASS11},
    {"MAIN_CLASS12", MAIN_CLASS12},
    {"MAIN_CLASS13", MAIN_CLASS13},
    {"MAIN_CLASS14", MAIN_CLASS14},
    {"MAIN_CLASS15", MAIN_CLASS15},
    {"MAIN_CLASS16", MAIN_CLASS16},
    {"MAIN_CLASS17", MAIN_CLASS17},
    {"MAIN_CLASS18", MAIN_CLASS18},
    {"MAIN_CLASS19", MAIN_CLASS19},
    {"MAIN_CLASS20", MAIN_CLASS20},
    {"MAIN_CLASS21", MAIN_CLASS21},
    {"MAIN_CLASS22", MAIN_CLASS22},
    {"MAIN_CLASS23", MAIN_CLASS23},
    {"MAIN_CLASS24", MAIN_CLASS24},
    {"MAIN_CLASS25", MAIN_CLASS25},
    {"MAIN_CLASS26", MAIN_CLASS26},
    {"MAIN_CLASS27", MAIN_CLASS27},
    {"MAIN_CLASS28", MAIN_CLASS28},
    {"MAIN_CLASS29", MAIN_CLASS29},
    {"MAIN_CLASS30", MAIN_CLASS30},
    {"MAIN_CLASS31", MAIN_CLASS31},
    {"MAIN_CLASS32", MAIN_CLASS32},
    {"MAIN_DIR1", MAIN_DIR1},
    {"MAIN_DIR2", MAIN_DIR2},
    {"MAIN_DIR3", MAIN_DIR3},
    {"MAIN_DIR4", MAIN_DIR4},
    {"MAIN_DIR5", MAIN_DIR5},
    {"MAIN_DIR6", MAIN_DIR6},
    {"MAIN_DIR7", MAIN_DIR7},
    {"MAIN_DIR8", MAIN_DIR8},
    {"MAIN_DIR9", MAIN_DIR9},
    {"MAIN_DIR10", MAIN_DIR10},
    {"MAIN_DIR11", MAIN_DIR11},
    {"MAIN_DIR12", MAIN_DIR12},
    {"MAIN_DIR13", MAIN_DIR13},
    {"MAIN_DIR14", MAIN_DIR14},
    {"MAIN_DIR15", MAIN_DIR15},
    {"MAIN_DIR16", MAIN_DIR16},
    {"MAIN_DIR17", MAIN_DIR17},
    {"MAIN_DIR18", MAIN_DIR18},
    {"MAIN_DIR19", MAIN_DIR19},
    {"MAIN_DIR20", MAIN_DIR20},
    {"MAIN_DIR21", MAIN_DIR21},
    {"MAIN_DIR22", MAIN_DIR22},
    {"MAIN_DIR23", MAIN_DIR23},
    {"MAIN_DIR24", MAIN_DIR24},
    {"MAIN_DIR25", MAIN_DIR25},
    {"MAIN_DIR26", MAIN_DIR26},
    {"MAIN_DIR27", MAIN_DIR27},
    {"MAIN_DIR28", MAIN_DIR28},
    {"MAIN_DIR29", MAIN_DIR29},
    {"MAIN_DIR30", MAIN_DIR30},
    {"MAIN_DIR31", MAIN_DIR31},
    {"MAIN_DIR32", MAIN_DIR32},
    {"MAIN_PRES1", MAIN_PRES1},
    {"MAIN_PRES2", MAIN_PRES2},
    {"MAIN_PRES3", MAIN_PRES3},
    {"MAIN_PRES4", MAIN_PRES4},
    {"MAIN_PRES5", MAIN_PRES5},
    {"MAIN_PRES6", MAIN_PRES6},
    {"MAIN_PRES7", MAIN_PRES7},
    {"MAIN_PRES8", MAIN_PRES8},
    {"MAIN_PRES9", MAIN_PRES9},
    {"MAIN_PRES10", MAIN_PRES10},
    {"MAIN_PRES11", MAIN_PRES11},
    {"MAIN_PRES12", MAIN_PRES12},
    {"MAIN_PRES13", MAIN_PRES13},
    {"MAIN_PRES14", MAIN_PRES14},
    {"MAIN_PRES15", MAIN_PRES15},
    {"MAIN_PRES16", MAIN_PRES16},
    {"MAIN_GETPRESENCE", MAIN_GETPRESENCE},
    {"MAIN_RESETCOUNTER", MAIN_RESETCOUNTER},
    {"MAIN_REQAMPLITUDE", MAIN_REQAMPLITUDE},
    {"MAIN_REQBUSYTIME", MAIN_REQBUSYTIME},
    {"MAIN_REQVERSION", MAIN_REQVERSION},
    {"MAIN_RESETDETECTOR", MAIN_RESETDETECTOR},
    {"MAIN_FACTORYRESET", MAIN_FACTORYRESET},
    {"MAIN_CLASSIFICATION", MAIN_CLASSIFICATION},
    {"MAIN_VERSION", MAIN_VERSION},
    {"MAIN_OPENINTERFACE", MAIN_OPENINTERFACE},
    {"MAIN_OPENFREQ", MAIN_OPENFREQ},
    {"MAIN_OPENLEVEL", MAIN_OPENLEVEL},
    {"MAIN_OPENHOLD", MAIN_OPENHOLD},
    {"MAIN_OPENOUTTIM", MAIN_OPENOUTTIM},
    {"MAIN_OPENOUTMODE", MAIN_OPENOUTMODE},
    {"MAIN_OPENMUX", MAIN_OPENMUX},
    {"MAIN_OPENDIRECTION", MAIN_OPENDIRECTION},
    {"MAIN_OPENTIMER", MAIN_OPENTIMER},
    {"MAIN_INFO", MAIN_INFO},
    {"MAIN_QUIT", MAIN_QUIT},
    {"MAIN_SERVICEBIT", MAIN_SERVICEBIT},
    {"MAIN_ENDSERVICE", MAIN_ENDSERVICE},
    {"MAIN_OPENRS485PROT", MAIN_OPENRS485PROT},
    {"MAIN_SERVICETEXT", MAIN_SERVICETEXT},
    {"MAIN_STATUSLINE", MAIN_STATUSLINE},
    {"MAIN_STATUSTIMER", MAIN_STATUSTIMER},
    {"MAIN_PRESHEAD1", MAIN_PRESHEAD1},
    {"MAIN_PRESHEAD2", MAIN_PRESHEAD2},
    {"MAIN_PRESHEAD3", MAIN_PRESHEAD3},
    {"MAIN_PRESHEAD4", MAIN_PRESHEAD4},
    {"MAIN_STATUSFRAME", MAIN_STATUSFRAME},
    {"INTERFACE_SEARCH", INTERFACE_SEARCH},
    {"INTERFACE_SEARCHADDR", INTERFACE_SEARCHADDR},
    {"INTERFACE_ADDRESSLIST", INTERFACE_ADDRESSLIST},
    {"INTERFACE_PORTFRAME", INTERFACE_PORTFRAME},
    {"INTERFACE_COMPORT", INTERFACE_COMPORT},
    {"INTERFACE_OPENPORT", INTERFACE_OPENPORT},
    {"INTERFACE_VIEWCOM", INTERFACE_VIEWCOM},
    {"INTERFACE_PORTSTEP", INTERFACE_PORTSTEP},
    {"INTERFACE_BUSFRAME", INTERFACE_BUSFRAME},
    {"INTERFACE_STOPSEARCH", INTERFACE_STOPSEARCH},
    {"INTERFACE_ADDADDR", INTERFACE_ADDADDR},
    {"INTERFACE_PROGRESS", INTERFACE_PROGRESS},
    {"INTERFACE_TIMELEFT", INTERFACE_TIMELEFT},
    {"INTERFACE_FOUNDCAPTION", INTERFACE_FOUNDCAPTION},
    {"INTERFACE_FOUNDADDR", INTERFACE_FOUNDADDR},
    {"INTERFACE_LISTSTEP", INTERFACE_LISTSTEP},
    {"INTERFACE_RS485FRAME", INTERFACE_RS485FRAME},
    {"INTERFACE_REQOFFSET", INTERFACE_REQOFFSET},
    {"INTERFACE_REQADDR", INTERFACE_REQADDR},
    {"INTERFACE_PARAMLOW", INTERFACE_PARAMLOW},
    {"INTERFACE_PARAMHIGH", INTERFACE_PARAMHIGH},
    {"INTERFACE_SENDPARAM", INTERFACE_SENDPARAM},
    {"INTERFACE_RS485ADDR", INTERFACE_RS485ADDR},
    {"INTERFACE_OFFSET", INTERFACE_OFFSET},
    {"INTERFACE_OFFSETREAD", INTERFACE_OFFSETREAD},
    {"INTERFACE_SENDADDR", INTERFACE_SENDADDR},
    {"INTERFACE_CLOSE", INTERFACE_CLOSE},
    {"INTERFACE_CLOSEPORT", INTERFACE_CLOSEPORT},
    {"INTERFACE_PORTDEVICE", INTERFACE_PORTDEVICE},
    {"MUX_CLOSE", MUX_CLOSE},
    {"FREQ_CLOSE", FREQ_CLOSE},
    {"LEVEL_CLOSE", LEVEL_CLOSE},
    {"HOLD_CLOSE", HOLD_CLOSE},
    {"INFO_CLOSE", INFO_CLOSE},
    {"DIRECTION_CLOSE", DIRECTION_CLOSE},
    {"OUTTIM_CLOSE", OUTTIM_CLOSE},
    {"OUTMODE_CLOSE", OUTMODE_CLOSE},
    {"TIMER_CLOSE", TIMER_CLOSE},
    {"AMPLITUDE_CLOSE", AMPLITUDE_CLOSE},
    {"RS485PROT_CLOSE", RS485PROT_CLOSE},
    {"INFO_NAME", INFO_NAME},
    {"INFO_VERSION", INFO_VERSION},
    {"INFO_PURPOSE", INFO_PURPOSE},
    {"INFO_SIMULATOR", INFO_SIMULATOR},
    {"DIRECTION_CROSSING1", DIRECTION_CROSSING1},
    {"DIRECTION_CROSSING2", DIRECTION_CROSSING2},
    {"DIRECTION_SETCROSSING", DIRECTION_SETCROSSING},
};
