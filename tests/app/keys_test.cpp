// The program worked from the keyboard alone, with real key events going to the control that
// has the focus, as the window system delivers them.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "app_fixture.h"

namespace apptest {
namespace {

class Keys : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        window = static_cast<QWidget*>(PanelWindow(PanHdlMain));
        window->show();
        QApplication::setActiveWindow(window);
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

    static void Focus(int panel, int control) {
        auto* body = static_cast<QWidget*>(CtrlWidget(panel, control));
        ASSERT_NE(body, nullptr);
        body->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), body);
    }

    QWidget* window = nullptr;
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
}

}  // namespace
}  // namespace apptest
