// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Player-visible texts of the floors that link no Qt. Each such text is written as
//     KsTr("Context", "Whole sentence with %1 and %2")
// and its arguments are put in with KsArg, so that a translation may reorder them. lupdate finds
// these calls (scripts/update-translations aliases KsTr to translate and KS_TRANSLATE_NOOP to
// QT_TRANSLATE_NOOP); the program sets the hook once a translation is loaded. Without a hook
// every text is its English source, byte for byte.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Marks a text for translation where it is only stored (a table); translate it with KsTr later.
#define KS_TRANSLATE_NOOP(context, text) text

namespace i18n {

// The translation of source in context, or source itself when there is none.
using TTranslateHook = std::string (*)(const char* context, const char* source,
                                       const char* disambiguation);

// Set once at start, before any other thread runs; nullptr restores the English texts.
void SetTranslateHook(TTranslateHook hook);

// The player's languages as file suffixes ("pt_BR", then "pt"), best first; empty for English and
// the C locale. Set once at start, before any other thread runs; files that exist per language
// (the help text) are looked for in this order before the English one.
void SetLanguages(std::vector<std::string> languages);
const std::vector<std::string>& Languages();

}  // namespace i18n

// The translation of source (UTF-8) in context; disambiguation tells equal English texts apart.
std::string KsTr(const char* context, const char* source, const char* disambiguation = nullptr);

// pattern with each %1..%9 replaced by the argument of that number; a "%" that is not followed
// by the number of a given argument stays as it is.
// Each argument is put in once: a "%1" inside an argument is not replaced again.
std::string KsArg(std::string_view pattern, std::initializer_list<std::string_view> args);
