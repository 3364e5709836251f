// SPDX-License-Identifier: GPL-3.0-or-later
#include "resource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cctype>
#include <charconv>
#include <cmath>

#include "ui.h"
#include "ui_backend.h"

namespace {

// Empty means no folder has been set; ResourcePath then leaves it out of the search, otherwise it
// looks there first.
std::string gResourceDir;

// Returns the first match as a pointer into the vector, good until the vector changes, or null. A
// repeated key is no concern after CheckKeys, which refuses it.
const std::string* FindKey(const std::vector<std::pair<std::string, std::string>>& keys,
                           std::string_view key) {
    for (const auto& [k, v] : keys) {
        if (k == key) return &v;
    }
    return nullptr;
}

// Splits one statement into words; key=value pairs keep their value unquoted.
bool Tokenise(std::string_view line, std::vector<std::string>& words,
              std::vector<std::pair<std::string, std::string>>& keys, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // A '#' starts a comment only where a new word could begin. In color=#FF0000 it belongs to
        // the value, which is read further down and never passes this test.
        if (i >= line.size() || line[i] == '#') break;
        size_t start = i;
        // The word ends at a blank, '=' or a quote. It stays empty when the statement has '=' or a
        // quote right here, and the two tests for an empty word below tell these apart.
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) &&
               line[i] != '=' && line[i] != '"')
            ++i;
        std::string word(line.substr(start, i - start));
        if (i < line.size() && line[i] == '=') {
            ++i;
            std::string value;
            if (i < line.size() && line[i] == '"') {
                ++i;
                bool closed = false;
                while (i < line.size()) {
                    char c = line[i++];
                    if (c == '"') {
                        closed = true;
                        break;
                    }
                    // A backslash takes the next character with it, so \" does not close the
                    // value; apart from \n and \t the character stands for itself. A backslash
                    // that ends the line has nothing to take, is kept, and the value then fails as
                    // unterminated.
                    if (c == '\\' && i < line.size()) {
                        char e = line[i++];
                        value += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                    } else {
                        value += c;
                    }
                }
                if (!closed) {
                    error = "unterminated quoted value of '" + word + "'";
                    return false;
                }
            } else {
                // An unquoted value runs to the next blank, so it may hold '=', '#' or quotes, and
                // it may be empty, as in label= followed by a space.
                size_t vs = i;
                while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
                value = std::string(line.substr(vs, i - vs));
            }
            if (word.empty()) {
                error = "a value without a key";
                return false;
            }
            keys.emplace_back(std::move(word), std::move(value));
        } else {
            // The scan stopped at once on a character that is neither blank nor '=', so line[i] is
            // within the line and is a quote without a key before it.
            if (word.empty()) {
                error = "unexpected character '" + std::string(1, line[i]) + "'";
                return false;
            }
            // Words come first, so the parser can take words[0] as the kind and words[1] as the
            // name wherever the keys stand.
            if (!keys.empty()) {
                error = "word '" + word + "' after key=value pairs";
                return false;
            }
            words.push_back(std::move(word));
        }
    }
    return true;
}

// Accepts 1 to 1000000, in decimal or hex (0x10 is 16), and leaves id alone on failure. It runs
// before CheckKeys and so reads the first of two ids; CheckKeys then refuses the second.
bool ParseId(const std::vector<std::pair<std::string, std::string>>& keys, int& id) {
    const std::string* v = FindKey(keys, "id");
    int n = 0;
    if (!v || !ParseResourceInt(*v, &n) || n <= 0 || n > 1000000) return false;
    id = n;
    return true;
}

// The keys every control with a widget takes, and those of a kind without one.
constexpr ResourceKey kWidgetKeys[] = {
    {"x", KeyType::Int},        {"y", KeyType::Int},
    {"width", KeyType::Int},    {"height", KeyType::Int},
    {"label", KeyType::Text},   {"labelpos", KeyType::Word, "top|left|right|none"},
    {"access", KeyType::Text},  {"callback", KeyType::Text},
    {"dimmed", KeyType::Flag},  {"visible", KeyType::Flag},
    {"tooltip", KeyType::Text}, {},
};

constexpr ResourceKey kNoWidgetKeys[] = {
    {"access", KeyType::Text},
    {"callback", KeyType::Text},
    {},
};

// Passed to CheckKeys as the statement's own keys, with no common table. id is not listed because
// CheckKeys skips it.
constexpr ResourceKey kPanelKeys[] = {
    {"title", KeyType::Text}, {"width", KeyType::Int},
    {"height", KeyType::Int}, {"x", KeyType::Int},
    {"y", KeyType::Int},      {"callback", KeyType::Text},
    {"grow", KeyType::Text},  {},
};

// Stops at the entry with a null name, so each table must end with {} or the walk runs past its
// end. A null table counts as empty, which the panel line relies on.
const ResourceKey* FindIn(const ResourceKey* keys, std::string_view name) {
    for (; keys && keys->name; ++keys)
        if (name == keys->name) return keys;
    return nullptr;
}

// Compares whole words, one choice at a time. For "left" in "top|left|right|none", "top" differs,
// "top|" is cut off, and "left" matches; "lef" would match nothing. Without a further bar,
// substr(0, npos) gives the last choice.
bool IsWord(std::string_view value, std::string_view words) {
    while (true) {
        size_t bar = words.find('|');
        if (words.substr(0, bar) == value) return true;
        if (bar == std::string_view::npos) return false;
        words.remove_prefix(bar + 1);
    }
}

// Checks one value against its key's type. Returns false with what is wrong.
bool CheckValue(const ResourceKey& key, const std::string& value, std::string& error) {
    // Always returns false, so that "check || wants(...)" yields the result of the check and
    // writes the error only when the check fails.
    auto wants = [&](const char* what) {
        error = "'" + std::string(key.name) + "' wants " + what + ", not '" + value + "'";
        return false;
    };
    switch (key.type) {
        case KeyType::Int:
            return ParseResourceInt(value, nullptr) || wants("a whole number");
        case KeyType::Number:
            return ParseResourceNumber(value, nullptr) || wants("a number");
        case KeyType::Flag:
            return value == "0" || value == "1" || wants("0 or 1");
        case KeyType::Color:
            return IsResourceColor(value) || wants("a colour #RRGGBB");
        case KeyType::Word:
            return IsWord(value, key.words) || wants(("one of " + std::string(key.words)).c_str());
        case KeyType::Items: {
            std::string_view rest = value;
            while (!rest.empty()) {
                size_t bar = rest.find('|');
                std::string_view item = rest.substr(0, bar);
                // Only the last colon separates a value: "12:30:5" has the label "12:30" and the
                // value 5. An item without a colon passes, while "A:" fails because its number is
                // empty.
                size_t colon = item.rfind(':');
                if (colon != std::string_view::npos &&
                    !ParseResourceInt(item.substr(colon + 1), nullptr)) {
                    error = "'" + std::string(key.name) + "': item '" + std::string(item) +
                            "' wants a whole number after its last ':'";
                    return false;
                }
                if (bar == std::string_view::npos) break;
                rest.remove_prefix(bar + 1);
            }
            return true;
        }
        case KeyType::Text:
            return true;
    }
    return true;
}

// Checks a statement's keys: each known to it, given once, its value of the key's type.
bool CheckKeys(const std::vector<std::pair<std::string, std::string>>& keys,
               const ResourceKey* common, const ResourceKey* own, const std::string& what,
               std::string& error) {
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto& [name, value] = keys[i];
        // Compares with the earlier keys only, so the error falls on the second of a pair. It
        // comes before the skip of id, so that a repeated id is caught too.
        for (size_t j = 0; j < i; ++j) {
            if (keys[j].first == name) {
                error = what + ": key '" + name + "' given twice";
                return false;
            }
        }
        // ParseId has already checked the value, and no key table lists id.
        if (name == "id") continue;
        const ResourceKey* key = FindIn(own, name);
        if (!key) key = FindIn(common, name);
        if (!key) {
            error = what + " takes no key '" + name + "'";
            return false;
        }
        if (!CheckValue(*key, value, error)) {
            error = what + ": " + error;
            return false;
        }
    }
    return true;
}

}  // namespace

bool ParseResourceInt(std::string_view text, int* out) {
    std::string_view t = text;
    bool negative = false;
    // The sign is taken off by hand because from_chars accepts no '+' and no 0x prefix, and the
    // prefix can only be recognised once the sign is gone.
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    int base = 10;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        t.remove_prefix(2);
    }
    // from_chars would accept a minus sign of its own, letting "--5" through as 5. Demanding a
    // digit first prevents that; a letter in a decimal number passes here but fails in from_chars.
    if (t.empty() || !std::isxdigit(static_cast<unsigned char>(t[0]))) return false;
    long long n = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n, base);
    // The whole text must be used up: "12O" stops at the letter and is refused, as is "0x", which
    // is too short for the hex prefix and stops at the x. Overflow of long long shows in ec.
    if (ec != std::errc() || end != t.data() + t.size()) return false;
    if (negative) n = -n;
    // Tested after the sign is applied, so -2147483648 passes and 2147483648 does not. Hex gets no
    // wrap-around either: 0xFFFFFFFF is refused.
    if (n < -2147483648LL || n > 2147483647LL) return false;
    if (out) *out = static_cast<int>(n);
    return true;
}

bool ParseResourceNumber(std::string_view text, double* out) {
    int whole = 0;
    // Whole numbers go first, which is how hex gets in. One too large for an int, such as
    // 3000000000, fails here and is read as a double below.
    if (ParseResourceInt(text, &whole)) {
        if (out) *out = whole;
        return true;
    }
    std::string_view t = text;
    if (!t.empty() && t[0] == '+') t.remove_prefix(1);
    // Digits, a point and an exponent only: no "inf", "nan" or hex fractions.
    if (t.empty() || t.find_first_not_of("0123456789.eE+-") != std::string_view::npos) return false;
    double x = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), x);
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(x)) return false;
    if (out) *out = x;
    return true;
}

bool IsResourceColor(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return false;
    for (char c : text.substr(1))
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

const std::string* ResourceControl::Find(std::string_view key) const {
    return FindKey(keys, key);
}
const std::string* ResourcePanel::Find(std::string_view key) const {
    return FindKey(keys, key);
}

// The pointer goes into panels and is good only until that vector changes. The parser uses this
// lookup too, to refuse a second panel with the same id.
const ResourcePanel* ResourceFile::FindPanel(int id) const {
    for (const auto& p : panels) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

// Goes through the text line by line, with current pointing at the open panel or null between
// panels. The result is cleared first and filled as lines are accepted, so after an error it still
// holds what came before the fault; use it only on UiOk.
int ParseResourceText(std::string_view text, ResourceFile& out, std::string& error) {
    out.panels.clear();
    ResourcePanel* current = nullptr;
    int lineNo = 0;
    size_t pos = 0;
    // Callers pass error itself as what. The new text is built completely before it is assigned,
    // so the old message is not lost.
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNo) + ": " + what;
        return UiErrSyntax;
    };
    // With <=, a last line without a line break is read too. "a\n" gives the line "a" and then an
    // empty one, which is skipped; pos then lies past the end and the loop stops.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos = end + 1;
        ++lineNo;
        std::vector<std::string> words;
        std::vector<std::pair<std::string, std::string>> keys;
        if (!Tokenise(line, words, keys, error)) return fail(error);
        if (words.empty() && keys.empty()) continue;
        if (words.empty()) return fail("a statement must start with a kind");
        if (words[0] == "end") {
            if (!current) return fail("'end' outside a panel");
            current = nullptr;
            continue;
        }
        if (words.size() != 2) return fail("expected: KIND NAME key=value ...");
        int id = 0;
        if (!ParseId(keys, id)) return fail("missing or bad id of '" + words[1] + "'");
        if (words[0] == "panel") {
            if (!CheckKeys(keys, nullptr, kPanelKeys, "panel " + words[1], error))
                return fail(error);
            if (current) return fail("panel '" + words[1] + "' inside another panel");
            if (out.FindPanel(id)) return fail("panel id " + std::to_string(id) + " used twice");
            out.panels.push_back(ResourcePanel{words[1], id, lineNo, std::move(keys), {}});
            // The pointer stays valid because a panel is added only while none is open. Allowing
            // nested panels would let push_back move the vector under it.
            current = &out.panels.back();
            continue;
        }
        if (!current) return fail("control '" + words[1] + "' outside a panel");
        const ResourceKind* kind = FindResourceKind(words[0]);
        ResourceKeysCheck checkKeys = nullptr;
        // Being in the kind table is not enough: BuildsResourceKind must accept the word as well.
        // It may also set checkKeys, which is called below only if it is no longer null.
        if (!kind || !BuildsResourceKind(words[0], checkKeys))
            return fail("unknown control kind '" + words[0] + "'");
        const std::string what = words[0] + " " + words[1];
        const ResourceKey* common = kind->hasWidget ? kWidgetKeys : kNoWidgetKeys;
        if (!CheckKeys(keys, common, kind->keys, what, error)) return fail(error);
        // Only this panel's controls are compared, so another panel may use the same ids and
        // names.
        for (const auto& c : current->controls) {
            if (c.id == id) return fail("control id " + std::to_string(id) + " used twice");
            if (c.name == words[1]) return fail("control name '" + words[1] + "' used twice");
        }
        if (id == current->id) return fail("control id equals its panel's id");
        current->controls.push_back(
            ResourceControl{words[0], words[1], id, lineNo, std::move(keys)});
        // Runs last, on the stored control, when its keys are known to be single and of the right
        // type.
        if (checkKeys && !checkKeys(current->controls.back(), error))
            return fail(what + ": " + error);
    }
    if (current) {
        error = "panel '" + current->name + "' has no 'end'";
        return UiErrSyntax;
    }
    return UiOk;
}

int ParseResourceFile(std::string_view path, ResourceFile& out, std::string& error) {
    QFile f(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    if (!f.open(QIODevice::ReadOnly)) {
        error = std::string(path) + ": cannot be read";
        return UiErrFile;
    }
    QByteArray bytes = f.readAll();
    int r = ParseResourceText(
        std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), out, error);
    if (r != UiOk) error = std::string(path) + ": " + error;
    return r;
}

// An empty dir brings back the default search.
void SetResourceDir(std::string_view dir) {
    gResourceDir = std::string(dir);
}

std::string ResourcePath(std::string_view file) {
    QString name = QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
    // Anything with a slash counts as a path and is returned unchanged, even a relative one.
    if (name.contains('/') || QFileInfo(name).isAbsolute()) return std::string(file);
    QStringList dirs;
    if (!gResourceDir.empty()) dirs << QString::fromStdString(gResourceDir);
    // Stays true without a QCoreApplication, when the program's folder cannot be asked for, so the
    // source folder is still searched then.
    [[maybe_unused]] bool inBuildTree = true;
    if (QCoreApplication::instance()) {
        QString exe = QCoreApplication::applicationDirPath();
        dirs << exe + "/resources" << QDir::cleanPath(exe + "/" + ZAN_RESOURCES_FROM_BIN);
        const QString build = QFileInfo(QStringLiteral(ZAN_BUILD_DIR)).canonicalFilePath();
        const QString here = QFileInfo(exe).canonicalFilePath();
        // canonicalFilePath is empty for a folder that does not exist, so without the build folder
        // this is false. The added "/" keeps /src/build2 from counting as inside /src/build.
        inBuildTree = !build.isEmpty() && (here == build || here.startsWith(build + "/"));
    }
#ifdef ZAN_RESOURCE_DIR
    // The source tree's files serve the programs of the build tree only: an installed program
    // reads its own copies, and a missing one is missing, not read from a source tree.
    if (inBuildTree) dirs << QStringLiteral(ZAN_RESOURCE_DIR);
#endif
    for (const QString& d : dirs) {
        QString p = QDir(d).filePath(name);
        if (QFileInfo::exists(p)) return p.toStdString();
    }
    // Nothing was found: the name in the first folder searched is returned, so the caller's error
    // on opening it shows a full path.
    return dirs.isEmpty() ? std::string(file) : QDir(dirs.front()).filePath(name).toStdString();
}
