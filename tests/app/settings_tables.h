// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the tables of the settings job's reports: rows of Record, Value, File, Detector, the
// record's name on its first row only.
#pragma once

#include <string>
#include <vector>

#include "ui.h"

namespace apptest {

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
