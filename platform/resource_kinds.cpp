// SPDX-License-Identifier: GPL-3.0-or-later
// The control kinds of the resource files and the keys each takes besides the keys every control
// takes: one table for the parser, whichever back end builds the controls, so that a file that
// loads on the desktop loads without a screen. A kind's file (ctrl_<kind>.cpp, and the headless
// back end) reads these keys; a new key is written here once.
#include "resource.h"

namespace {

constexpr ResourceKey kNumericKeys[] = {
    {"type", KeyType::Word, "int|double"},
    {"value", KeyType::Number},
    {"min", KeyType::Number},
    {"max", KeyType::Number},
    {"step", KeyType::Number},
    {"precision", KeyType::Int},
    {"indicator", KeyType::Flag},
    {"hex", KeyType::Flag},
    {},
};

constexpr ResourceKey kRingKeys[] = {
    {"items", KeyType::Items},
    {"value", KeyType::Int},
    {"indicator", KeyType::Flag},
    {},
};

constexpr ResourceKey kListBoxKeys[] = {
    {"items", KeyType::Items},
    {"value", KeyType::Int},
    {},
};

constexpr ResourceKey kTextRingKeys[] = {
    {"items", KeyType::Text},
    {"value", KeyType::Text},
    {"indicator", KeyType::Flag},
    {},
};

constexpr ResourceKey kValueKeys[] = {
    {"value", KeyType::Flag},
    {},
};

constexpr ResourceKey kSwitchKeys[] = {
    {"value", KeyType::Flag},
    {"on", KeyType::Text},
    {"off", KeyType::Text},
    {},
};

constexpr ResourceKey kNoKeys[] = {{}};

constexpr ResourceKey kLedKeys[] = {
    {"value", KeyType::Flag},
    {"oncolor", KeyType::Color},
    {"offcolor", KeyType::Color},
    {"indicator", KeyType::Flag},
    {},
};

constexpr ResourceKey kTextMsgKeys[] = {
    {"value", KeyType::Text},
    {"bold", KeyType::Flag},
    {"size", KeyType::Int},
    {"color", KeyType::Color},
    {"align", KeyType::Word, "left|center|right"},
    {"wrap", KeyType::Flag},
    {},
};

constexpr ResourceKey kStringKeys[] = {
    {"value", KeyType::Text},
    {"maxlen", KeyType::Int},
    {"indicator", KeyType::Flag},
    {"mono", KeyType::Flag},
    {},
};

constexpr ResourceKey kTextBoxKeys[] = {
    {"value", KeyType::Text},
    {"extralines", KeyType::Int},
    {"mono", KeyType::Flag},
    {"marks", KeyType::Text},
    {},
};

constexpr ResourceKey kTimerKeys[] = {
    {"interval", KeyType::Number},
    {"enabled", KeyType::Flag},
    {"slack", KeyType::Number},
    {},
};

constexpr ResourceKey kStripChartKeys[] = {
    {"traces", KeyType::Int},
    {"points", KeyType::Int},
    {"ymin", KeyType::Number},
    {"ymax", KeyType::Number},
    {"xlabel", KeyType::Text},
    {"ylabel", KeyType::Text},
    {},
};

constexpr ResourceKey kProgressKeys[] = {
    {"min", KeyType::Int},
    {"max", KeyType::Int},
    {"value", KeyType::Int},
    {"format", KeyType::Text},
    {},
};

constexpr ResourceKind kKinds[] = {
    {"numeric", true, kNumericKeys},   {"ring", true, kRingKeys},
    {"listbox", true, kListBoxKeys},   {"textring", true, kTextRingKeys},
    {"checkbox", true, kValueKeys},    {"switch", true, kSwitchKeys},
    {"toggle", true, kValueKeys},      {"button", true, kNoKeys},
    {"led", true, kLedKeys},           {"textmsg", true, kTextMsgKeys},
    {"string", true, kStringKeys},     {"textbox", true, kTextBoxKeys},
    {"timer", false, kTimerKeys},      {"frame", true, kNoKeys},
    {"picture", true, kNoKeys},        {"stripchart", true, kStripChartKeys},
    {"progress", true, kProgressKeys},
};

}  // namespace

std::span<const ResourceKind> ResourceKinds() {
    return kKinds;
}

const ResourceKind* FindResourceKind(std::string_view word) {
    for (const ResourceKind& k : kKinds)
        if (word == k.word) return &k;
    return nullptr;
}
