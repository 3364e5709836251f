// SPDX-License-Identifier: GPL-3.0-or-later
// The settings job's popups for its tests: what it tells and asks, in order, and the tables of
// its reports (rows of Record, Value, File, Detector, the record's name on its first row only).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ui.h"
#include "ui_test.h"

namespace apptest {

// What the settings job tells and asks through its popups, in order. A file popup takes `file`.
struct SettingsPopups {
    // Answers and records every popup from now on; a question gets `answer` as it stands then.
    void RecordPopups(const int& answer) {
        SetPopupResponder([this, &answer](const PopupRecord& p, std::string& reply) {
            if (p.kind == PopupFileSave || p.kind == PopupFileOpen) {
                reply = file.string();
                return 0;
            }
            if (p.kind == PopupMessage || p.kind == PopupTable) {
                messages.push_back(p.message);
                tables.push_back(p.table);
            }
            if (p.kind == PopupConfirm || p.kind == PopupTableConfirm) {
                questions.push_back(p.message);
                tables.push_back(p.table);
            }
            return answer;
        });
    }
    void ClearPopups() {
        messages.clear();
        questions.clear();
        tables.clear();
    }
    std::string Last() const { return messages.empty() ? std::string() : messages.back(); }

    std::filesystem::path file;
    std::vector<std::string> messages, questions;
    std::vector<TableRows> tables;  // the table of each report and question, in order
};

struct DifferenceRow {
    std::string record, value, file, detector;
};

// Every row of a difference table with its record's name filled in; the heads are left out.
inline std::vector<DifferenceRow> DifferenceRowsOf(const TableRows& table) {
    std::vector<DifferenceRow> out;
    std::string record;
    for (std::size_t i = 1; i < table.size(); ++i) {
        const auto& r = table[i];
        if (r.size() != 4) continue;
        if (!r[0].empty()) record = r[0];
        out.push_back({record, r[1], r[2], r[3]});
    }
    return out;
}

// The row of one value of one record, or nothing.
inline const DifferenceRow* FindRow(const std::vector<DifferenceRow>& rows,
                                    const std::string& record, const std::string& value) {
    for (const auto& r : rows)
        if (r.record == record && r.value == value) return &r;
    return nullptr;
}
// The rows must outlive the pointer.
const DifferenceRow* FindRow(std::vector<DifferenceRow>&&, const std::string&,
                             const std::string&) = delete;

// The records named in a difference table, each once, in order.
inline std::vector<std::string> RecordsOf(const TableRows& table) {
    std::vector<std::string> out;
    for (const auto& r : DifferenceRowsOf(table))
        if (out.empty() || out.back() != r.record) out.push_back(r.record);
    return out;
}

}  // namespace apptest
