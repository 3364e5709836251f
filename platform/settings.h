// The program's settings: one INI file at the platform's standard place for the application
// "zanr2q" (Linux: $XDG_CONFIG_HOME/zanr2q/zanr2q.conf, else ~/.config/zanr2q/zanr2q.conf).
#pragma once

#include <string>
#include <string_view>

std::string SettingsFilePath();
// Tests and tools: use this file instead (empty string goes back to the standard place).
void SetSettingsFile(std::string_view path);
std::string GetSetting(std::string_view section, std::string_view key, std::string_view fallback);
// Writes and saves at once. Returns 0, or -1 when the file cannot be written.
int SetSetting(std::string_view section, std::string_view key, std::string_view value);
