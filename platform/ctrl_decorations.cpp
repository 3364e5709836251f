// SPDX-License-Identifier: GPL-3.0-or-later
// Decorations: frames (a titled box around other controls, which also groups them for keyboard
// focus) and pictures (a plain area). They hold no value.
#include <QFrame>
#include <QGroupBox>

#include "ui_internal.h"
#include "widgets.h"

namespace ui {
namespace {

QWidget* BuildFrame(Control& c, QWidget* holder) {
    return new FrameBox(Q(KeyText(c.def, "label")), holder);
}

QWidget* BuildPicture(Control&, QWidget* holder) {
    return new QFrame(holder);
}

int SetTitle(Control& c, const QString& text) {
    static_cast<FrameBox*>(c.body)->setBoxTitle(text);
    return 0;
}

int GetTitle(Control& c, std::string& text) {
    text = S(static_cast<QGroupBox*>(c.body)->title());
    return 0;
}

}  // namespace

extern const ControlKind FrameKind = {
    .word = "frame",
    .width = 200,
    .height = 100,
    .labelPos = "none",
    .flags = KindOwnLabel | KindDecoration | KindGroups,
    .build = BuildFrame,
    .setCaption = SetTitle,
    .getCaption = GetTitle,
};

extern const ControlKind PictureKind = {
    .word = "picture",
    .width = 50,
    .height = 50,
    .labelPos = "none",
    .flags = KindDecoration,
    .build = BuildPicture,
};

}  // namespace ui
