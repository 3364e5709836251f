// SPDX-License-Identifier: GPL-3.0-or-later
#include "files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>
#include <vector>

#include "clock.h"
#include "tr.h"
#include "ui_backend.h"

namespace {

// Keeps the text files being written in a table indexed by handle, and offers whole-file reading
// and writing and folder choice beside it. A handle goes from OpenTextFile through the writes to
// CloseTextFile, which empties its slot for a later open. F turns a handle into its entry or null,
// and Fail stores the reason that FileErrorText returns. The whole-file functions use no handle
// and report through their own error argument.
struct OpenFile {
    std::unique_ptr<QFile> file;
    std::int64_t oldestUnflushedUs = -1;  // when the oldest byte not yet flushed was written
};

std::vector<OpenFile> gFiles(1);  // handle 0 is never used
std::string gError;
DirSelectResponder gDirResponder;

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

OpenFile* F(int handle) {
    if (handle <= 0 || handle >= static_cast<int>(gFiles.size())) return nullptr;
    OpenFile& f = gFiles[handle];
    return f.file ? &f : nullptr;
}

int Fail(int code, const QFile& file) {
    gError = file.errorString().toStdString();
    return code;
}

int Flush(OpenFile& f) {
    // Cleared even if the flush fails, so the next write starts a new interval instead of flushing
    // again at once.
    f.oldestUnflushedUs = -1;
    if (!f.file->flush()) return Fail(FileErrWrite, *f.file);
    return FileOk;
}

}  // namespace

int OpenTextFile(std::string_view path) {
    auto file = std::make_unique<QFile>(Q(path));
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return Fail(FileErrOpen, *file);
    // The first empty slot is taken, so a closed file's handle can come back for another file.
    for (size_t i = 1; i < gFiles.size(); ++i) {
        if (!gFiles[i].file) {
            gFiles[i] = OpenFile{std::move(file), -1};
            return static_cast<int>(i);
        }
    }
    gFiles.push_back(OpenFile{std::move(file), -1});
    return static_cast<int>(gFiles.size() - 1);
}

int WriteTextFile(int handle, const char* bytes, int count) {
    OpenFile* f = F(handle);
    if (!f || count < 0) return FileErrBadHandle;
    if (count == 0) return FileOk;
    if (f->file->write(bytes, count) != count) return Fail(FileErrWrite, *f->file);
    const std::int64_t now = ClockNowUs();
    // Only the first write after a flush sets the time. With writes at 0, 300 and 500 ms, the
    // third finds the oldest byte 500 ms old and flushes.
    if (f->oldestUnflushedUs < 0) f->oldestUnflushedUs = now;
    if (now - f->oldestUnflushedUs >= FileFlushIntervalUs) return Flush(*f);
    return FileOk;
}

int FlushTextFile(int handle) {
    OpenFile* f = F(handle);
    if (!f) return FileErrBadHandle;
    return Flush(*f);
}

int CloseTextFile(int handle) {
    OpenFile* f = F(handle);
    if (!f) return FileErrBadHandle;
    // Flushing before the close catches a write error while its reason can still be read. The
    // first failure is kept, and the slot is emptied in either case.
    int r = Flush(*f);
    f->file->close();
    if (r == FileOk && f->file->error() != QFileDevice::NoError) r = Fail(FileErrWrite, *f->file);
    f->file.reset();
    return r;
}

std::string FileErrorText() {
    return gError;
}

int OpenTextFileCount() {
    int n = 0;
    for (const OpenFile& f : gFiles)
        if (f.file) ++n;
    return n;
}

std::string WorkingDirectory() {
    return QDir::currentPath().toStdString();
}

std::string PathInFolder(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    return QDir(Q(folder)).filePath(Q(name)).toStdString();
}

int DirSelectPopup(std::string_view title, std::string& folder) {
    if (gDirResponder) return gDirResponder(folder) == 0 ? 0 : -1;
    return AskForFolder(title, folder);
}

void SetDirSelectResponder(DirSelectResponder responder) {
    gDirResponder = std::move(responder);
}

int WriteFileAtomically(std::string_view path, std::string_view content, std::string& error) {
    QSaveFile file(Q(path));
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString().toStdString();
        return -1;
    }
    const auto size = static_cast<qint64>(content.size());
    // A short write counts as failure; cancelWriting then drops the temporary file and leaves the
    // one at path untouched.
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
    QFile file(Q(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString().toStdString();
        return -1;
    }
    // The size is checked before reading, so an oversized file never fills memory. A file of
    // exactly maxBytes is accepted.
    if (file.size() > maxBytes) {
        error = Tr("platform", "the file is too large");
        return -1;
    }
    const QByteArray bytes = file.readAll();
    content.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return 0;
}
