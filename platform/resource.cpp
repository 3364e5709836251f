#include "resource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cctype>

#include "ui.h"

namespace {

std::string gResourceDir;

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
        if (i >= line.size() || line[i] == '#') break;
        size_t start = i;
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
            if (word.empty()) {
                error = "unexpected character '" + std::string(1, line[i]) + "'";
                return false;
            }
            if (!keys.empty()) {
                error = "word '" + word + "' after key=value pairs";
                return false;
            }
            words.push_back(std::move(word));
        }
    }
    return true;
}

bool ParseId(const std::vector<std::pair<std::string, std::string>>& keys, int& id) {
    const std::string* v = FindKey(keys, "id");
    if (!v) return false;
    try {
        size_t used = 0;
        long n = std::stol(*v, &used, 0);
        if (used != v->size() || n <= 0 || n > 1000000) return false;
        id = static_cast<int>(n);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

const std::string* ResourceControl::Find(std::string_view key) const {
    return FindKey(keys, key);
}
const std::string* ResourcePanel::Find(std::string_view key) const {
    return FindKey(keys, key);
}

const ResourcePanel* ResourceFile::FindPanel(int id) const {
    for (const auto& p : panels) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

int ParseResourceText(std::string_view text, ResourceFile& out, std::string& error) {
    out.panels.clear();
    ResourcePanel* current = nullptr;
    int lineNo = 0;
    size_t pos = 0;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(lineNo) + ": " + what;
        return UiErrSyntax;
    };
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
            if (current) return fail("panel '" + words[1] + "' inside another panel");
            if (out.FindPanel(id)) return fail("panel id " + std::to_string(id) + " used twice");
            out.panels.push_back(ResourcePanel{words[1], id, lineNo, std::move(keys), {}});
            current = &out.panels.back();
            continue;
        }
        if (!current) return fail("control '" + words[1] + "' outside a panel");
        for (const auto& c : current->controls) {
            if (c.id == id) return fail("control id " + std::to_string(id) + " used twice");
            if (c.name == words[1]) return fail("control name '" + words[1] + "' used twice");
        }
        if (id == current->id) return fail("control id equals its panel's id");
        current->controls.push_back(
            ResourceControl{words[0], words[1], id, lineNo, std::move(keys)});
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

void SetResourceDir(std::string_view dir) {
    gResourceDir = std::string(dir);
}

std::string ResourcePath(std::string_view file) {
    QString name = QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
    if (name.contains('/') || QFileInfo(name).isAbsolute()) return std::string(file);
    QStringList dirs;
    if (!gResourceDir.empty()) dirs << QString::fromStdString(gResourceDir);
    if (QCoreApplication::instance()) {
        QString exe = QCoreApplication::applicationDirPath();
        dirs << exe + "/resources" << exe + "/../share/zanr2q/resources";
    }
#ifdef ZAN_RESOURCE_DIR
    dirs << QStringLiteral(ZAN_RESOURCE_DIR);
#endif
    for (const QString& d : dirs) {
        QString p = QDir(d).filePath(name);
        if (QFileInfo::exists(p)) return p.toStdString();
    }
    return dirs.isEmpty() ? std::string(file) : QDir(dirs.front()).filePath(name).toStdString();
}
