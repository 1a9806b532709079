#pragma once
// The languages the user interface shows besides English, each with its
// catalogue code, for the page tests that walk every language.

#include "translator/TranslatorBase.h"
#include "translator/TranslatorManager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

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

// A page fixture walked in every other language (the case loads its
// language): English is loaded again before the fixture tears down.
template <class Fixture>
class InOtherLanguages : public Fixture, public ::testing::WithParamInterface<ShownLanguage>
{
protected:
    void TearDown() override
    {
        EXPECT_TRUE(translator::TranslatorManager::instance()->loadLanguage(L::kEnglish, false));
        Fixture::TearDown();
    }
};

// Names each case of such a suite after its language's code.
inline std::string languageCaseName(const ::testing::TestParamInfo<ShownLanguage>& info)
{
    return info.param.code;
}

} // namespace testsupport
