#include "files.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace {

QString Path(std::string_view path) {
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

}  // namespace

int WriteFileAtomically(std::string_view path, std::string_view content, std::string& error) {
    QSaveFile file(Path(path));
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString().toStdString();
        return -1;
    }
    const auto size = static_cast<qint64>(content.size());
    if (file.write(content.data(), size) != size) {
        error = file.errorString().toStdString();
        file.cancelWriting();
        return -1;
    }
    if (!file.commit()) {
        error = file.errorString().toStdString();
        return -1;
    }
    return 0;
}

int ReadWholeFile(std::string_view path, std::string& content, std::string& error,
                  long long maxBytes) {
    QFile file(Path(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString().toStdString();
        return -1;
    }
    if (file.size() > maxBytes) {
        error = "the file is too large";
        return -1;
    }
    const QByteArray bytes = file.readAll();
    content.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return 0;
}
