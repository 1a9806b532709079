#include <gtest/gtest.h>

#include "methods/SavedBlanks.h"

using namespace method;

TEST(SavedBlanks, SlotsFollowPathLengthTypeAndCuvettePosition)
{
    struct Case
    {
        int32_t pathLengthType, position;
        bool coded;
        int step, screen;
    };
    const Case cases[] = {
        {ePathLengthType_Auto, eCuvettePosition_10mm, false, 1, 1},
        {ePathLengthType_Auto, eCuvettePosition_50mm, false, 8, 8},
        {ePathLengthType_Auto, eCuvettePosition_01mm, false, 1, 1},
        {ePathLengthType_Auto, eCuvettePosition_5mm, false, 1, 1},
        {ePathLengthType_Auto, eCuvettePosition_none, false, savedblanks::kNoSlot, savedblanks::kNoSlot},
        {ePathLengthType_Auto, 15, false, savedblanks::kNoSlot, savedblanks::kFixedPathSlot},
        {ePathLengthType_Fixed, eCuvettePosition_20mm, false, savedblanks::kFixedPathSlot, 4},
        {ePathLengthType_Fixed, eCuvettePosition_20mm, true, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pathLengthType) + "/" + std::to_string(c.position));
        EXPECT_EQ(savedblanks::stepSlot(c.pathLengthType, c.position, c.coded), c.step);
        EXPECT_EQ(savedblanks::screenSlot(c.position), c.screen);
    }
    MFBlankRecord blank;
    savedblanks::content(blank, 3) = "x";
    savedblanks::savedTime(blank, 0) = "y";
    EXPECT_EQ(blank.m_content_3, "x");
    EXPECT_EQ(blank.m_savedTime, "y");
}

TEST(SavedBlanks, ValidationTextFollowsTheAnalysisType)
{
    MFWavePathRecord wavePath;
    wavePath.m_wavelengthNum = 3;
    wavePath.m_wavelength1 = decfloat("512.3");
    wavePath.m_wavelength2 = decfloat("410.05");
    wavePath.m_wavelength2Active = true;
    wavePath.m_wavelength3 = decfloat("700");
    wavePath.m_wavelength3Active = false;

    savedblanks::ValidationInputs in;
    in.cuvettePosition = 2;
    in.wavePath = &wavePath;
    in.analysisType = eAnalysisTypeid_AnalysisType_Photometric;
    EXPECT_EQ(savedblanks::validationText(in), "2,3,4100,5123,true,840.0");
    wavePath.m_backgroundCorrect = false;
    EXPECT_EQ(savedblanks::validationText(in), "2,3,4100,5123");

    in.analysisType = eAnalysisTypeid_AnalysisType_Quantification;
    in.calculationType = eCalculationType_curve;
    wavePath.m_backgroundCorrect = true;
    EXPECT_EQ(savedblanks::validationText(in), "2,400.0,true,840.0");
    in.calculationType = eCalculationType_formula;
    EXPECT_EQ(savedblanks::validationText(in), "2,3,4100,5123,true,840.0");

    in.analysisType = eAnalysisTypeid_AnalysisType_Scan;
    EXPECT_EQ(savedblanks::validationText(in), "2,400.0,500.0,1.0");

    in.analysisType = eAnalysisTypeid_AnalysisType_Color;
    in.scanSpeed = eScanSpeed_Low;
    in.colorScale = eColorScale_hazen;
    EXPECT_EQ(savedblanks::validationText(in), "2,5,400.0,500.0,1.0");
    in.colorScale = eColorScale_av;
    EXPECT_EQ(savedblanks::validationText(in), "2");
}

TEST(SavedBlanks, ABlankIsValidForSevenDaysWhileTheMethodIsUnchanged)
{
    MFBlankRecord blank;
    blank.m_content_1 = "400.0,1.234,2;";
    blank.m_savedTime_1 = "2024-03-01 12:00:00";
    blank.m_blankValidationVec = "1,1,4000,true,840.0";
    const core::datetime atLimit(std::string("2024-03-08 12:00:00"));
    const core::datetime past(std::string("2024-03-08 12:00:01"));

    EXPECT_TRUE(savedblanks::isValid(blank, 1, blank.m_blankValidationVec, atLimit));
    EXPECT_FALSE(savedblanks::isValid(blank, 1, blank.m_blankValidationVec, past));
    EXPECT_FALSE(savedblanks::isValid(blank, 1, "1,1,4000,true,850.0", atLimit));
    EXPECT_TRUE(savedblanks::isValid(blank, 1, "1,1,4000,true,850.0", atLimit, false));
    EXPECT_FALSE(savedblanks::isValid(blank, 2, blank.m_blankValidationVec, atLimit));

    blank.m_remeasureBlank = true;
    EXPECT_FALSE(savedblanks::checkNeedsRemeasure(blank, 1, blank.m_blankValidationVec, atLimit));
    EXPECT_FALSE(blank.m_remeasureBlank);
    EXPECT_TRUE(savedblanks::checkNeedsRemeasure(blank, 1, blank.m_blankValidationVec, past));
    EXPECT_TRUE(blank.m_remeasureBlank);
}
