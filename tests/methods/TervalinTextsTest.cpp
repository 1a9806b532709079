#include <gtest/gtest.h>

#include "methods/steps/TervalinTexts.h"

using namespace method;

namespace {

MFTervalinRecord kit()
{
    MFTervalinRecord record;
    record.m_entityNo = 214;
    record.m_pathLengths = "10,16,20,";
    record.m_citations = "NO\xE2\x82\x83-N,NO\xE2\x82\x83";
    record.m_precisions = "3,2,2,";
    return record;
}

} // namespace

TEST(TervalinTexts, PathLengthsAndPrecisionsInPlainAndDifferentiationForm)
{
    MFTervalinRecord record = kit();
    EXPECT_EQ(tervalintext::pathLengthIndex(record, decfloat("16.0")), 1);
    EXPECT_EQ(tervalintext::pathLengthIndex(record, decfloat("50")), -1);

    record.m_allowDifferential = false;
    EXPECT_EQ(tervalintext::precisionCode(record, 0, 1), 3);
    EXPECT_EQ(tervalintext::precisionCode(record, 3, 0), std::nullopt);

    record.m_allowDifferential = true; // m_differentiation defaults to true
    record.m_precisions = "3,4;2,3;1,2;";
    EXPECT_EQ(tervalintext::precisionCode(record, 1, 1), 3);
    EXPECT_EQ(tervalintext::precisionCode(record, 2, 2), std::nullopt);
    record.m_differentiation = false; // switched off: the plain form again
    record.m_precisions = "3,2,1,";
    EXPECT_EQ(tervalintext::precisionCode(record, 2, 1), 1);
}

TEST(TervalinTexts, PerTestChoicesFallBackToDefaults)
{
    MFTervalinRecord record = kit();
    EXPECT_EQ(tervalintext::selectedCitation(record), "NO\xE2\x82\x83-N");
    tervalintext::setPerTestChoice(record.m_selectedCitation, record, "NO\xE2\x82\x83");
    EXPECT_EQ(tervalintext::selectedCitation(record), "NO\xE2\x82\x83");
    EXPECT_EQ(tervalintext::citationIndex(record, tervalintext::selectedCitation(record)), 1);

    EXPECT_EQ(tervalintext::perTestChoice(record.m_spectroPrintoutType, record, "2"), "2");
    tervalintext::setPerTestChoice(record.m_spectroPrintoutType, record, "0");
    record.m_entityNo = 7;
    tervalintext::setPerTestChoice(record.m_spectroPrintoutType, record, "1");
    EXPECT_EQ(record.m_spectroPrintoutType, "214,0;7,1");
}

TEST(TervalinTexts, ExpiryIsTheLastDayOfTheMonth)
{
    MFTervalinRecord record;
    const core::datetime now(std::string("2024-03-15 10:00:00"));
    tervalintext::setExpiry(record, 2024, 2, now);
    EXPECT_EQ(record.m_expiredDate, "2024/2/29");
    EXPECT_TRUE(record.m_isExpired);
    tervalintext::setExpiry(record, 2024, 3, now);
    EXPECT_EQ(record.m_expiredDate, "2024/3/31");
    EXPECT_FALSE(record.m_isExpired);
    tervalintext::setExpiry(record, 2023, 12, core::datetime(std::string("2000-06-01 00:00:00")));
    EXPECT_FALSE(record.m_isExpired);
}
