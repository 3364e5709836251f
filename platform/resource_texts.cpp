// SPDX-License-Identifier: GPL-3.0-or-later
// The user's texts of a panel resource file: listed for the catalogues (zan-uir-ids --texts
// writes them for lupdate) and translated as the file is loaded.
#include <algorithm>
#include <cctype>
#include <string_view>

#include "resource.h"
#include "tr.h"

namespace {

// The keys whose values a user reads, by kind ("" for every kind and the panel line).
struct TextKey {
    std::string_view kind;
    std::string_view key;
};
// A key without a row here is neither listed nor translated: a ring's items are, a textring's
// items and a string's value are not.
constexpr TextKey kTextKeys[] = {
    {"", "title"},
    {"", "label"},
    {"", "access"},
    {"", "tooltip"},
    {"ring", "items"},
    {"listbox", "items"},
    {"textmsg", "value"},
    {"switch", "on"},
    {"switch", "off"},
    {"stripchart", "xlabel"},
    {"stripchart", "ylabel"},
    {"progress", "format"},
};

// The panel line passes "" as its kind and so matches only the rows for every kind.
bool IsTextKey(std::string_view kind, std::string_view key) {
    return std::any_of(std::begin(kTextKeys), std::end(kTextKeys), [&](const TextKey& k) {
        return k.key == key && (k.kind.empty() || k.kind == kind);
    });
}

// A byte of 0x80 or more counts as a letter, since isalpha may not know the parts of a UTF-8
// character. "9600" has no letter; a word in Cyrillic has.
bool HasLetter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char ch) {
        return std::isalpha(static_cast<unsigned char>(ch)) ||
               (static_cast<unsigned char>(ch) & 0x80);
    });
}

// An items value split into its labels and values; a label without ":value" takes its index.
struct Item {
    std::string label;
    std::string value;
};
// "Off:0|On:1|Auto" gives Off/0, On/1 and Auto/2, the last from its position counted from 0. An
// empty text gives no items, but a bar at the end gives a last item with an empty label.
std::vector<Item> SplitItems(const std::string& items) {
    std::vector<Item> out;
    if (items.empty()) return out;
    size_t start = 0;
    while (start <= items.size()) {
        size_t end = items.find('|', start);
        if (end == std::string::npos) end = items.size();
        const std::string part = items.substr(start, end - start);
        const size_t colon = part.rfind(':');
        Item item{part, std::to_string(out.size())};
        // If no whole number follows the last colon, the colon belongs to the label and the item
        // keeps its index as value.
        if (colon != std::string::npos && ParseResourceInt(part.substr(colon + 1), nullptr)) {
            item.label = part.substr(0, colon);
            item.value = part.substr(colon + 1);
        }
        out.push_back(std::move(item));
        start = end + 1;
    }
    return out;
}

// Keys is deduced as const or not, so one loop serves both the listing, which only reads, and the
// translation, which writes through value.
template <typename Keys, typename Fn>
void ForEachText(const std::string& kind, Keys& keys, Fn&& fn) {
    for (auto& [key, value] : keys)
        if (IsTextKey(kind, key)) fn(key, value);
}

}  // namespace

// Texts come in file order, each panel's own before those of its controls, and repeated texts are
// kept.
std::vector<ResourceText> ResourceTexts(const ResourceFile& file) {
    std::vector<ResourceText> out;
    auto add = [&](const std::string& context, const std::string& key, const std::string& value) {
        if (key != "items") {
            if (HasLetter(value)) out.push_back({context, value});
            return;
        }
        for (Item& item : SplitItems(value)) {
            if (!HasLetter(item.label)) continue;
            out.push_back({context, std::move(item.label)});
        }
    };
    for (const ResourcePanel& p : file.panels) {
        ForEachText("", p.keys,
                    [&](const std::string& k, const std::string& v) { add(p.name, k, v); });
        for (const ResourceControl& c : p.controls)
            ForEachText(c.kind, c.keys,
                        [&](const std::string& k, const std::string& v) { add(p.name, k, v); });
    }
    return out;
}

// Overwrites the texts, so a second call on the same panel would hand Tr the translations instead
// of the source texts. Start from a fresh copy of the parsed panel.
void TranslateResourcePanel(ResourcePanel& p) {
    auto translate = [](const std::string& context, const std::string& key, std::string& value) {
        if (key != "items") {
            if (HasLetter(value)) value = Tr(context.c_str(), value.c_str());
            return;
        }
        std::string joined;
        for (const Item& item : SplitItems(value)) {
            // Every item adds at least a ':', so joined is empty only before the first item, even
            // if that one has an empty label.
            if (!joined.empty()) joined += '|';
            joined += HasLetter(item.label) ? Tr(context.c_str(), item.label.c_str()) : item.label;
            // The value is always written out: "Off|On" becomes "Off:0|On:1" with translated
            // labels. A colon in a translation does no harm, because the last colon is the one
            // that counts.
            joined += ':';
            joined += item.value;
        }
        value = joined;
    };
    ForEachText("", p.keys, [&](const std::string& k, std::string& v) { translate(p.name, k, v); });
    for (ResourceControl& c : p.controls)
        ForEachText(c.kind, c.keys,
                    [&](const std::string& k, std::string& v) { translate(p.name, k, v); });
}
