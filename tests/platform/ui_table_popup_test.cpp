// SPDX-License-Identifier: GPL-3.0-or-later
// The table popup as a person meets it: however long the table, the window fits the screen and
// its buttons are in view; the keyboard answers it; the text can be copied.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "ui.h"
#include "ui_test.h"

namespace {

// Opens the modal table popup and examines it from inside: a callback queued before the blocking
// call runs in the dialog's event loop, inspects the window and then sends a key to end it. The
// popup's result is 1 for Yes and 0 for No or Escape. The window tests first remove the popup
// responder, because a responder answers in the dialog's place; the last test sets one to check
// the report as text. The generated tables name a record in every fourth row only, so row 5 reads
// "", "Value 5", "5", "6".
TableRows LongTable(int rows) {
    TableRows t = {{"Record", "Value", "File", "Detector"}};
    for (int i = 0; i < rows; ++i)
        t.push_back({i % 4 == 0 ? "record-" + std::to_string(i) : "", "Value " + std::to_string(i),
                     std::to_string(i), std::to_string(i + 1)});
    return t;
}

// Runs `look` on the dialog once it is shown, then leaves it with `key`.
int Show(const TableRows& table, const std::string& question,
         const std::function<void(QDialog&)>& look, int key) {
    // TablePopup blocks until the dialog closes, so the work has to be queued first. The captures
    // by reference rely on it running while that call is still on the stack.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        // A failed assertion inside look leaves only look; the key below is still sent and the
        // dialog still closes.
        look(*dlg);
        // No widget may have the focus when the window is not active; the dialog then takes the
        // key itself.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : dlg;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(focus, &press);
        // A key that does not close the dialog would leave TablePopup blocked for good. A dialog
        // that was already answered is hidden and keeps its answer.
        if (dlg->isVisible()) dlg->reject();
    });
    return TablePopup("Settings file", "Detector 5 against a.zans: 160 records differ.", table,
                      question);
}

TEST(TablePopup, ALongTableScrollsWhileTheButtonsStayOnTheScreen) {
    SetPopupResponder(nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Shows that the checks in the callback ran at all; without it, a popup that never opened
    // could pass.
    bool looked = false;
    const int answer = Show(
        LongTable(160), "Not restored:\nbus-address: left out\n\nWrite 3 records to the detector?",
        [&](QDialog& dlg) {
            looked = true;
            // ZAN_SHOT=FILE.png saves the window as it is shown, for looking at its layout.
            if (const char* shot = std::getenv("ZAN_SHOT")) dlg.grab().save(shot);
            EXPECT_LE(dlg.frameGeometry().height(), screen.height());
            // Where the platform draws no window frame, frameGeometry equals geometry, so 30
            // pixels are set aside here.
            EXPECT_LE(dlg.geometry().height() + 30, screen.height()) << "room for a title bar";
            EXPECT_LE(dlg.frameGeometry().width(), screen.width());
            const auto buttons = dlg.findChildren<QAbstractButton*>();
            int shown = 0;
            for (QAbstractButton* b : buttons) {
                // A table view has a corner button of its own, which this search finds too; hidden
                // buttons are left out of the count.
                if (!b->isVisible()) continue;
                ++shown;
                // A button's position is relative to its parent, so it is mapped to the dialog
                // before the comparison.
                const QRect r(b->mapTo(&dlg, QPoint(0, 0)), b->size());
                EXPECT_TRUE(dlg.rect().contains(r)) << b->text().toStdString();
            }
            EXPECT_EQ(shown, 3) << "Copy all, Yes, No";
            auto* table = dlg.findChild<QTableWidget*>();
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(table->rowCount(), 160);
            EXPECT_TRUE(table->verticalScrollBar()->isVisible() ||
                        table->verticalScrollBar()->maximum() > 0);
            // The cells copy as tab-separated lines.
            table->setFocus();
            table->clearSelection();
            // Top, left, bottom, right: rows 0 and 1 with columns 0 to 3 are 8 cells. The empty
            // name in row 1 counts, and its copied line therefore starts with a tab.
            table->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 3), true);
            EXPECT_EQ(table->selectedItems().size(), 8);
            QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
            QApplication::sendEvent(table, &copy);
            EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
                      "record-0\tValue 0\t0\t1\n\tValue 1\t1\t2");
        },
        Qt::Key_Escape);
    EXPECT_TRUE(looked);
    EXPECT_EQ(answer, 0) << "Escape is No";
}

TEST(TablePopup, NoIsTheDefaultAndYesIsAnsweredFromTheKeyboard) {
    SetPopupResponder(nullptr);
    // Enter takes the default button: No.
    EXPECT_EQ(Show(
                  LongTable(3), "Write 1 record to the detector?", [](QDialog&) {}, Qt::Key_Return),
              0);
    // Space on the Yes button answers Yes.
    const int yes = Show(
        LongTable(3), "Write 1 record to the detector?",
        [](QDialog& dlg) {
            for (QAbstractButton* b : dlg.findChildren<QAbstractButton*>())
                if (b->text().remove('&') == "Yes") {
                    b->setFocus();
                    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
                    QApplication::sendEvent(b, &space);
                    // A button clicks when Space is released, so the press alone would not answer.
                    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
                    QApplication::sendEvent(b, &up);
                }
        },
        Qt::Key_unknown);
    // Yes has closed the dialog before Show sends its own key, so the fallback reject is skipped.
    EXPECT_EQ(yes, 1);
    // Assistive technology finds each button by its name, with the press action a click has.
    Show(
        LongTable(3), "Write 1 record to the detector?",
        [&](QDialog& dlg) {
            QStringList names;
            for (QPushButton* b : dlg.findChildren<QPushButton*>()) {
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
                ASSERT_NE(a, nullptr);
                ASSERT_NE(a->actionInterface(), nullptr);
                EXPECT_TRUE(a->actionInterface()->actionNames().contains(
                    QAccessibleActionInterface::pressAction()));
                names << a->text(QAccessible::Name).remove('&');
            }
            // The search returns buttons in object order, which need not be the order on screen;
            // sorting makes the comparison independent of it.
            names.sort();
            EXPECT_EQ(names.join(',').toStdString(), "Copy all,No,Yes");
        },
        Qt::Key_Escape);
}

TEST(TablePopup, TheResponderSeesTheWholeReportAsText) {
    std::vector<PopupRecord> seen;
    // Returns 1 for both popups. The second asks no question, so its result is 0 all the same.
    SetPopupResponder([&](const PopupRecord& p, std::string&) {
        seen.push_back(p);
        return 1;
    });
    const TableRows t = {{"Record", "Value"}, {"hold-time", "Hold time loop 2"}};
    EXPECT_EQ(TablePopup("T", "Two differ.", t, "Write 1 record?"), 1);
    EXPECT_EQ(TablePopup("T", "Saved.", {}, ""), 0);
    // The responder holds a reference to the local seen and must not outlive this test.
    SetPopupResponder(nullptr);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].kind, PopupTableConfirm);
    // Columns are padded to their widest cell plus two blanks: "hold-time" has 9 characters, so
    // "Record" is followed by 5 blanks. Blank lines separate the parts, and parts that are absent
    // add none, as "Saved." shows.
    EXPECT_EQ(seen[0].message,
              "Two differ.\n\nRecord     Value\nhold-time  Hold time loop 2\n\nWrite 1 record?");
    EXPECT_EQ(seen[0].table, t);
    EXPECT_EQ(seen[1].kind, PopupTable);
    EXPECT_EQ(seen[1].message, "Saved.");
}

}  // namespace
