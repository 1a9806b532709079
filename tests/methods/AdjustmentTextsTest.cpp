#include <gtest/gtest.h>

#include "methods/steps/AdjustmentTexts.h"

using namespace method;

TEST(AdjustmentTexts, BaselineResultsSkipWavelengthZeroAndReadBack)
{
    const std::string text = adjustmenttext::writeBaselineResults({{340, "1.02"}, {0, "9"}, {900, "0.98"}});
    EXPECT_EQ(text, "340,1.02;900,0.98;");
    const auto points = adjustmenttext::parseBaselineResults(text);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].wavelength, 900);
    EXPECT_EQ(points[1].value, "0.98");
    EXPECT_EQ(adjustmenttext::darkCurrentParts("12,13,,14"), (std::vector<std::string>{"12", "13", "14"}));
}

TEST(AdjustmentTexts, RemoteAnswerAndDoneTime)
{
    MFAdjustmentRecord record;
    EXPECT_FALSE(adjustmenttext::hasDoneTime(record));
    record.m_measurementDoneTime = "2024-05-06 07:08:09";
    EXPECT_TRUE(adjustmenttext::hasDoneTime(record));
    record.m_result = eRESULT_ERROR;
    EXPECT_EQ(adjustmenttext::remotePropertyText(record), "2024-05-06 07:08:09;0");
    record.m_result = eRESULT_OK;
    EXPECT_EQ(adjustmenttext::remotePropertyText(record), "2024-05-06 07:08:09;1");
    record.m_result = static_cast<EResultType>(8);
    EXPECT_EQ(adjustmenttext::remotePropertyText(record), "2024-05-06 07:08:09;0");
}
