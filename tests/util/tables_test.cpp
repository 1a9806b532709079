// The fixed tables shared across the program: device names, PC command
// codes, service texts, result entry names, colour standards, method slot ids
// and performance-test reference wavelengths.
#include "methods/MFEnums.h"
#include "util/ColorStandards.h"
#include "util/DecimalConstants.h"
#include "util/KeyTexts.h"
#include "util/MethodSlotIds.h"
#include "util/PerformanceTestWavelengths.h"
#include "util/SharedConstants.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

template <std::size_t N> std::set<std::string> distinct(const char* const (&texts)[N])
{
    return std::set<std::string>(std::begin(texts), std::end(texts));
}

} // namespace

TEST(SharedConstants, DeviceNamesInOrderAndDistinct)
{
    ASSERT_EQ(std::size(util::devname::kAll), 18u);
    EXPECT_EQ(distinct(util::devname::kAll).size(), 18u);
    EXPECT_STREQ(util::devname::kAll[0], "UsbGadget");
    EXPECT_STREQ(util::devname::kAll[8], "SerialHesk3Port");
    EXPECT_STREQ(util::devname::kAll[12], "DeviceUsbGadget");
    EXPECT_STREQ(util::devname::kAll[14], "eeprom.dat");
    EXPECT_STREQ(util::devname::kAll[17], "ttyUSB0");
}

TEST(SharedConstants, PcCommandTableLookups)
{
    using namespace util::pccmd;
    for (std::size_t i = 1; i < std::size(kTable); ++i)
        EXPECT_LT(kTable[i - 1].id, kTable[i].id) << "row " << i;

    struct Case
    {
        std::int32_t id;
        const char* code; // nullptr: no row
    };
    const Case byId[] = {{0, "ES"},   {9, "I7"},     {15, "M38"},  {16, nullptr}, {17, nullptr},
                         {18, "M76"}, {19, "M76"},   {21, "M77"},  {23, "DAT"},   {25, "TIM"},
                         {30, "SM"},  {31, nullptr}, {-1, nullptr}};
    for (const Case& c : byId) {
        if (c.code == nullptr)
            EXPECT_EQ(codeOf(c.id), nullptr) << c.id;
        else
            EXPECT_STREQ(codeOf(c.id), c.code) << c.id;
    }

    // A code under two ids is found under the lower one.
    const std::pair<const char*, std::int32_t> byCode[] = {{"M76", 18}, {"M77", 20}, {"DAT", 22}, {"TIM", 24},
                                                           {"LKQ", 29}, {"LK", 28},  {"XX", -1},  {"", -1}};
    for (const auto& [code, id] : byCode)
        EXPECT_EQ(idOf(code), id) << code;
}

TEST(SharedConstants, ServiceFoldersAndChartFiles)
{
    using namespace util::service;
    EXPECT_STREQ(kFolder, "/media/data/service/");
    EXPECT_STREQ(kLogFolder, "/media/data/service/log/");
    EXPECT_STREQ(kExportFolder, "/media/data/service/export/");
    EXPECT_STREQ(kImportFolder, "/media/data/service/import/");
    EXPECT_STREQ(kResultsFolder, "/media/data/service/results/");
    const char* const expected[] = {"chart-wavelengthaccuracy-spectrum.svg",
                                    "chart-wavelengthaccuracy-result.svg",
                                    "chart-photometricaccuracy.svg",
                                    "chart-photometricnoise.svg",
                                    "chart-photometricdrift.svg",
                                    "chart-baselineflatness.svg"};
    ASSERT_EQ(std::size(kChartFiles), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_STREQ(kChartFiles[i], expected[i]);
    // The same text, two constants of different groups.
    EXPECT_STREQ(kDarkcurrent, util::entry::Darkcurrent);
    EXPECT_NE(static_cast<const void*>(kDarkcurrent), static_cast<const void*>(util::entry::Darkcurrent));
}

TEST(SharedConstants, ResultEntryNames)
{
    using util::entry::kAll;
    ASSERT_EQ(std::size(kAll), 298u);
    EXPECT_EQ(distinct(kAll).size(), 298u);
    // Group boundaries: first and last names of each group, by position.
    const std::pair<std::size_t, const char*> positions[] = {
        {0, "DP"},
        {6, "ValleysStat"},
        {7, "ApplicationCatalog"},
        {21, "OperatorName"},
        {22, "WavelengthNum"},
        {55, "NormPathLength"},
        {56, "CalculationType"},
        {58, "a"},
        {150, "BackVal"},
        {151, "ColorResultName"},
        {213, "ColorS"},
        {214, "EntityName"},
        {250, "StaticMean"},
        {251, "PerformanceWavelengthNum"},
        {252, "RefWavelength1"},
        {261, "RefWavelength10"},
        {292, "ResultValueForSVG"},
        {293, "AdjustMainResult"},
        {297, "MultiHistoryStatus"},
    };
    for (const auto& [index, name] : positions)
        EXPECT_STREQ(kAll[index], name) << index;
    EXPECT_STREQ(util::kEmpty, "");
    EXPECT_TRUE(util::emptyString().empty());
}

static_assert(kColorStandardCount == eColorScale_sum, "one row per colour scale");

TEST(ColorStandards, RowsMatchTheirScale)
{
    EXPECT_STREQ(g_colorStandards[eColorScale_hazen].name, "APHA");
    EXPECT_STREQ(g_colorStandards[eColorScale_yellowness].name, "Yellowness-Index");
    for (int scale = 0; scale < kColorStandardCount; ++scale) {
        EXPECT_EQ(g_colorStandards[scale].scale, scale);
        EXPECT_EQ(findColorStandard(scale), &g_colorStandards[scale]);
    }
    EXPECT_EQ(findColorStandard(-1), nullptr);
    EXPECT_EQ(findColorStandard(31), nullptr);

    struct Case
    {
        int scale;
        const char* units;
        const char* name;
        const char* norm;
    };
    // Non-ASCII characters spelled as UTF-8 bytes, so a look-alike character
    // (Greek mu for the micro sign) is caught.
    const Case rows[] = {
        {0, "", "", ""},
        {2, "\xC2\xB0SRM,EBC Units", "ASBC", "ASBC Method Beer-10 (2015), ASBC Method Wort-9 (2010)"},
        {8, "mg l\xE2\x81\xBB\xC2\xB9 Pt,mg/l Pt/Co,CU", "Color 410", "DIN EN ISO 7887:2011"},
        {12, "", "Glories", ""},
        {13, "", "APHA", "ASTM D1209-05"},
        {17, "m\xE2\x81\xBB\xC2\xB9", "SAC \xC2\xB5(254) corr.", "DIN 38404-3:2011"},
        {19, "m\xE2\x81\xBB\xC2\xB9", "SAC \xCE\xB1(254)", "DIN 38404-3:2005"},
        {20, "m\xE2\x81\xBB\xC2\xB9", "SAC \xCE\xB1(436)",
         "EU Drinking Water Directive 98/83/EU, DIN EN ISO 7887:2011 \xE2\x80\x93 Method B"},
        {21, "", "Saybolt", "ASTM D6045-02, ASTM D156-15"},
        {22, "IU\xE2\x82\x87.\xE2\x82\x80", "Sugar Color GS1/3-7", ""},
        {23, "IU", "Sugar Color GS2/3-10", ""},
        {28, "cm\xE2\x81\xBB\xC2\xB9", "UV Absorption 254", "APHA 5910 (2011)"},
        {30, "", "Yellowness-Index", "ASTM E313-15"},
    };
    for (const Case& c : rows) {
        const ColorStandard& row = g_colorStandards[c.scale];
        EXPECT_STREQ(row.units, c.units) << c.scale;
        EXPECT_STREQ(row.name, c.name) << c.scale;
        EXPECT_STREQ(row.norm, c.norm) << c.scale;
    }
    // Scales without a norm: the screens show no norm text for them.
    std::set<int> withoutNorm;
    for (const ColorStandard& row : g_colorStandards)
        if (*row.norm == '\0')
            withoutNorm.insert(row.scale);
    EXPECT_EQ(withoutNorm, (std::set<int>{0, 12, 22, 23, 24, 25}));
    for (int scale : {4, 5, 6, 7, 26})
        EXPECT_STREQ(g_colorStandards[scale].norm, "CIE 015:2018") << scale;
}

TEST(MethodSlotIds, MapsAndLists)
{
    struct Case
    {
        int type;
        int slot;
        const char* id;
    };
    const Case cases[] = {{1, 0, "101"}, {1, 19, "120"}, {2, 0, "201"}, {3, 9, "310"}, {4, 19, "420"}};
    for (const Case& c : cases) {
        EXPECT_EQ(util::methodSlotIdMap(c.type).value(c.slot), c.id);
        EXPECT_EQ(util::methodSlotId(c.type, c.slot), c.id);
    }
    for (int type = 1; type <= 4; ++type) {
        EXPECT_EQ(util::methodSlotIdMap(type).size(), 20);
        EXPECT_EQ(util::methodSlotIdList(type).size(), 20);
    }
    // An index without an entry, and a type without a table.
    EXPECT_TRUE(util::methodSlotIdMap(2).value(20).isEmpty());
    EXPECT_TRUE(util::methodSlotId(0, 3).isEmpty());
    EXPECT_TRUE(util::methodSlotId(5, 3).isEmpty());
    for (const int slot : {-1, 20})
        EXPECT_TRUE(util::methodSlotId(4, slot).isEmpty()) << slot;
}

TEST(PerformanceTestWavelengths, ListsByEdition)
{
    EXPECT_EQ(util::photometricAccuracyReferences(),
              (QStringList{"440.0", "465.0", "546.1", "590.0", "635.0"}));
    const QStringList* uv = util::wavelengthAccuracyReferencesFor(2);
    const QStringList* vis = util::wavelengthAccuracyReferencesFor(1);
    ASSERT_NE(uv, nullptr);
    ASSERT_NE(vis, nullptr);
    EXPECT_EQ(*uv, (QStringList{"241.04", "278.05", "287.57", "333.47", "361.11", "416.89", "451.36",
                                "485.21", "537.21", "641.15"}));
    EXPECT_EQ(*vis, (QStringList{"333.47", "361.14", "417.07", "451.41", "485.26", "537.58", "641.42"}));
    EXPECT_EQ(util::wavelengthAccuracyReferencesFor(0), nullptr);
    EXPECT_EQ(util::wavelengthAccuracyReferencesFor(3), nullptr);
}

TEST(DecimalConstants, EqualTheirParsedValues)
{
    EXPECT_TRUE(util::decimalZero() == decfloat("0"));
    EXPECT_TRUE(util::decimalZero().isZero());
    EXPECT_TRUE(util::decimalOne() == decfloat("1"));
    EXPECT_TRUE(util::decimalTwo() == decfloat("2"));
    EXPECT_FALSE(util::decimalOne() == util::decimalTwo());
    EXPECT_STREQ(util::kPrimaryKeyMetaKey, "PK");
    EXPECT_STREQ(util::kAllRacksName, "*");
}
