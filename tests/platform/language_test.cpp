// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's language as the environment gives it: which variable wins, which values keep the
// source texts, and what a language without a catalogue gets. Each case sets the variables it
// names, clears the others, and puts the environment back as it was.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "tr.h"

namespace {

constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

struct Environment {
    const char* language = nullptr;
    const char* lcAll = nullptr;
    const char* lcMessages = nullptr;
    const char* lang = nullptr;
};

struct Case {
    const char* what;
    Environment env;
    Language expected;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

class LanguageFromEnvironmentTest : public testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        for (int i = 0; i < 4; ++i)
            if (const char* v = std::getenv(kVariables[i])) saved_[i] = v;
    }

    void TearDown() override {
        for (int i = 0; i < 4; ++i) {
            if (saved_[i])
                setenv(kVariables[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kVariables[i]);
        }
    }

    static void Set(const Environment& env) {
        const char* values[] = {env.language, env.lcAll, env.lcMessages, env.lang};
        for (int i = 0; i < 4; ++i) {
            if (values[i])
                setenv(kVariables[i], values[i], 1);
            else
                unsetenv(kVariables[i]);
        }
    }

    std::optional<std::string> saved_[4];
};

TEST_P(LanguageFromEnvironmentTest, ChoosesAsGettextReadsTheEnvironment) {
    Set(GetParam().env);
    EXPECT_EQ(LanguageName(LanguageFromEnvironment()), LanguageName(GetParam().expected))
        << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageFromEnvironmentTest,
    testing::Values(
        Case{"nothing set", {}, Language::Source},
        Case{"a German desktop", {.lang = "de_DE.UTF-8"}, Language::German},
        Case{"an English desktop", {.lang = "en_GB.UTF-8"}, Language::English},
        Case{"a locale name with a modifier", {.lang = "de_AT.ISO-8859-15@euro"}, Language::German},
        Case{"a language without a catalogue", {.lang = "fr_FR.UTF-8"}, Language::English},
        Case{"LANGUAGE's list before the locale",
             {.language = "de", .lang = "en_US.UTF-8"},
             Language::German},
        Case{"LANGUAGE's unknown entries passed over",
             {.language = "fr:de", .lang = "en_US.UTF-8"},
             Language::German},
        Case{"LANGUAGE's empty entries passed over",
             {.language = ":fr_CA::en_GB:de", .lang = "de_DE.UTF-8"},
             Language::English},
        Case{"LANGUAGE with no catalogue at all: the locale's",
             {.language = "fr:it", .lang = "de_DE.UTF-8"},
             Language::German},
        Case{"LC_ALL over LANG", {.lcAll = "de_DE.UTF-8", .lang = "en_US.UTF-8"}, Language::German},
        Case{"LC_ALL over LC_MESSAGES",
             {.lcAll = "en_US.UTF-8", .lcMessages = "de_DE.UTF-8"},
             Language::English},
        Case{"LC_MESSAGES over LANG",
             {.lcMessages = "de_DE.UTF-8", .lang = "en_US.UTF-8"},
             Language::German},
        Case{"an empty LC_ALL is not set", {.lcAll = "", .lang = "de_DE.UTF-8"}, Language::German},
        Case{"an empty LANGUAGE is not set",
             {.language = "", .lang = "de_DE.UTF-8"},
             Language::German},
        Case{"LANG=C", {.lang = "C"}, Language::Source},
        Case{"LANG=POSIX", {.lang = "POSIX"}, Language::Source},
        Case{"LANG=C.UTF-8", {.lang = "C.UTF-8"}, Language::Source},
        Case{"the C locale whatever LANGUAGE says",
             {.language = "de", .lang = "C"},
             Language::Source},
        Case{
            "LC_ALL=C over a German LANG", {.lcAll = "C", .lang = "de_DE.UTF-8"}, Language::Source},
        Case{
            "a German LC_ALL over LANG=C", {.lcAll = "de_DE.UTF-8", .lang = "C"}, Language::German},
        Case{"an empty LC_ALL leaves LANG=C",
             {.language = "de", .lcAll = "", .lang = "C.UTF-8"},
             Language::Source}),
    [](const testing::TestParamInfo<Case>& param) {
        std::string name;
        for (const char* c = param.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// Tr answers a literal from its address after the first time; a buffer that held one text and
// now holds another must get the other's translation, and the source language gives back the
// very text asked for.
TEST(Tr, AnswersEachTextAskedForWhereverItIsKept) {
    ASSERT_EQ(SetLanguage(Language::German), 0);
    EXPECT_STREQ(Tr("platform", "no host"), "kein Host");
    EXPECT_STREQ(Tr("platform", "no host"), "kein Host");
    char buffer[64];
    std::strcpy(buffer, "no host");
    EXPECT_STREQ(Tr("platform", buffer), "kein Host");
    std::strcpy(buffer, "closed while connecting");
    EXPECT_STREQ(Tr("platform", buffer), "beim Verbindungsaufbau geschlossen");
    std::strcpy(buffer, "a text the catalogue has not");
    EXPECT_STREQ(Tr("platform", buffer), "a text the catalogue has not");
    // The same text in another context is another entry (here: none).
    EXPECT_STREQ(Tr("cli", "no host"), "no host");
    // Many buffers, more than the cache of addresses holds, each answered right.
    std::vector<std::string> texts(5000, "closed while connecting");
    for (const std::string& t : texts)
        ASSERT_STREQ(Tr("platform", t.c_str()), "beim Verbindungsaufbau geschlossen");
    ASSERT_EQ(SetLanguage(Language::Source), 0);
    const char* literal = "no host";
    EXPECT_EQ(Tr("platform", literal), literal);
}

}  // namespace
