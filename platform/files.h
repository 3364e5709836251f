// Whole text files: read one, or write one so that it is either all there or not changed.
#pragma once

#include <string>
#include <string_view>

// Writes `content` to a temporary file beside `path` and renames it into place, so a failure
// (disk full, no permission, the program ending) never leaves half a file. Returns 0, or -1
// with `error` saying why; the file at `path` is then as it was.
int WriteFileAtomically(std::string_view path, std::string_view content, std::string& error);
// Reads a file whole. Returns 0, or -1 with `error` saying why. Files above `maxBytes` are
// refused.
int ReadWholeFile(std::string_view path, std::string& content, std::string& error,
                  long long maxBytes = 1 << 20);
