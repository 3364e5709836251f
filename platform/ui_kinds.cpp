// SPDX-License-Identifier: GPL-3.0-or-later
// The control kinds, one row each; each kind's file defines its row (ui_internal.h says what a
// row holds). A new kind is a new file and a row here.
#include "ui_internal.h"

namespace ui {

extern const ControlKind NumericKind, RingKind, ListBoxKind, TextRingKind, CheckBoxKind, SwitchKind,
    ToggleKind, ButtonKind, LedKind, TextMsgKind, StringKind, TextBoxKind, TimerKind,
    StripChartKind, FrameKind, PictureKind, ProgressKind;

namespace {

// clang-format off
const ControlKind* const kKinds[] = {
    &NumericKind,
    &RingKind,
    &ListBoxKind,
    &TextRingKind,
    &CheckBoxKind,
    &SwitchKind,
    &ToggleKind,
    &ButtonKind,
    &LedKind,
    &TextMsgKind,
    &StringKind,
    &TextBoxKind,
    &TimerKind,
    &FrameKind,
    &PictureKind,
    &StripChartKind,
    &ProgressKind,
};
// clang-format on

}  // namespace

const ControlKind* FindKind(std::string_view word) {
    for (const ControlKind* k : kKinds)
        if (word == k->word) return k;
    return nullptr;
}

}  // namespace ui
