// SPDX-License-Identifier: GPL-3.0-or-later
// A resource file whose one panel (id 1) holds a control of every kind the parser knows, each
// with its id and access name alone: each back end's tests load it, so a kind that one back end
// cannot build shows there.
#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "resource.h"
#include "ui.h"

// Writes the file into `dir` and loads the panel: its handle, or LoadPanel's error.
inline int LoadEveryKindPanel(const QTemporaryDir& dir) {
    std::string text = "panel P id=1 title=\"Every kind\" width=400 height=300\n";
    int id = 2;
    for (const ResourceKind& k : ResourceKinds()) {
        const std::string n = std::to_string(id++);
        text += std::string(" ") + k.word + " C" + n + " id=" + n + " access=\"" + k.word + "\"\n";
    }
    text += "end\n";
    const QString path = dir.filePath("kinds.uir");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
        return UiErrFile;
    f.close();
    return LoadPanel(0, path.toStdString(), 1);
}
