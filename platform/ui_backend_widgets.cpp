// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt Widgets back end's answers to what the platform layer's core asks (ui_backend.h).
#include <QApplication>
#include <QCursor>
#include <QFileDialog>

#include "ui_backend.h"
#include "ui_internal.h"

// A null `check` with a true result means the kind has no rule across its keys; on false, `check`
// is left as the caller had it.
bool BuildsResourceKind(std::string_view word, ResourceKeysCheck& check) {
    const ui::ControlKind* kind = ui::FindKind(word);
    if (!kind) return false;
    check = kind->checkKeys;
    return true;
}

void ShowBusy(bool busy) {
    // A null or non-GUI application instance fails the cast, so the cursor calls are skipped.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    // Qt stacks override cursors: two true calls need two false ones before the earlier cursor
    // returns.
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

int AskForFolder(std::string_view title, std::string& folder) {
    const QString chosen = QFileDialog::getExistingDirectory(QApplication::activeWindow(),
                                                             ui::Q(title), ui::Q(folder));
    // Cancelling yields an empty string, and `folder` keeps its starting value.
    if (chosen.isEmpty()) return -1;
    folder = chosen.toStdString();
    return 0;
}
