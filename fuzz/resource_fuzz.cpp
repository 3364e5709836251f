// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the resource file reader: every panel, control and key it returns is
// read back, so that a value that points outside the text is a finding.
#include <cstdint>
#include <string>
#include <string_view>

#include "resource.h"

namespace {
volatile std::size_t sink = 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ResourceFile file;
    std::string error;
    if (ParseResourceText(text, file, error) != 0) {
        sink = sink + error.size();
        return 0;
    }
    std::size_t n = 0;
    for (const ResourcePanel& panel : file.panels) {
        n += panel.name.size() + static_cast<std::size_t>(panel.id);
        for (const auto& [key, value] : panel.keys) n += key.size() + value.size();
        for (const ResourceControl& control : panel.controls) {
            n += control.name.size() + static_cast<std::size_t>(control.id);
            for (const auto& [key, value] : control.keys) n += key.size() + value.size();
            if (const std::string* label = control.Find("label")) n += label->size();
        }
        if (file.FindPanel(panel.id) == nullptr) __builtin_trap();
    }
    sink = sink + n;
    return 0;
}
