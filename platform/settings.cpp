#include "settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <cstdlib>

namespace {

std::string overridePath;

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
    const QSettings settings(QString::fromStdString(SettingsFilePath()), QSettings::IniFormat);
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
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(KeyPath(section, key), ToQString(value));
    settings.sync();
    return settings.status() == QSettings::NoError ? 0 : -1;
}
