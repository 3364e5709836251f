// SPDX-License-Identifier: GPL-3.0-or-later
// The panel resource files: a declarative text format of our own, read at run time by
// LoadPanel. Layout, labels, defaults, ranges, items and timer intervals live there; behaviour
// lives in code.
//
// Format, one statement a line; '#' starts a comment; blank lines are ignored:
//
//   panel NAME id=N title="Text" width=PX height=PX [x=PX y=PX] [callback=Name]
//     KIND NAME id=N [key=value ...]
//     ...
//   end
//
// Values are numbers, words, or "quoted text" (\" and \\ escape inside quotes; \n is a line
// break). NAME is the symbolic name that the ids header gives as <PANEL>_<NAME> (the panel's own
// constant is <PANEL>). Control ids are unique within a panel; panel ids are unique within a
// file. A panel's x/y place a child panel inside its parent.
//
// The file is read strictly: each kind takes only the keys below, a key once, and each value
// whole in its type, or the file does not load and the error names the line and the fault.
//   whole number   decimal or 0x hex, with an optional sign: 12, -3, 0x1F (not 12O, not 1.5)
//   number         a whole number or a decimal fraction: 0.25, 1e-3, -4
//   flag           0 or 1
//   colour         #RRGGBB
//   word           one of the words the key lists
//   items          Label:value|Label:value, each value a whole number; a label without
//                  ":value" takes its index (labels may hold colons: the last one counts)
// Keys of the panel line: title, width, height, x, y (whole numbers), callback, grow.
// A window (a panel without a parent) can be resized: its width and height are its size at
// first, and it can be made larger, and smaller down to what its controls need. grow=NAME
// names the control that takes the window's extra size; the controls right of it move right,
// those below it move down, and those that span its whole width or height stretch with it.
// Without grow, the controls keep their places. A child panel is moved by its title bar.
//
// Keys every control takes:
//   x, y            top-left of the control, label included, in pixels from the panel's corner
//   width, height   the control's size (each kind has a default height)
//   label           the label text (shown above numerics, rings, strings, lists, text boxes;
//                   beside check boxes, switches and LEDs; on buttons; as a frame's title)
//   labelpos        top | left | right | none (default depends on the kind)
//   access          accessible name; defaults to the label, and must be given when the label
//                   is empty (every control needs one, a test checks that)
//   callback        name of a registered control callback
//   dimmed, visible 0 or 1
//   tooltip         "text"
//
// Kinds and their own keys:
//   numeric    type=int|double  value  min  max  step  precision  indicator=0|1  hex=0|1
//   ring       items="Label:value|Label:value"  value (the selected item's value)  indicator=0|1
//   listbox    items=...  (as ring; may be empty)  value
//   textring   items="A|B|C"  value="B"  indicator=0|1
//   checkbox   value=0|1
//   switch     value=0|1  on="On"  off="Off"          (an on/off switch)
//   toggle     value=0|1                               (a toggle button)
//   button     (label is the caption)
//   led        value=0|1  oncolor=#RRGGBB  offcolor=#RRGGBB  indicator=0|1 (default 1; 0 makes
//              it clickable)
//   textmsg    value="text"  bold=0|1  size=PT  color=#RRGGBB  align=left|center|right  wrap=0|1
//   string     value="text"  maxlen=N  indicator=0|1  mono=0|1
//   textbox    value="text"  extralines=N (<0: no bound)  mono=0|1  (visible lines follow from
//              the height)  marks="A|B" (lines beginning with A, or with B, are set apart by
//              a colour and a bar in the margin)
//   timer      interval=SECONDS  enabled=0|1  slack=SECONDS  (no widget; fires EventTimerTick;
//              slack: a tick may come that much late, at a wake-up another timer brings; of
//              the keys above it takes only access and callback)
//   stripchart traces=N  points=N  ymin  ymax  xlabel  ylabel
//   frame      (a decoration: a titled box around other controls)
//   picture    (a decoration without content; only its access name is needed)
//   progress   min  max  value  format="%v of %m"      (a progress bar; int value)
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The type of a key's value, as the grammar above names them.
enum class KeyType { Int, Number, Flag, Text, Word, Color, Items };

// One key a kind takes; `words` lists a Word key's choices as "a|b|c".
struct ResourceKey {
    const char* name = nullptr;
    KeyType type = KeyType::Text;
    const char* words = nullptr;
};

// A control kind as the files name it: its word, whether it has a widget (and so takes the keys
// of geometry, label and dimming, or only access and callback), and its own keys, ending with an
// empty name (resource_kinds.cpp: one table, whichever back end builds the controls).
struct ResourceKind {
    const char* word = nullptr;
    bool hasWidget = true;
    const ResourceKey* keys = nullptr;
};
std::span<const ResourceKind> ResourceKinds();
// Null for a word that names no kind.
const ResourceKind* FindResourceKind(std::string_view word);

// Value readers of the grammar, for the parser and for whoever reads the parsed form. Each
// takes the whole text or fails, leaving *out as it was (out may be null to only check).
bool ParseResourceInt(std::string_view text, int* out);
bool ParseResourceNumber(std::string_view text, double* out);
bool IsResourceColor(std::string_view text);

// Parsed form, for the loader and for the test that checks the ids header against the file.
struct ResourceControl {
    std::string kind;
    std::string name;
    int id = 0;
    int line = 0;
    std::vector<std::pair<std::string, std::string>> keys;
    const std::string* Find(std::string_view key) const;
};

struct ResourcePanel {
    std::string name;
    int id = 0;
    int line = 0;
    std::vector<std::pair<std::string, std::string>> keys;
    std::vector<ResourceControl> controls;
    const std::string* Find(std::string_view key) const;
};

struct ResourceFile {
    std::vector<ResourcePanel> panels;
    const ResourcePanel* FindPanel(int id) const;
};

// Reads and parses a resource file. Returns 0, UiErrFile or UiErrSyntax (with a message naming
// the file, the line in error and what is wrong).
int ParseResourceFile(std::string_view path, ResourceFile& out, std::string& error);
int ParseResourceText(std::string_view text, ResourceFile& out, std::string& error);
// The full path of a resource file name (the resource folder unless it is a path already).
std::string ResourcePath(std::string_view file);
// Tests and tools: where resource files are looked up (default: next to the program, else the
// source tree's resources/ folder).
void SetResourceDir(std::string_view dir);

// One row of an ids header's table: "<PANEL>" or "<PANEL>_<NAME>" and its id. The build writes
// each resource file's ids header (<file>_ids.h, by zan-uir-ids) from the file itself: the
// constants and such a table, so that code can go through every id of a file.
struct UirIdName {
    const char* name;
    int id;
};

// The texts of a resource file that a user sees, each with its panel's name as its context for
// the translation catalogues: a panel's title; a control's label, accessible name and tooltip;
// the labels of a ring's or a list box's items; a text message's text; a switch's on and off;
// a strip chart's axis labels; a progress bar's format. Texts without a letter ("9600", "-")
// are left out: they read the same in every language.
struct ResourceText {
    std::string context;  // the panel's name
    std::string text;
};
std::vector<ResourceText> ResourceTexts(const ResourceFile& file);
// Puts each of those texts of a panel through Tr in place, items one by one (an item's value
// stays written out). The loaders of both back ends do this on their copy of each panel they
// load, so a panel loaded after the language changed speaks the new one.
void TranslateResourcePanel(ResourcePanel& panel);
