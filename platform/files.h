// SPDX-License-Identifier: GPL-3.0-or-later
// Files the program writes (the amplitude recording), and the folder they go to. Every
// operation reports its failure: a file that cannot be created or written is never taken for
// one that was.
//
// A file is an int handle (> 0). Writes are buffered; the buffer is handed to the system when
// its oldest byte is FileFlushIntervalUs old (checked at each write, on the layer's clock), when
// FlushTextFile is called and when the file is closed. So while a program writes, dying loses at
// most the last half second of it, and a file that was closed without error holds every byte.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum FileError : int {
    FileOk = 0,
    FileErrBadHandle = -1,  // no such open file
    FileErrOpen = -2,       // cannot be created (no such folder, no right, ...)
    FileErrWrite = -3,      // the system refused the bytes (disk full, ...)
};

inline constexpr std::int64_t FileFlushIntervalUs = 500000;

// Creates the file for writing in text mode; an existing file of that name is emptied.
// Returns a handle, or FileErrOpen with the reason in FileErrorText().
int OpenTextFile(std::string_view path);
// Writes count bytes. Returns 0, FileErrBadHandle, or FileErrWrite with the reason in
// FileErrorText(); after a write error the file stays open until it is closed.
int WriteTextFile(int handle, const char* bytes, int count);
// Hands what is buffered to the system. 0, FileErrBadHandle or FileErrWrite.
int FlushTextFile(int handle);
// Flushes and closes. The handle is gone whatever the result: 0, FileErrBadHandle, or
// FileErrWrite when buffered bytes could not be written.
int CloseTextFile(int handle);
// The reason of the last failure of the operations above, in the system's words.
std::string FileErrorText();
// Number of files open (tests).
int OpenTextFileCount();

// The program's working directory, as an absolute path.
std::string WorkingDirectory();
// Joins a folder and a file name; an empty folder is the working directory.
std::string PathInFolder(std::string_view folder, std::string_view name);

// Lets the user pick a folder, starting at `folder`. Returns 0 with the choice in folder, or -1
// when cancelled. While a responder is set (tests), it answers instead of a dialog: it gets the
// starting folder and returns 0 with its choice written into it, or -1.
int DirSelectPopup(std::string_view title, std::string& folder);
using DirSelectResponder = std::function<int(std::string& folder)>;
void SetDirSelectResponder(DirSelectResponder responder);

// Whole files. WriteFileAtomically writes `content` to a temporary file beside `path` and
// renames it into place, so a failure (disk full, no permission, the program ending) never
// leaves half a file. Returns 0, or -1 with `error` saying why; the file at `path` is then as it
// was.
int WriteFileAtomically(std::string_view path, std::string_view content, std::string& error);
// Reads a file whole. Returns 0, or -1 with `error` saying why. Files above `maxBytes` are
// refused.
int ReadWholeFile(std::string_view path, std::string& content, std::string& error,
                  long long maxBytes = 1 << 20);
