// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"
#include "tr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <cstdlib>

namespace {

std::string overridePath;

void DefaultProblemHandler(const std::string& text) {
    qWarning("%s", text.c_str());
}
SettingsProblemHandler problemHandler = DefaultProblemHandler;
std::string lastProblem;

// `what` says what is wrong with the file, %1 standing for its path.
void Report(const QString& path, const char* what, const std::string& detail = {}) {
    const std::string text = TrArgs(what, {path.toStdString(), detail});
    if (text == lastProblem) return;
    lastProblem = text;
    problemHandler(text);
}

// Whether the file may be read: absent (nothing set yet) or a readable file of sane size. A
// problem is reported.
bool Usable(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return true;
    if (!info.isFile()) {
        Report(path, Tr("platform",
                        "The settings file %1 is not a file and is not read. The "
                        "defaults are used."));
        return false;
    }
    if (info.size() > MaxSettingsFileBytes) {
        Report(path,
               Tr("platform",
                  "The settings file %1 is larger than %2 KiB and is not read. The "
                  "defaults are used."),
               std::to_string(MaxSettingsFileBytes / 1024));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Report(path,
               Tr("platform", "The settings file %1 cannot be read (%2). The defaults are used."),
               file.errorString().toStdString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        Report(path,
               Tr("platform", "The settings file %1 cannot be read (%2). The defaults are used."),
               file.errorString().toStdString());
        return false;
    }
    // A text file of settings holds no NUL byte; one that does is something else, or broken.
    if (bytes.contains('\0')) {
        Report(path, Tr("platform",
                        "The settings file %1 is damaged (it is not a text file) and "
                        "is not read. The defaults are used."));
        return false;
    }
    return true;
}

QString ToQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// QSettings keeps the keys of its "General" group at the top of the file; a section of that
// name is that group.
QString KeyPath(std::string_view section, std::string_view key) {
    if (section.empty() || section == "General") return ToQString(key);
    return ToQString(section) + QLatin1Char('/') + ToQString(key);
}

}  // namespace

std::string SettingsFilePath() {
    if (!overridePath.empty()) return overridePath;
#ifdef Q_OS_UNIX
    // An XDG_CONFIG_HOME that is not an absolute path is to be ignored.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/zanr2q/zanr2q.conf";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0')
        return std::string(home) + "/.config/zanr2q/zanr2q.conf";
#endif
    return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/zanr2q/zanr2q.conf"))
        .toStdString();
}

void SetSettingsFile(std::string_view path) {
    overridePath = std::string(path);
}

std::string GetSetting(std::string_view section, std::string_view key, std::string_view fallback) {
    const QString path = QString::fromStdString(SettingsFilePath());
    if (!Usable(path)) return std::string(fallback);
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        Report(path, Tr("platform",
                        "The settings file %1 is damaged and is not read. The defaults "
                        "are used."));
        return std::string(fallback);
    }
    const QVariant value = settings.value(KeyPath(section, key));
    if (!value.isValid()) return std::string(fallback);
    // An unquoted value with commas in it is read as a list; the value is the text as written
    // (without blanks after the commas).
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(',')).toStdString();
    return value.toString().toStdString();
}

int SetSetting(std::string_view section, std::string_view key, std::string_view value) {
    const QString path = QString::fromStdString(SettingsFilePath());
    if (!Usable(path)) return -1;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    // A damaged file is not written over: what the user had in it stays for them to mend.
    if (settings.status() != QSettings::NoError) {
        Report(path, Tr("platform",
                        "The settings file %1 is damaged and is not read. The defaults "
                        "are used."));
        return -1;
    }
    settings.setValue(KeyPath(section, key), ToQString(value));
    settings.sync();
    return settings.status() == QSettings::NoError ? 0 : -1;
}

void SetSettingsProblemHandler(SettingsProblemHandler handler) {
    problemHandler = handler ? handler : DefaultProblemHandler;
    lastProblem.clear();
}
