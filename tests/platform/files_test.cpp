// SPDX-License-Identifier: GPL-3.0-or-later
// Whole files: an atomic write replaces a file completely or leaves it as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "files.h"

namespace {

TEST(Files, AnAtomicWriteReplacesTheFileOrLeavesItAsItWas) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("zan-files-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "a.txt").string();
    std::string error, text;
    ASSERT_EQ(WriteFileAtomically(path, "first version, quite long\n", error), 0) << error;
    ASSERT_EQ(WriteFileAtomically(path, "second\n", error), 0) << error;
    ASSERT_EQ(ReadWholeFile(path, text, error), 0) << error;
    EXPECT_EQ(text, "second\n");

    // A folder that cannot be written: refused with a reason, the file untouched, no leftovers.
    std::filesystem::permissions(
        dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool root = geteuid() == 0;  // root writes anyway
    if (!root) {
        EXPECT_EQ(WriteFileAtomically(path, "third\n", error), -1);
        EXPECT_FALSE(error.empty());
    }
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    ASSERT_EQ(ReadWholeFile(path, text, error), 0);
    if (!root) {
        EXPECT_EQ(text, "second\n");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);

    EXPECT_EQ(WriteFileAtomically((dir / "missing" / "b.txt").string(), "x", error), -1);
    EXPECT_EQ(ReadWholeFile((dir / "missing.txt").string(), text, error), -1);
    EXPECT_EQ(ReadWholeFile(path, text, error, 3), -1);
    EXPECT_EQ(error, "the file is too large");
    std::filesystem::remove_all(dir);
}

}  // namespace
