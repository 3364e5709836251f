// SPDX-License-Identifier: GPL-3.0-or-later
// The user-interface back end without a screen, for the command-line program. Panels load from
// the same resource files and keep their controls' values, lists and text box lines; timers run
// on the same scheduler and clock; callbacks are found by name as on the desktop. Nothing is
// shown. A popup is written to standard error (or to the sink set here) and answered by the
// program's policy: a question is answered No unless the program was told yes, a file popup
// takes the path the program set, and a prompt is cancelled.
#pragma once

#include <string>
#include <string_view>

// How ConfirmPopup is answered: 1 (yes) when set, else 0 (no).
void SetHeadlessConfirmAnswer(bool yes);
// The path FileSelectPopup answers with; empty: it is cancelled.
void SetHeadlessFilePath(std::string path);
// Where popups go. nullptr (the default) writes "title: message" to standard error.
using HeadlessPopupSink = void (*)(std::string_view title, std::string_view message);
void SetHeadlessPopupSink(HeadlessPopupSink sink);
// Timer controls of this resource name run at `scale` times every interval the program sets
// (for answer windows on slow lines); other timers as they are set.
void SetHeadlessTimerScale(std::string_view timerName, double scale);
