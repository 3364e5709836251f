// SPDX-License-Identifier: GPL-3.0-or-later
// The program's settings: one INI file at the platform's standard place for the application
// "zanr2q" (Linux: $XDG_CONFIG_HOME/zanr2q/zanr2q.conf, else ~/.config/zanr2q/zanr2q.conf).
#pragma once

#include <string>
#include <string_view>

std::string SettingsFilePath();
// Tests and tools: use this file instead (empty string goes back to the standard place).
void SetSettingsFile(std::string_view path);
std::string GetSetting(std::string_view section, std::string_view key, std::string_view fallback);
// Writes and saves at once. Returns 0, or -1 when the file cannot be written (or is refused).
int SetSetting(std::string_view section, std::string_view key, std::string_view value);

// A settings file larger than this is not read: no settings file of ours comes near it, and
// reading one of hundreds of megabytes would hold the program up for seconds.
inline constexpr long long MaxSettingsFileBytes = 1 << 20;
// A settings file that is too large, cannot be read or is damaged is not used; the defaults
// are. The problem is told once (per file and reason) to this handler, with a text that names
// the file and the reason; by default it goes to the diagnostic output.
using SettingsProblemHandler = void (*)(const std::string& text);
void SetSettingsProblemHandler(SettingsProblemHandler handler);
