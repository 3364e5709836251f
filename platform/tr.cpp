// SPDX-License-Identifier: GPL-3.0-or-later
// The user's language: choosing it, loading its catalogue, and answering Tr from it.
#include "tr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace {

struct Entry {
    std::string context;
    std::string source;
    std::string text;
};

// The catalogue's answers, each kept once by its context and text until the language changes,
// and found first by the address of the text asked for: a text is nearly always a literal,
// asked for again and again (a display on every poll), so after the first time an answer costs
// a lookup and a comparison, and nothing is allocated. The comparison catches an address that
// now holds another text (a buffer reused); the addresses are only a cache, emptied when they
// grow past a bound (a panel loaded again and again asks from new buffers each time).
struct Catalogue {
    std::mutex lock;
    Language language = Language::Source;
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    std::unordered_map<std::string, std::unique_ptr<Entry>> byText;
    std::unordered_map<const char*, const Entry*> byAddress;
};
constexpr size_t kMaxAddresses = 4096;

Catalogue& Cat() {
    static Catalogue c;
    return c;
}

// gettext's reading of a locale name: "de_DE.UTF-8@euro" speaks "de"; C and POSIX none.
std::string LanguageOfLocale(std::string_view locale) {
    const size_t end = locale.find_first_of("_.@");
    return std::string(locale.substr(0, end));
}

bool IsSourceLocale(std::string_view locale) {
    const std::string lang = LanguageOfLocale(locale);
    return lang == "C" || lang == "POSIX";
}

bool Catalogued(const std::string& lang, Language& out) {
    if (lang == "en")
        out = Language::English;
    else if (lang == "de")
        out = Language::German;
    else
        return false;
    return true;
}

const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

}  // namespace

const char* Tr(const char* context, const char* source) {
    Catalogue& c = Cat();
    std::lock_guard guard(c.lock);
    if (!c.own) return source;
    if (const auto at = c.byAddress.find(source); at != c.byAddress.end()) {
        const Entry& e = *at->second;
        if (e.source == source && e.context == context) return e.text.c_str();
    }
    std::string key = context;
    key += '\x04';
    key += source;
    std::unique_ptr<Entry>& e = c.byText[key];
    if (!e) {
        e = std::make_unique<Entry>();
        e->context = context;
        e->source = source;
        const QString t = c.own->translate(context, source);
        e->text = t.isEmpty() ? e->source : t.toStdString();
    }
    if (c.byAddress.size() >= kMaxAddresses) c.byAddress.clear();
    c.byAddress[source] = e.get();
    return e->text.c_str();
}

std::string TrArgs(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(format.size() + 32);
    for (size_t i = 0; i < format.size(); ++i) {
        const char ch = format[i];
        if (ch == '%' && i + 1 < format.size()) {
            const char next = format[i + 1];
            if (next == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (next >= '1' && next <= '9') {
                const size_t n = static_cast<size_t>(next - '1');
                if (n < args.size()) out += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        out += ch;
    }
    return out;
}

bool ParseLanguage(std::string_view word, Language& out) {
    if (word == "en")
        out = Language::English;
    else if (word == "de")
        out = Language::German;
    else if (word == "source")
        out = Language::Source;
    else
        return false;
    return true;
}

const char* LanguageName(Language language) {
    switch (language) {
        case Language::English:
            return "en";
        case Language::German:
            return "de";
        case Language::Source:
            break;
    }
    return "source";
}

Language LanguageFromEnvironment() {
    const char* locale = Env("LC_ALL");
    if (!locale) locale = Env("LC_MESSAGES");
    if (!locale) locale = Env("LANG");
    if (locale && IsSourceLocale(locale)) return Language::Source;
    Language out = Language::English;
    if (const char* list = Env("LANGUAGE")) {
        const std::string_view all(list);
        size_t start = 0;
        while (start <= all.size()) {
            size_t end = all.find(':', start);
            if (end == std::string_view::npos) end = all.size();
            const std::string_view one = all.substr(start, end - start);
            if (!one.empty() && IsSourceLocale(one)) return Language::Source;
            if (Catalogued(LanguageOfLocale(one), out)) return out;
            start = end + 1;
        }
    }
    if (!locale) return Language::Source;
    if (Catalogued(LanguageOfLocale(locale), out)) return out;
    return Language::English;
}

std::string TranslationPath(std::string_view file) {
    const QString name = QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
    // The program's folder; before the application object exists (--help is answered without
    // one), as the system tells it.
    QString exe;
    if (QCoreApplication::instance()) exe = QCoreApplication::applicationDirPath();
#ifdef Q_OS_LINUX
    else
        exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
#endif
    QStringList dirs;
    if (!exe.isEmpty()) {
        const QString build = QFileInfo(QStringLiteral(ZAN_BUILD_DIR)).canonicalFilePath();
        const QString here = QFileInfo(exe).canonicalFilePath();
        if (!build.isEmpty() && (here == build || here.startsWith(build + "/")))
            dirs << build + "/translations";
        dirs << QDir::cleanPath(exe + "/" + ZAN_TRANSLATIONS_FROM_BIN);
    } else {
        dirs << QStringLiteral(ZAN_BUILD_DIR "/translations");
    }
    for (const QString& d : dirs) {
        const QString p = QDir(d).filePath(name);
        if (QFileInfo::exists(p)) return p.toStdString();
    }
    return QDir(dirs.front()).filePath(name).toStdString();
}

int SetLanguage(Language language, std::string* error) {
    Catalogue& c = Cat();
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    bool failed = false;
    if (language != Language::Source) {
        const char* code = LanguageName(language);
        const std::string path = TranslationPath(std::string("zanr2q_") + code + ".qm");
        own = std::make_unique<QTranslator>();
        if (!own->load(QString::fromStdString(path))) {
            if (error) *error = path + ": the catalogue cannot be read";
            language = Language::Source;
            own.reset();
            failed = true;
        } else if (language == Language::German) {
            // Qt's own dialogs (Yes, No, Cancel, the file dialog) speak German too where Qt's
            // catalogue is installed; without it they keep Qt's English.
            qt = std::make_unique<QTranslator>();
            if (!qt->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                qt.reset();
        }
    }
    std::lock_guard guard(c.lock);
    // Installed in the application as well, for the texts of Qt's own classes of ours (tr()).
    if (QCoreApplication::instance()) {
        if (c.qt) QCoreApplication::removeTranslator(c.qt.get());
        if (c.own) QCoreApplication::removeTranslator(c.own.get());
    }
    c.byAddress.clear();
    c.byText.clear();
    c.own = std::move(own);
    c.qt = std::move(qt);
    if (QCoreApplication::instance()) {
        if (c.qt) QCoreApplication::installTranslator(c.qt.get());
        if (c.own) QCoreApplication::installTranslator(c.own.get());
    }
    c.language = language;
    return failed ? -1 : 0;
}

Language CurrentLanguage() {
    Catalogue& c = Cat();
    std::lock_guard guard(c.lock);
    return c.language;
}

bool TakeLanguageOption(int& argc, char** argv, Language& chosen, bool& given, std::string& error) {
    int out = 1;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        std::string_view word;
        if (arg == "--lang") {
            if (i + 1 >= argc) {
                error = Tr("platform", "--lang needs one of en, de, source");
                ok = false;
                continue;
            }
            word = argv[++i];
        } else if (arg.starts_with("--lang=")) {
            word = arg.substr(7);
        } else {
            argv[out++] = argv[i];
            continue;
        }
        if (!ParseLanguage(word, chosen)) {
            error = TrArgs(Tr("platform", "--lang %1: not one of en, de, source"), {word});
            ok = false;
            continue;
        }
        given = true;
    }
    argc = out;
    argv[argc] = nullptr;
    return ok;
}
