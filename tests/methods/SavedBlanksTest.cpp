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

// A coded kits' slot keeps a time for each wavelength's zero; a time text of
// one time, as earlier versions stored it, holds for every zero of the slot.
TEST(SavedBlanks, EachKitsZeroHasTheTimeOfItsOwnWavelength)
{
    struct Case
    {
        const char* name;
        const char* times;
        std::uint32_t tenths;
        const char* expected;
    };
    const Case cases[] = {
        {"its own entry", "565.0,2024-01-01 08:00:00;540.0,2024-01-09 08:00:00;", 5650, "2024-01-01 08:00:00"},
        {"the other's entry", "565.0,2024-01-01 08:00:00;540.0,2024-01-09 08:00:00;", 5400, "2024-01-09 08:00:00"},
        {"the last entry decides", "565.0,2024-01-01 08:00:00;565.0,2024-01-05 08:00:00;", 5650,
         "2024-01-05 08:00:00"},
        {"no entry of its own", "540.0,2024-01-09 08:00:00;", 5650, ""},
        {"one time for the slot", "2024-01-03 08:00:00", 5650, "2024-01-03 08:00:00"},
        {"no zero at the wavelength", "2024-01-03 08:00:00", 6900, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MFBlankRecord blank;
        blank.m_content_1 = "565.0,0.8123,3;540.0,0.7010,3;";
        blank.m_savedTime_1 = c.times;
        EXPECT_EQ(savedblanks::zeroTime(blank, 1, c.tenths), c.expected);
    }

    MFBlankRecord blank;
    blank.m_content_1 = "840.0,0.7710,3;565.0,0.8123,3;540.0,0.7010,3;";
    blank.m_savedTime_1 = savedblanks::zeroTimesText({{"840.0", "2024-01-02 08:00:00"},
                                                      {"565.0", "2024-01-01 08:00:00"},
                                                      {"540.0", "2024-01-09 08:00:00"},
                                                      {"690.0", ""}});
    EXPECT_EQ(blank.m_savedTime_1, "840.0,2024-01-02 08:00:00;565.0,2024-01-01 08:00:00;540.0,2024-01-09 08:00:00;");
    // Seven days after the 540 nm zero: only that one is still valid.
    const core::datetime now("2024-01-16 08:00:00");
    EXPECT_TRUE(savedblanks::isZeroValid(blank, 1, 5400, now));
    EXPECT_FALSE(savedblanks::isZeroValid(blank, 1, 5650, now));
    EXPECT_FALSE(savedblanks::isZeroValid(blank, 1, 6900, now));
    // A measurement that used the correction and 565 nm zeros names the older.
    EXPECT_EQ(savedblanks::earliestZeroTime(blank, 1, "840.0,0.7710,3;565.0,0.8123,3;"), "2024-01-01 08:00:00");
    EXPECT_EQ(savedblanks::earliestZeroTime(blank, 1, "690.0,0.7710,3;565.0,0.8123,3;"), "");
}
