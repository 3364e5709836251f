// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up with the thirteen panels, the service view, the info and child panels, and the end of
// the program.
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "app_fixture.h"
#include "zan_version.h"

namespace apptest {
namespace {

using Startup = AppTest;

// Listed in load order, which the tests index by position: main is 0 and the info panel is 6, so
// six panels come before it. The entries point at the program's own handle variables, so a test
// reads the current handle through them and can also write a saved one back.
int* const kHandles[] = {&PanHdlMain,     &PanHdlMux,     &PanHdlFreq,  &PanHdlLevel,
                         &PanHdlHold,     &PanHdlCom,     &PanHdlInfo,  &PanHdlDirection,
                         &PanHdlOutTim,   &PanHdlOutMode, &PanHdlTimer, &PanHdlAmplitude,
                         &PanHdlRS485Prot};

TEST_F(Startup, LoadsTheThirteenPanelsInOrderAndShowsTheInterfacePanelInFront) {
    // Handles must rise strictly from one entry to the next, which is how the load order shows.
    // The loop starts at 1 because each entry is compared with the one before it.
    for (size_t i = 1; i < std::size(kHandles); ++i)
        EXPECT_GT(*kHandles[i], *kHandles[i - 1]) << "panel " << i + 1 << " loaded out of order";
    // Starts at -1 so that a call which leaves it untouched cannot pass for 0, the value expected
    // of a panel without a parent.
    int parent = -1;
    GetPanelAttribute(PanHdlMain, AttrPanelParent, parent);
    EXPECT_EQ(parent, 0);
    for (size_t i = 1; i < std::size(kHandles); ++i) {
        GetPanelAttribute(*kHandles[i], AttrPanelParent, parent);
        EXPECT_EQ(parent, PanHdlMain) << "panel " << i + 1;
    }
    EXPECT_TRUE(startState.mainShown);
    EXPECT_TRUE(startState.interfaceShown);
    EXPECT_EQ(startState.activePanel, PanHdlCom);
    EXPECT_EQ(startState.othersShown, 0);
    EXPECT_EQ(startState.portListEntries, 256);
    EXPECT_EQ(startState.hiddenShown, 0) << "the service view or the error sign showed at start";
}

// A copy of the resource file without one panel.
std::string ResourceWithout(const QTemporaryDir& dir, const char* panelName) {
    QFile in(QString::fromStdString(ResourcePath(ZanR2qUir)));
    // EXPECT rather than ASSERT, because GoogleTest's fatal assertions need a function returning
    // void and this one returns the path.
    EXPECT_TRUE(in.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(in.readAll()).split('\n');
    QStringList kept;
    bool skipping = false;
    for (const QString& line : lines) {
        // The order of these three steps drops the block whole: the flag rises before the keep
        // test, so the header line goes, and falls after it, so the closing "end" goes too. For
        // INFO that is everything from "panel INFO " to the next line reading "end". The blank
        // after the name keeps a longer name with the same beginning from matching.
        if (line.startsWith(QString("panel %1 ").arg(panelName))) skipping = true;
        if (!skipping) kept << line;
        if (skipping && line.trimmed() == "end") skipping = false;
    }
    const QString path = dir.path() + "/partial.uir";
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text));
    // The text may still sit in the buffer here; `out` is closed when the function returns, so the
    // caller finds the file complete. The directory belongs to the caller and must outlive every
    // use of the path.
    out.write(kept.join('\n').toUtf8());
    return path.toStdString();
}

TEST_F(Startup, AResourceWithoutOnePanelEndsStartUpWithNothingShown) {
    QTemporaryDir dir;
    const std::string path = ResourceWithout(dir, "INFO");
    // StartUp stores new handles in the same variables, so the fixture's own are kept here to be
    // put back at the end.
    int saved[std::size(kHandles)];
    for (size_t i = 0; i < std::size(kHandles); ++i) saved[i] = *kHandles[i];
    const int loadedBefore = LoadedPanelCount();

    EXPECT_EQ(StartUp(path), -1);

    // The six panels before the missing one were loaded and stay hidden; none after it was tried.
    EXPECT_EQ(LoadedPanelCount(), loadedBefore + 6);
    // Collects the new handles before the restore below overwrites the variables that hold them;
    // without this copy the six extra panels could not be discarded.
    std::vector<int> fresh;
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NE(*kHandles[i], saved[i]);
        EXPECT_FALSE(IsPanelVisible(*kHandles[i]));
        fresh.push_back(*kHandles[i]);
    }
    // Index 6 is the missing panel itself. Its handle and the later ones still hold their old
    // values, so loading stopped there.
    for (size_t i = 6; i < std::size(kHandles); ++i) EXPECT_EQ(*kHandles[i], saved[i]);
    for (size_t i = 0; i < std::size(kHandles); ++i) *kHandles[i] = saved[i];
    // Discards in reverse order of loading, so the main panel, loaded first, goes last.
    for (auto it = fresh.rbegin(); it != fresh.rend(); ++it) DiscardPanel(*it);
}

// A copy of the resource file with one line changed.
std::string ResourceWith(const QTemporaryDir& dir, const QString& from, const QString& to) {
    QFile in(QString::fromStdString(ResourcePath(ZanR2qUir)));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly | QIODevice::Text));
    QString text = QString::fromUtf8(in.readAll());
    // If the resource's wording changes, this fails at the cause; otherwise the replacement would
    // do nothing and the test would run on an intact file.
    EXPECT_TRUE(text.contains(from));
    // Replaces every occurrence, so `from` has to be specific enough to occur once.
    text.replace(from, to);
    const QString path = dir.path() + "/broken.uir";
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text));
    out.write(text.toUtf8());
    return path.toStdString();
}

TEST_F(Startup, ABrokenResourceFileIsReportedByNameAndLineAndEndsStartUp) {
    QTemporaryDir dir;
    // The info panel's own line, misspelt: nothing of the file loads.
    const std::string path = ResourceWith(dir, "panel INFO id=7 ", "panel INFO id=7 widht=3 ");
    int saved[std::size(kHandles)];
    for (size_t i = 0; i < std::size(kHandles); ++i) saved[i] = *kHandles[i];
    const int loadedBefore = LoadedPanelCount();

    // The capture spans only the StartUp call and is ended before the checks, so `err` holds just
    // what start-up wrote.
    testing::internal::CaptureStderr();
    EXPECT_EQ(StartUp(path), -1);
    const std::string err = testing::internal::GetCapturedStderr();

    // Unlike a missing panel, which still leaves six loaded, a key that is not known stops even
    // the panels ahead of the faulty line.
    EXPECT_EQ(LoadedPanelCount(), loadedBefore);
    for (size_t i = 0; i < std::size(kHandles); ++i) EXPECT_EQ(*kHandles[i], saved[i]);
    // Fatal on purpose: the lines below index the first popup.
    ASSERT_EQ(PopupsAsked().size(), 1u);
    const std::string& message = PopupsAsked()[0].message;
    EXPECT_EQ(PopupsAsked()[0].kind, PopupMessage);
    EXPECT_EQ(PopupsAsked()[0].title, "Error");
    EXPECT_NE(message.find("broken.uir: line "), std::string::npos) << message;
    EXPECT_NE(message.find("takes no key 'widht'"), std::string::npos) << message;
    EXPECT_NE(err.find(message + "\n"), std::string::npos) << err;
}

using ServiceView = AppTest;

constexpr int kCtrlS = UiKeyModCtrl | 'S';

TEST_F(ServiceView, CtrlSShowsTheServiceControlsAndTheCurrentPortsMonitor) {
    // Leaves the port without a monitor, so the one found after the key press must have been
    // opened by it.
    CloseComPort(0);
    for (int c : MainServiceSet) ASSERT_FALSE(Visible(PanHdlMain, c));
    for (int c : DirectionServiceSet) ASSERT_FALSE(Visible(PanHdlDirection, c));

    UserPressKeyOnPanel(PanHdlMain, kCtrlS);

    for (int c : MainServiceSet) EXPECT_TRUE(Visible(PanHdlMain, c)) << c;
    for (int c : DirectionServiceSet) EXPECT_TRUE(Visible(PanHdlDirection, c)) << c;
    // Ports count from 1 and this table from 0, hence the -1. An entry of 0 means the port has no
    // monitor.
    const int monitor = IdCompanel[kPort - 1];
    ASSERT_GT(monitor, 0);
    EXPECT_TRUE(IsPanelVisible(monitor));

    // Again: the same monitor, no second one, and the view stays open.
    const int loaded = LoadedPanelCount();
    UserPressKeyOnPanel(PanHdlMain, kCtrlS);
    EXPECT_EQ(IdCompanel[kPort - 1], monitor);
    EXPECT_EQ(LoadedPanelCount(), loaded);
    EXPECT_TRUE(Visible(PanHdlMain, MAIN_SERVICEBIT));
}

TEST_F(ServiceView, OtherKeysDoNothing) {
    CloseComPort(0);
    // Near misses of Ctrl+S: Shift or Alt added, no modifier in either case, another letter, and
    // Alt in place of Ctrl. The view is not closed between keys, so once one opens it the later
    // ones fail too; the first failure is the telling one.
    for (int key :
         {UiKeyModCtrl | UiKeyModShift | 'S', static_cast<int>('S'), static_cast<int>('s'),
          UiKeyModCtrl | UiKeyModAlt | 'S', UiKeyModCtrl | 'D', UiKeyModAlt | 'S'}) {
        UserPressKeyOnPanel(PanHdlMain, key);
        EXPECT_FALSE(Visible(PanHdlMain, MAIN_SERVICEBIT)) << key;
    }
    EXPECT_EQ(IdCompanel[kPort - 1], 0);
}

// The keys as the window system delivers them to the main window.
void PressOnMainWindow(Qt::KeyboardModifiers modifiers) {
    // With Ctrl held the event's text is the control character: S is the 19th letter, and 19 is
    // 0x13. Ctrl+Shift+S carries the same text, so only the modifiers tell the two apart.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_S, modifiers,
                    modifiers & Qt::ControlModifier ? QString(QChar(0x13)) : QString("s"));
    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack and callers can check the result at once.
    QCoreApplication::sendEvent(static_cast<QWidget*>(PanelWindow(PanHdlMain)), &press);
}

TEST_F(ServiceView, FromTheKeyboardCtrlShiftSIsNotCtrlS) {
    // The combinations that must be ignored come first, because the view stays open once Ctrl+S
    // has shown it.
    PressOnMainWindow(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(Visible(PanHdlMain, MAIN_SERVICEBIT));
    PressOnMainWindow(Qt::NoModifier);
    EXPECT_FALSE(Visible(PanHdlMain, MAIN_SERVICEBIT));
    PressOnMainWindow(Qt::ControlModifier);
    EXPECT_TRUE(Visible(PanHdlMain, MAIN_SERVICEBIT));
}

TEST_F(ServiceView, APortThatCannotOpenStillOpensTheView) {
    CloseComPort(0);
    peer->RefuseOpen(true);
    UserPressKeyOnPanel(PanHdlMain, kCtrlS);
    EXPECT_EQ(IdCompanel[kPort - 1], 0);
    EXPECT_FALSE(PopupsAsked().empty());  // the port layer said why
    EXPECT_TRUE(Visible(PanHdlMain, MAIN_SERVICEBIT));
}

TEST_F(ServiceView, EndServiceHidesTheMainPanelsServiceControlsOnly) {
    UserPressKeyOnPanel(PanHdlMain, kCtrlS);
    const int monitor = IdCompanel[kPort - 1];
    UserCommit(PanHdlMain, MAIN_ENDSERVICE);
    for (int c : MainServiceSet) EXPECT_FALSE(Visible(PanHdlMain, c)) << c;
    for (int c : DirectionServiceSet) EXPECT_TRUE(Visible(PanHdlDirection, c)) << c;
    EXPECT_EQ(IdCompanel[kPort - 1], monitor);
    EXPECT_TRUE(IsPanelVisible(monitor));
}

// A second port on an in-memory device of its own.
class Quit : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        AttachMemoryPort(2);
    }
    void TearDown() override {
        // The base class is torn down first, so the second port's device is still attached while
        // that runs.
        AppTest::TearDown();
        DetachMemoryPort(2);
    }
};

// Runs the event loop with the steps queued on it; returns what RunUserInterface returned.
int RunLoopWith(const std::function<void()>& steps) {
    // The timer fires only once the event loop below is running, so the steps act from inside it.
    // The call returns after the loop ends, so steps may capture the caller's locals by reference.
    QTimer::singleShot(0, steps);
    return RunUserInterface();
}

TEST_F(Quit, NoKeepsEverythingAsItWas) {
    ASSERT_GT(OpenComPort(2), 0);
    answer = 0;
    bool portsOpen = false;
    const int result = RunLoopWith([&] {
        UserCommit(PanHdlMain, MAIN_QUIT);
        UserClosePanel(PanHdlMain);  // the window's close box asks the same
        // Sampled inside the loop, after both refusals and before the test ends the loop itself.
        portsOpen = IdCompanel[0] != 0 && IdCompanel[1] != 0;
        QuitUserInterface(7);  // the loop was still running
    });
    // A quit answered Yes returns 0, so 7 can only come from the test's own call: neither question
    // ended the loop.
    EXPECT_EQ(result, 7);
    EXPECT_TRUE(portsOpen);
    ASSERT_EQ(PopupsAsked().size(), 2u);
    for (const PopupRecord& p : PopupsAsked()) {
        EXPECT_EQ(p.kind, PopupConfirm);
        EXPECT_EQ(p.title, "");
        EXPECT_EQ(p.message, "program end - are you sure?");
    }
}

TEST_F(Quit, YesClosesEveryPortAndEndsTheEventLoop) {
    ASSERT_GT(OpenComPort(2), 0);
    ListAddresses({3});
    // Requests data right before quitting, so the port is closed with an exchange just asked for.
    ReqDataFromDet(SelectedDetector, LoopDataBlock::Read, AllRecords);
    const int result = RunLoopWith([] { UserCommit(PanHdlMain, MAIN_QUIT); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(IdCompanel[0], 0);
    EXPECT_EQ(IdCompanel[1], 0);
    // -1 marks a port that is not open; an open port with nothing queued would give 0.
    EXPECT_EQ(NoComJobs(kPort), -1);
}

TEST_F(Quit, TheCloseBoxAnsweredYesEndsTheProgramToo) {
    EXPECT_EQ(RunLoopWith([] { UserClosePanel(PanHdlMain); }), 0);
    EXPECT_EQ(IdCompanel[0], 0);
}

using ChildPanels = AppTest;

TEST_F(ChildPanels, InfoShowsItsResourceTextWithTheBuildsVersionAndCloses) {
    // Overwrites both texts first, so the checks below pass only if opening the panel writes them
    // afresh.
    SetCtrlVal(PanHdlInfo, INFO_VERSION, "changed");
    SetCtrlVal(PanHdlInfo, INFO_NAME, "changed");
    UserCommit(PanHdlMain, MAIN_INFO);
    EXPECT_TRUE(IsPanelVisible(PanHdlInfo));
    EXPECT_EQ(Text(PanHdlInfo, INFO_VERSION), "Version " + std::string(ZanVersion));
    EXPECT_NE(Text(PanHdlInfo, INFO_LICENCE).find("General Public License"), std::string::npos);
    EXPECT_NE(Text(PanHdlInfo, INFO_NAME).find("ZAN R2Q"), std::string::npos);
    UserCommit(PanHdlInfo, INFO_CLOSE);
    EXPECT_FALSE(IsPanelVisible(PanHdlInfo));
}

TEST_F(ChildPanels, CloseButtonAndCloseBoxHideAndSendNothing) {
    struct Case {
        int* panel;
        int close;
    };
    const Case cases[] = {{&PanHdlMux, MUX_CLOSE},
                          {&PanHdlFreq, FREQ_CLOSE},
                          {&PanHdlLevel, LEVEL_CLOSE},
                          {&PanHdlHold, HOLD_CLOSE},
                          {&PanHdlInfo, INFO_CLOSE},
                          {&PanHdlDirection, DIRECTION_CLOSE},
                          {&PanHdlOutTim, OUTTIM_CLOSE},
                          {&PanHdlOutMode, OUTMODE_CLOSE},
                          {&PanHdlTimer, TIMER_CLOSE},
                          {&PanHdlAmplitude, AMPLITUDE_CLOSE},
                          {&PanHdlRS485Prot, RS485PROT_CLOSE}};
    // With a detector listed, a request would have an address to go to, so the empty queue at the
    // end is not merely the result of an empty list.
    ListAddresses({3});
    for (const Case& c : cases) {
        DisplayPanel(*c.panel);
        UserCommit(*c.panel, c.close);
        EXPECT_FALSE(IsPanelVisible(*c.panel)) << *c.panel;
        // Shown again so that the close box is tried on a visible panel, not on one the button has
        // already hidden.
        DisplayPanel(*c.panel);
        UserClosePanel(*c.panel);
        EXPECT_FALSE(IsPanelVisible(*c.panel)) << *c.panel;
    }
    // Checked once after all eleven panels, so a failure here does not tell which of them queued
    // something.
    EXPECT_TRUE(Queued().empty());
}

TEST_F(Startup, AReplyNoJobWaitedForChangesNothingOnTheMainPanel) {
    // The counters are compared with their values before the frame, not with 0, so earlier traffic
    // does not matter.
    const int errors = Int(PanHdlMain, MAIN_ERRORCOUNT);
    const int activity = Int(PanHdlMain, MAIN_ACTIVITY);
    peer->Send(Long({LoopDataBlock::Read, 0x03, LoopDataBlock::Outputs.mask, 0x0F}));
    // Gives the program time to take in the frame; without it the checks would pass simply because
    // nothing had been read yet.
    RunMs(20);
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), errors);
    EXPECT_EQ(Int(PanHdlMain, MAIN_ACTIVITY), activity);
    EXPECT_EQ(Int(PanHdlMain, MAIN_LEDOUTPUT1), 0);
}

}  // namespace
}  // namespace apptest
