// SPDX-License-Identifier: GPL-3.0-or-later
// The report of a table popup as plain text, the same for the window's "Copy all", the tests'
// responder and a program without a screen.
#include <algorithm>
#include <string>
#include <vector>

#include "ui.h"

namespace {

std::string Line(const std::vector<std::string>& cells, const std::vector<std::size_t>& widths) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        line += cells[i];
        if (i + 1 < cells.size()) line += std::string(widths[i] - cells[i].size() + 2, ' ');
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

}  // namespace

std::string TablePopupText(std::string_view message, const TableRows& table,
                           std::string_view question) {
    std::string text(message);
    if (!table.empty()) {
        std::vector<std::size_t> widths;
        for (const auto& r : table)
            for (std::size_t c = 0; c < r.size(); ++c) {
                if (widths.size() <= c) widths.push_back(0);
                widths[c] = std::max(widths[c], r[c].size());
            }
        if (!text.empty()) text += "\n\n";
        for (const auto& r : table) text += Line(r, widths) + "\n";
    }
    if (!question.empty()) {
        if (!text.empty()) text += table.empty() ? "\n\n" : "\n";
        text += question;
    }
    return text;
}
