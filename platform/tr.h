// SPDX-License-Identifier: GPL-3.0-or-later
// The texts a user sees, in the user's language. Each text is written once, in the source, as
// the program has always shown it (the serial link's messages German, the panels' labels
// English); the catalogues (translations/zanr2q_en.ts and zanr2q_de.ts, made into .qm files by
// the build) give each text in English and in German.
//
//   Tr("link", "Port COM%d konnte nicht geöffnet werden")
//
// The context names the layer that owns the text ("link", "protocol", "app", "panels", "cli",
// "platform"; a panel resource file's texts have their panel's name). A text kept in a table is
// marked where it is written with ZAN_TR_NOOP(context, text) and passed through Tr where it is
// shown. lupdate finds both (translations/CMakeLists.txt names them to it); a test fails on a
// text that has no finished entry in either catalogue.
//
// Without a chosen language (LANG=C, --lang source, or before SetLanguage) Tr returns its
// argument itself, so the program shows exactly its source texts.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#define ZAN_TR_NOOP(context, text) text

// The text in the chosen language; the source text when the catalogue has none. The pointer
// stays valid until the language changes.
const char* Tr(const char* context, const char* source);

// `format` with %1 to %9 replaced by args[0] to args[8] ("%%" is a percent sign): for a text
// whose parts a translation may put in another order, "%1 could not be read: %2".
std::string TrArgs(std::string_view format, std::initializer_list<std::string_view> args);

enum class Language { Source, English, German };

// "en", "de" or "source" (the choices of --lang); false for anything else.
bool ParseLanguage(std::string_view word, Language& out);
const char* LanguageName(Language language);

// The language of the desktop, from the environment as gettext reads it: the locale is the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty. When that is C or POSIX (in
// any form, "C.UTF-8" too) the source texts are shown, whatever LANGUAGE says; otherwise the
// first language of LANGUAGE's list (de_DE:en) that has a catalogue, else the locale's own.
// A desktop in a language without a catalogue gets English.
Language LanguageFromEnvironment();

// Loads the catalogue of `language` (and Qt's own, for the buttons of its dialogs) and makes
// Tr answer from it. Needs the Qt application object. 0, or -1 when the catalogue cannot be
// read (the source texts are shown then, and `error` says why).
int SetLanguage(Language language, std::string* error = nullptr);
Language CurrentLanguage();

// Where the catalogues are looked for: the build tree's translations/ folder for a program of
// the build, else the installed share/zanr2q/translations beside the program's folder.
std::string TranslationPath(std::string_view file);

// Takes "--lang WORD" or "--lang=WORD" out of argv (so that what follows never sees it) and
// sets `chosen` and `given`. False, with `error` set, for a missing or unknown WORD.
bool TakeLanguageOption(int& argc, char** argv, Language& chosen, bool& given, std::string& error);
