#pragma once
// The languages the user interface shows besides English, each with its
// catalogue code, for the page tests that walk every language.

#include "translator/TranslatorBase.h"

#include <ostream>

namespace testsupport {

struct ShownLanguage
{
    const char* code;
    translator::TranslatorBase::ELanguage language;
};

inline void PrintTo(const ShownLanguage& language, std::ostream* out)
{
    *out << language.code;
}

using L = translator::TranslatorBase::ELanguage;
inline constexpr ShownLanguage kOtherLanguages[] = {
    {"zh", L::kChinese}, {"fr", L::kFrench},  {"de", L::kGerman},  {"it", L::kItalian}, {"ja", L::kJapanese},
    {"kr", L::kKorean},  {"pl", L::kPolish},  {"pt", L::kPortuguese}, {"ru", L::kRussian}, {"es", L::kSpanish},
    {"th", L::kThai},    {"tr", L::kTurkish}, {"id", L::kIndonesian},
};

} // namespace testsupport
