// SPDX-License-Identifier: GPL-3.0-or-later
// The program worked from the keyboard alone, with real key events going to the control that
// has the focus, as the window system delivers them.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <cstdio>
#include <string>

#include "app_fixture.h"

namespace apptest {
namespace {

class Keys : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        window = static_cast<QWidget*>(PanelWindow(PanHdlMain));
        window->show();
        window->activateWindow();
        QCoreApplication::processEvents();  // the window system makes it the active window
    }

    // A key as the window system delivers it: to the widget with the focus, passed on to its
    // parents while none takes it.
    static void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                      const QString& text = {}) {
        QWidget* to = QApplication::focusWidget();
        ASSERT_NE(to, nullptr) << "no control has the focus";
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(to, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(to, &release);
    }

    // The control with the focus, as (panel, control); (0, 0) when none of ours has it.
    static std::pair<int, int> Focused() {
        QWidget* f = QApplication::focusWidget();
        for (int panel : {PanHdlMain, PanHdlCom, PanHdlFreq, PanHdlLevel, PanHdlHold, PanHdlOutTim,
                          PanHdlOutMode, PanHdlMux, PanHdlDirection, PanHdlTimer, PanHdlInfo,
                          PanHdlAmplitude, PanHdlRS485Prot})
            for (int id = 1; id < 400; ++id)
                if (f && CtrlWidget(panel, id) == f) return {panel, id};
        return {0, 0};
    }

    // Tab until the control has the focus; the presses it took, or -1 within the limit.
    int TabTo(int panel, int control, int limit = 60) {
        for (int n = 1; n <= limit; ++n) {
            Key(Qt::Key_Tab);
            if (Focused() == std::make_pair(panel, control)) return n;
        }
        return -1;
    }
    // A key pressed by the person, counted.
    void Key(Qt::Key key, const QString& text = {}) {
        ++presses;
        Press(key, Qt::NoModifier, text);
    }
    // Reaches a control with Tab and works it with Space; the presses, noted under its name.
    void Work(const char* name, int panel, int control) {
        const int n = TabTo(panel, control);
        ASSERT_GT(n, 0) << name << " not reached with Tab";
        Key(Qt::Key_Space, " ");
        counts += std::string(name) + " " + std::to_string(n + 1) + ", ";
    }
    // Starts as the program does: the main panel, and the interface panel shown over it.
    void StartAsTheProgramDoes() {
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        SetCtrlVal(PanHdlCom, INTERFACE_COMPORT, kPort);  // what the port list starts with
        DisplayPanelInterface();
        ClearPopupsAsked();
    }

    static void Focus(int panel, int control) {
        auto* body = static_cast<QWidget*>(CtrlWidget(panel, control));
        ASSERT_NE(body, nullptr);
        body->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), body);
    }

    QWidget* window = nullptr;
    int presses = 0;
    std::string counts;
};

// Ctrl+S shows the service view whichever control of the main panel has the focus; a ring's
// type-ahead does not take it, and with Shift it is another key.
TEST_F(Keys, CtrlSWorksWithTheFocusOnEveryKindOfControl) {
    ListAddresses({3, 17});
    CloseComPort(0);
    const struct {
        const char* kind;
        int control;  // 0: the panel itself
    } cases[] = {
        {"ring", MAIN_ADDRESSLIST},   {"ring", MAIN_SETOUTPUT1},
        {"switch", MAIN_POLL},        {"check box", MAIN_POLLAMPLITUDE},
        {"button", MAIN_READALL},     {"led", MAIN_LEDSTATUS1},
        {"matrix cell", MAIN_CLASS1}, {"panel", 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.kind);
        for (int c : MainServiceSet) SetCtrlAttribute(PanHdlMain, c, AttrVisible, 0);
        if (k.control) {
            Focus(PanHdlMain, k.control);
        } else {
            window->setFocus();
        }
        const int index = [&] {
            int i = -1;
            GetCtrlIndex(PanHdlMain, MAIN_ADDRESSLIST, i);
            return i;
        }();
        const QString ctrlS(QChar(0x13));
        Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, ctrlS);
        EXPECT_FALSE(Visible(PanHdlMain, MAIN_SERVICEBIT)) << "Ctrl+Shift+S opened the view";
        Press(Qt::Key_S, Qt::ControlModifier, ctrlS);
        EXPECT_TRUE(Visible(PanHdlMain, MAIN_SERVICEBIT));
        int after = -1;
        GetCtrlIndex(PanHdlMain, MAIN_ADDRESSLIST, after);
        EXPECT_EQ(after, index) << "the key chose another detector";
        CloseComPort(0);
    }
    for (int c : DirectionServiceSet) SetCtrlAttribute(PanHdlDirection, c, AttrVisible, 0);
}

// The panel in front has the keyboard: the interface panel shown at start takes the focus, Tab
// stays within it, and closing it gives the focus back to the main panel.
TEST_F(Keys, ThePanelInFrontTakesTheFocusAndTabStaysInIt) {
    StartAsTheProgramDoes();
    EXPECT_EQ(Focused().first, PanHdlCom) << "the interface panel did not take the focus";
    for (int i = 0; i < 40; ++i) {
        Key(Qt::Key_Tab);
        ASSERT_EQ(Focused().first, PanHdlCom) << "Tab left the panel in front after " << i + 1;
    }
    for (int i = 0; i < 5; ++i) {
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(Focused().first, PanHdlCom);
    }
    const auto last = Focused();
    Press(Qt::Key_Escape);
    EXPECT_FALSE(IsPanelVisible(PanHdlCom));
    EXPECT_EQ(Focused().first, PanHdlMain) << "the focus did not go to the main panel";

    // Opened from the keyboard: the control it had last has the focus again, and on closing the
    // focus goes back to the button that opened it.
    Focus(PanHdlMain, MAIN_OPENINTERFACE);
    Key(Qt::Key_Space, " ");
    EXPECT_TRUE(IsPanelVisible(PanHdlCom));
    EXPECT_EQ(Focused(), last);
    Press(Qt::Key_Escape);
    EXPECT_EQ(Focused(), std::make_pair(PanHdlMain, static_cast<int>(MAIN_OPENINTERFACE)))
        << "the focus did not go back where it was";
}

// Tab goes through the main panel as it reads, group by group; the loop LEDs and the IO matrix
// are one stop each.
TEST_F(Keys, TabFollowsThePanelGroupByGroupAndEachGridIsOneStop) {
    ListAddresses({3});
    Focus(PanHdlMain, MAIN_LEDSTATUS1);
    std::vector<int> stops{MAIN_LEDSTATUS1};
    for (int i = 0; i < 80; ++i) {
        Key(Qt::Key_Tab);
        if (Focused().second == MAIN_LEDSTATUS1) break;
        ASSERT_EQ(Focused().first, PanHdlMain);
        // The matrix's stop is whichever cell had the focus last.
        const int id = Focused().second;
        stops.push_back(id >= MAIN_CLASS1 && id <= MAIN_PRES16 ? MAIN_CLASS1 : id);
    }
    const std::vector<int> expected = {
        MAIN_LEDSTATUS1,
        MAIN_POLLSTATUS2,  // loops: the LEDs, one stop, and the box below
        MAIN_SETOUTPUT1,
        MAIN_SETOUTPUT2,
        MAIN_SETOUTPUT3,
        MAIN_SETOUTPUT4,
        MAIN_SENDOUTPUTS,
        MAIN_POLL,
        MAIN_READALL,
        MAIN_POLLAMPLITUDE,
        MAIN_POLLSTATUS,
        MAIN_POLLBUSYTIME,
        MAIN_POLLOUTPUTS,
        MAIN_POLLPRESENCE,
        MAIN_POLLDIRECTION,
        MAIN_CLASS1,
        MAIN_MATRIXREAD,
        MAIN_MATRIXWRITE,  // the IO matrix, one stop
        MAIN_GETPRESENCE,
        MAIN_RESETCOUNTER,
        MAIN_REQAMPLITUDE,
        MAIN_REQBUSYTIME,
        MAIN_REQVERSION,
        MAIN_CLASSIFICATION,
        MAIN_RESETDETECTOR,
        MAIN_FACTORYRESET,
        MAIN_SAVESETTINGS,
        MAIN_COMPARESETTINGS,
        MAIN_RESTORESETTINGS,
        MAIN_RESTOREADDRESS,
        MAIN_RESTOREINTERFACE,
        MAIN_RESTOREPROTOCOL,
        MAIN_ADDRESSLIST,
        MAIN_OPENINTERFACE,
        MAIN_OPENFREQ,
        MAIN_OPENLEVEL,
        MAIN_OPENHOLD,
        MAIN_OPENOUTTIM,
        MAIN_OPENOUTMODE,
        MAIN_OPENMUX,
        MAIN_OPENDIRECTION,
        MAIN_OPENTIMER,
        MAIN_INFO,
        MAIN_QUIT,
    };
    EXPECT_EQ(stops, expected);
}

// Within a grid the arrow keys move the focus from cell to cell, Space switches the cell, and
// the cell that had the focus is where Tab comes back to.
TEST_F(Keys, ArrowsMoveWithinTheMatrixAndSpaceSwitchesACell) {
    Focus(PanHdlMain, MAIN_CLASS1);
    const struct {
        Qt::Key key;
        int to;
    } moves[] = {
        {Qt::Key_Right, MAIN_CLASS2}, {Qt::Key_Down, MAIN_CLASS10},
        {Qt::Key_Left, MAIN_CLASS9},  {Qt::Key_Left, MAIN_CLASS9},  // the edge: nothing
        {Qt::Key_Up, MAIN_CLASS1},    {Qt::Key_Up, MAIN_CLASS1},
    };
    for (const auto& m : moves) {
        Key(m.key);
        EXPECT_EQ(Focused().second, m.to);
    }
    // Down the first column into the direction matrix, and on to the presence matrix.
    for (int i = 0; i < 4; ++i) Key(Qt::Key_Down);
    EXPECT_EQ(Focused().second, MAIN_DIR1);
    for (int i = 0; i < 3; ++i) Key(Qt::Key_Down);
    EXPECT_EQ(Focused().second, MAIN_DIR25);
    Key(Qt::Key_Down);
    EXPECT_EQ(Focused().second, MAIN_PRES1);
    Key(Qt::Key_Up);
    EXPECT_EQ(Focused().second, MAIN_DIR29);

    const int before = Int(PanHdlMain, MAIN_DIR29);
    Key(Qt::Key_Space, " ");
    EXPECT_EQ(Int(PanHdlMain, MAIN_DIR29), 1 - before) << "Space did not switch the cell";
    EXPECT_TRUE(static_cast<QWidget*>(CtrlWidget(PanHdlMain, MAIN_DIR29))->hasFocus());

    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused().second, MAIN_MATRIXREAD);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused().second, MAIN_DIR29) << "Tab came back to another cell";

    // A hidden cell is passed over; the grid keeps a stop while any cell can take the focus.
    Focus(PanHdlMain, MAIN_LEDLOOP1);
    Key(Qt::Key_Tab);
    SetCtrlAttribute(PanHdlMain, MAIN_LEDLOOP1, AttrVisible, 0);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused().first, PanHdlMain);
    EXPECT_NE(Focused().second, MAIN_LEDLOOP1);
    EXPECT_TRUE(Focused().second == MAIN_LEDSTATUS1 || Focused().second == MAIN_LEDLOOP2);
}

// From start, with the keyboard alone: open the port, search the bus, add a detector, close the
// interface panel, every command button, and every parameter panel's write button.
TEST_F(Keys, FromStartEveryCommandIsReachedAndWorkedFromTheKeyboard) {
    CloseComPort(0);
    StartAsTheProgramDoes();
    ASSERT_EQ(Focused().first, PanHdlCom);

    Work("Open port", PanHdlCom, INTERFACE_OPENPORT);
    EXPECT_GT(IdCompanel[kPort - 1], 0) << "the port did not open";
    EXPECT_EQ(Int(PanHdlCom, INTERFACE_PORTSTEP), 1);

    Work("Search bus", PanHdlCom, INTERFACE_SEARCH);
    EXPECT_EQ(Int(PanHdlCom, INTERFACE_SEARCH), 1) << "the search did not start";
    Work("Stop search", PanHdlCom, INTERFACE_STOPSEARCH);
    EXPECT_EQ(Int(PanHdlCom, INTERFACE_SEARCH), 0);
    RunMs(500);

    // The address typed into the field, then added.
    int n = TabTo(PanHdlCom, INTERFACE_SEARCHADDR);
    ASSERT_GT(n, 0);
    Key(Qt::Key_9, "9");
    counts += "Address " + std::to_string(n + 1) + ", ";
    Work("Add address", PanHdlCom, INTERFACE_ADDADDR);
    int index = -1;
    EXPECT_EQ(GetIndexFromValue(PanHdlMain, MAIN_ADDRESSLIST, index, 9), 0);
    ASSERT_GE(index, 0) << "the typed address was not added";

    Key(Qt::Key_Escape);
    counts += "close (Escape) 1, ";
    EXPECT_FALSE(IsPanelVisible(PanHdlCom));
    ASSERT_EQ(Focused().first, PanHdlMain) << "the focus did not come back to the main panel";
    RunMs(500);

    answer = 1;
    const int commands[] = {MAIN_GETPRESENCE,   MAIN_RESETCOUNTER, MAIN_REQAMPLITUDE,
                            MAIN_REQBUSYTIME,   MAIN_REQVERSION,   MAIN_CLASSIFICATION,
                            MAIN_RESETDETECTOR, MAIN_FACTORYRESET};
    const char* names[] = {"Presence counters", "Reset counters", "Live data",
                           "Busy times",        "Version",        "Classification",
                           "Detector reset",    "Factory reset"};
    for (size_t i = 0; i < std::size(commands); ++i) {
        SCOPED_TRACE(names[i]);
        SetCtrlVal(PanHdlMain, MAIN_POLL, 0);
        RunMs(500);
        ClearPopupsAsked();
        Work(names[i], PanHdlMain, commands[i]);
        const bool asked = !PopupsAsked().empty();
        EXPECT_TRUE(asked || !Queued().empty()) << "nothing happened";
    }

    const struct {
        const char* name;
        int opener, panel, write;
    } panels[] = {
        {"Frequency", MAIN_OPENFREQ, PanHdlFreq, FREQ_WRITE},
        {"Level", MAIN_OPENLEVEL, PanHdlLevel, LEVEL_WRITE},
        {"Hold time", MAIN_OPENHOLD, PanHdlHold, HOLD_WRITE},
        {"Output timing", MAIN_OPENOUTTIM, PanHdlOutTim, OUTTIM_WRITE},
        {"Output mode", MAIN_OPENOUTMODE, PanHdlOutMode, OUTMODE_WRITE},
        {"Multiplex", MAIN_OPENMUX, PanHdlMux, MUX_WRITE},
        {"Direction logic", MAIN_OPENDIRECTION, PanHdlDirection, DIRECTION_SETLOGIC},
        {"Timer", MAIN_OPENTIMER, PanHdlTimer, 0},
    };
    for (const auto& k : panels) {
        SCOPED_TRACE(k.name);
        Work(k.name, PanHdlMain, k.opener);
        ASSERT_TRUE(IsPanelVisible(k.panel));
        ASSERT_EQ(Focused().first, k.panel) << "the panel in front did not take the focus";
        RunMs(1000);  // its records are read
        if (k.write) {
            ASSERT_TRUE(Queued().empty());
            Work((std::string(k.name) + " write").c_str(), k.panel, k.write);
            EXPECT_FALSE(Queued().empty() && PopupsAsked().empty()) << "the write did nothing";
            RunMs(1000);
        }
        Key(Qt::Key_Escape);
        EXPECT_FALSE(IsPanelVisible(k.panel));
        EXPECT_EQ(Focused(), std::make_pair(PanHdlMain, k.opener));
    }
    std::printf("Keyboard presses (Tab to it plus Space): %s\nin all %d presses\n", counts.c_str(),
                presses);
    RecordProperty("presses", presses);
}

}  // namespace
}  // namespace apptest
