// SPDX-License-Identifier: GPL-3.0-or-later
// The private runtime folder Qt asks the environment for. A session started over ssh or from a
// plain shell has none, and Qt would warn about it at every start; the program then makes its
// own, as a desktop session would give it: a folder of the user's alone.
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "ui_internal.h"

namespace {

// A folder that is ours alone: a real folder (no link), owned by us, with no rights for others.
bool Private(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
           (st.st_mode & 0777) == 0700;
}

}  // namespace

void ui::EnsureRuntimeFolder() {
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    if (given && *given) return;
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = tmp && *tmp ? tmp : "/tmp";
    // The same folder on every start of the same user, so starts leave nothing behind; one that
    // someone else made or opened to others is not taken, and a fresh one is made instead.
    std::string path = base + "/zanr2q-runtime-" + std::to_string(geteuid());
    if (mkdir(path.c_str(), 0700) != 0 && !Private(path)) {
        std::string unique = base + "/zanr2q-runtime-XXXXXX";
        if (!mkdtemp(unique.data())) return;  // Qt then says what it misses
        path = unique;
    }
    if (!Private(path)) return;
    setenv("XDG_RUNTIME_DIR", path.c_str(), 1);
}
#endif
