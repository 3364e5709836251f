// SPDX-License-Identifier: GPL-3.0-or-later
// Popups: modal message, confirm and prompt dialogs. While a test has set a responder, it answers
// them instead of a person; every popup asked is recorded.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <deque>

#include "ui_internal.h"
#include "ui_test.h"

namespace {

// Records each popup, then lets the responder answer it or opens a modal Qt dialog. The public
// calls go through Ask and turn its result, whose meaning depends on the kind, into their own
// return values. AnswerByResponder offers the same recording and answering to popups that show
// their own window. The responder and the record list are shared by all of them, and the list
// grows until ClearPopupsAsked.
PopupResponder gResponder;
std::vector<PopupRecord> gPopups;

// A confirm gives 1 for yes and 0 for no; prompts and file dialogs give 0 when accepted and -1
// when cancelled. A responder's number is returned unchanged, so it has to follow the same
// convention.
int Ask(PopupKind kind, std::string_view title, std::string_view message, std::string* reply,
        int maxLength) {
    PopupRecord rec{kind, std::string(title), std::string(message)};
    // Recorded before the responder runs, so the responder already finds this popup in
    // PopupsAsked. It gets the local copy, which stays valid if the list is reallocated by a
    // further popup.
    gPopups.push_back(rec);
    if (gResponder) {
        std::string answer;
        int r = gResponder(rec, answer);
        // The reply is written whatever number the responder returned, unlike a cancelled dialog,
        // which leaves it alone. A limit of 3 cuts "abcdef" to "abc"; a negative limit gives an
        // empty reply.
        if (reply) *reply = answer.substr(0, static_cast<size_t>(std::max(0, maxLength)));
        return r;
    }
    QWidget* parent = QApplication::activeWindow();
    switch (kind) {
        case PopupMessage: {
            QMessageBox box(QMessageBox::Information, ui::Q(title), ui::Q(message), QMessageBox::Ok,
                            parent);
            box.exec();
            return 0;
        }
        case PopupConfirm: {
            QMessageBox box(QMessageBox::Question, ui::Q(title), ui::Q(message),
                            QMessageBox::Yes | QMessageBox::No, parent);
            // Pressing Enter straight away answers no.
            box.setDefaultButton(QMessageBox::No);
            return box.exec() == QMessageBox::Yes ? 1 : 0;
        }
        case PopupPrompt:
        case PopupPassword: {
            QDialog dlg(parent);
            dlg.setWindowTitle(ui::Q(title));
            auto* layout = new QVBoxLayout(&dlg);
            layout->addWidget(new QLabel(ui::Q(message), &dlg));
            auto* edit = new QLineEdit(&dlg);
            edit->setMaxLength(maxLength);
            if (kind == PopupPassword) edit->setEchoMode(QLineEdit::Password);
            // The message label is not tied to the field, so a screen reader needs the name set
            // here.
            edit->setAccessibleName(ui::Q(message));
            layout->addWidget(edit);
            auto* buttons =
                new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
            QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
            QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
            layout->addWidget(buttons);
            if (dlg.exec() != QDialog::Accepted) return -1;
            if (reply) *reply = ui::S(edit->text());
            return 0;
        }
        case PopupFileSave:
        case PopupFileOpen: {
            // The message is the name filter ("Settings (*.zans)").
            const QString path =
                kind == PopupFileSave
                    ? QFileDialog::getSaveFileName(parent, ui::Q(title), QString(), ui::Q(message))
                    : QFileDialog::getOpenFileName(parent, ui::Q(title), QString(), ui::Q(message));
            if (path.isEmpty()) return -1;
            if (reply) *reply = ui::S(path);
            return 0;
        }
        case PopupTable:
        case PopupTableConfirm:
            break;  // TablePopup shows its own window
    }
    return 0;
}

}  // namespace

// The popup is recorded even without a responder; NoResponder then tells the caller to show its
// own window. Reply text is dropped, only the number counts.
int ui::AnswerByResponder(const PopupRecord& popup) {
    gPopups.push_back(popup);
    if (!gResponder) return NoResponder;
    std::string unused;
    return gResponder(popup, unused);
}

int MessagePopup(std::string_view title, std::string_view message) {
    if (InModalFreeSection()) {
        // Told after the section, from the event loop: nothing below lies under the box's loop.
        PostDeferredCall([t = std::string(title), m = std::string(message)] {
            Ask(PopupMessage, t, m, nullptr, 0);
        });
        return 0;
    }
    Ask(PopupMessage, title, message, nullptr, 0);
    return 0;
}

int ConfirmPopup(std::string_view title, std::string_view message) {
    // Every non-zero answer counts as yes, so a responder must return exactly 0 to decline.
    return Ask(PopupConfirm, title, message, nullptr, 0) ? 1 : 0;
}

int PromptPopup(std::string_view title, std::string_view message, std::string& reply,
                int maxLength) {
    return Ask(PopupPrompt, title, message, &reply, maxLength) == 0 ? 0 : -1;
}

int FileSelectPopup(std::string_view title, std::string_view filter, bool forSaving,
                    std::string& path) {
    std::string chosen;
    // Ask may fill its reply even when the answer is a refusal, so a local string keeps the
    // caller's path untouched unless 1 is returned. The limit of 4096 applies to a responder's
    // answer; the file dialogs don't use it.
    const int r = Ask(forSaving ? PopupFileSave : PopupFileOpen, title, filter, &chosen, 4096);
    if (r != 0 || chosen.empty()) return 0;
    path = chosen;
    return 1;
}

int PasswordPopup(std::string_view title, std::string_view message, std::string& reply,
                  int maxLength) {
    return Ask(PopupPassword, title, message, &reply, maxLength) == 0 ? 0 : -1;
}

// An empty responder brings the dialogs back. Popups already recorded stay in the list.
void SetPopupResponder(PopupResponder responder) {
    gResponder = std::move(responder);
}

// This refers to the live list, so later popups and ClearPopupsAsked change what the caller sees;
// copy it to keep a snapshot.
const std::vector<PopupRecord>& PopupsAsked() {
    return gPopups;
}

void ClearPopupsAsked() {
    gPopups.clear();
}
