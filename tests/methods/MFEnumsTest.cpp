#include <gtest/gtest.h>

#include <cstring>

#include "methods/MFEnums.h"

namespace {

struct EnumCase
{
    const coreex::EnumNames& names;
    const char* typeName;
    uint32_t count;
    const char* first;
    const char* last;
};

template <typename E>
const coreex::EnumNames& namesOf()
{
    return coreex::EnumTraits<E>::names();
}

} // namespace

TEST(MFEnums, ExportNamesAtAndBeyondEachEnd)
{
    const EnumCase cases[] = {
        {namesOf<ESampleIDType>(), "ESampleIDType", 3, "eSampleIDTypeid_SampleIDType_None",
         "eSampleIDTypeid_SampleIDType_Variable"},
        {namesOf<ESampleSizeEntryType>(), "ESampleSizeEntryType", 2, "eSampleSizeEntryTypeid_SampleSizeEntryType_Fixed",
         "eSampleSizeEntryTypeid_SampleSizeEntryType_Variable"},
        {namesOf<ESampleSizeType>(), "ESampleSizeType", 3, "eSampleSizeType_5g", "eSampleSizeType_20g"},
        {namesOf<EUnit>(), "EUnit", 10, "eUnitid_Unit_noUnit", "eUnitid_Unit_mgperL"},
        {namesOf<EPrintoutType>(), "EPrintoutType", 3, "ePrintoutTypeid_PrintoutType_No",
         "ePrintoutTypeid_PrintoutType_Long"},
        {namesOf<EExportToUSBType>(), "EExportToUSBType", 3, "eExportToUSBTypeid_ExportToUSBType_No",
         "eExportToUSBTypeid_ExportToUSBType_Long"},
        {namesOf<ECalculationType>(), "ECalculationType", 3, "eCalculationType_none", "eCalculationType_curve"},
        {namesOf<ECurveType>(), "ECurveType", 3, "eCurveType_linear", "eCurveType_cubic"},
        {namesOf<EAnalysisType>(), "EAnalysisType", 28, "eAnalysisTypeid_AnalysisType_Undefined",
         "eAnalysisTypeid_AnalysisType_ServiceInstrumentHistory"},
        {namesOf<EPathLengthType>(), "EPathLengthType", 2, "ePathLengthType_Auto", "ePathLengthType_Fixed"},
        {namesOf<ECuvettePosition>(), "ECuvettePosition", 15, "eCuvettePosition_none", "eCuvettePosition_5mm"},
        {namesOf<EColorStep>(), "EColorStep", 3, "eColorStep_1nm", "eColorStep_10nm"},
        {namesOf<EDecimals>(), "EDecimals", 5, "eDecimals_0", "eDecimals_4"},
        {namesOf<EAdjustment>(), "EAdjustment", 2, "eAdjustment_Systembaseline", "eAdjustment_Darkcurrent"},
        {namesOf<EResultType>(), "EResultType", 8, "eRESULT_Unknown", "eRESULT_ERROR"},
        {namesOf<EScanSpeed>(), "EScanSpeed", 6, "eScanSpeed_None", "eScanSpeed_Low"},
        {namesOf<EPeakValleyType>(), "EPeakValleyType", 4, "ePeakValleyType_No", "ePeakValleyType_Both"},
        {namesOf<ESensitivity>(), "ESensitivity", 3, "eSensitivity_Low", "eSensitivity_Own"},
        {namesOf<EResultNum>(), "EResultNum", 5, "eResultNum_none", "eResultNum_4"},
        {namesOf<EAuxValue>(), "EAuxValue", 4, "eAuxValue_0", "eAuxValue_3"},
        {namesOf<EColorScale>(), "EColorScale", 32, "eColorScale_none", "eColorScale_sum"},
        {namesOf<EIlluminant>(), "EIlluminant", 3, "eIlluminant_A", "eIlluminant_C"},
        {namesOf<EObserver>(), "EObserver", 2, "eObserver_2", "eObserver_10"},
        {namesOf<EPerformanceTestUnit>(), "EPerformanceTestUnit", 2, "ePerformanceTestUnit_Absorbance",
         "ePerformanceTestUnit_Transmission"},
        {namesOf<EInitializationState>(), "EInitializationState", 5, "eNotInProcess", "eLow"},
        {namesOf<EDiagType>(), "EDiagType", 2, "eDiagType_Fix", "eDiagType_Scan"},
        {namesOf<EDiagFilterPos>(), "EDiagFilterPos", 9, "eDiagFilterPos_0", "eDiagFilterPos_auto"},
        {namesOf<EDiagGainDetect>(), "EDiagGainDetect", 9, "eDiagGainDetect_0", "eDiagGainDetect_auto"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeName);
        EXPECT_STREQ(c.names.typeName, c.typeName);
        ASSERT_EQ(c.names.count, c.count);
        EXPECT_STREQ(c.names.nameOf(0), c.first);
        EXPECT_STREQ(c.names.nameOf(static_cast<int32_t>(c.count - 1)), c.last);
        EXPECT_EQ(c.names.nameOf(static_cast<int32_t>(c.count)), nullptr);
        EXPECT_EQ(c.names.nameOf(-1), nullptr);
        for (uint32_t v = 0; v < c.count; ++v)
            EXPECT_NE(std::strlen(c.names.nameOf(static_cast<int32_t>(v))), 0u);
    }
}

TEST(MFEnums, EnumeratorsAreNumberedInTableOrder)
{
    EXPECT_EQ(eScanSpeed_MediumHigh, 2);
    EXPECT_EQ(eScanSpeed_MediumLow, 4);
    EXPECT_EQ(eCuvettePosition_16mm, 2);
    EXPECT_EQ(eColorScale_sum, 31);
    EXPECT_EQ(eDiagFilterPos_7, 7);
    EXPECT_EQ(eDiagGainDetect_auto, 8);
    EXPECT_STREQ(namesOf<EScanSpeed>().nameOf(eScanSpeed_MediumHigh), "eScanSpeed_MediumHigh");
    EXPECT_STREQ(namesOf<EDiagFilterPos>().nameOf(3), "eDiagFilterPos_3");
}
