// Display texts of enumeration values. Unless a test loads one, no
// translation catalogue is loaded, so a translated text shows as its key.

#include "translator/UVTranslator.h"
#include "util/EnumStringConverter.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

using util::EnumStringConverter;

// The first instance stays the process-wide converter while it lives: a
// second one made and dropped meanwhile (a temporary) leaves it in place.
TEST(EnumStringConverter, TheFirstInstanceStaysProcessWideWhileItLives)
{
    EXPECT_EQ(EnumStringConverter::instance(), nullptr);
    EXPECT_EQ(EnumStringConverter::text(&EnumStringConverter::getECuvettePositionStr, 1), QString());
    {
        EnumStringConverter first;
        EXPECT_EQ(EnumStringConverter::instance(), &first);
        {
            EnumStringConverter second;
            EXPECT_EQ(EnumStringConverter::instance(), &first);
        }
        EXPECT_EQ(EnumStringConverter::instance(), &first);
        EXPECT_EQ(EnumStringConverter::text(&EnumStringConverter::getECuvettePositionStr, 1),
                  QStringLiteral("10.0 mm"));
    }
    EXPECT_EQ(EnumStringConverter::instance(), nullptr);
}

TEST(EnumStringConverter, UnitNames)
{
    translator::UVTranslator ui(false);
    EnumStringConverter converter;
    const std::vector<std::pair<int, const char*>> units = {
        {0, "noUnit"},
        {1, "vuviz_eUnit_absorbanceStr"},
        {2, "vuviz_eUnit_transmittanceStr"},
        {3, "vuviz_eUnit_bothStr"},
        {4, "vuviz_eUnit_gStr"},
        {5, "vuviz_eUnit_nmStr"},
        {6, "vuviz_eUnit_mmStr"},
        {7, "vuviz_eUnit_inchStr"},
        {8, "vuviz_eUnit_cmStr"},
        {9, ""},
        {-1, ""},
        {65535, ""},
    };
    for (const auto& unit : units)
        EXPECT_EQ(converter.getEUnitStr(unit.first), QString::fromUtf8(unit.second)) << unit.first;
}

TEST(EnumStringConverter, TablesListOnlyTheirValues)
{
    EnumStringConverter c;
    using Conversion = std::function<QString(int)>;
    struct Case
    {
        Conversion convert;
        int value;
        const char* text;
    };
    auto op = [&c](QString (EnumStringConverter::*f)(int)) { return [&c, f](int v) { return (c.*f)(v); }; };
    const Case cases[] = {
        {op(&EnumStringConverter::getEAnalysisTypeStr), 13, "vuviz_eAnalysisType_performanceStr"},
        {op(&EnumStringConverter::getEAnalysisTypeStr), 9, "vuviz_eAnalysisType_favoritesStr"},
        {op(&EnumStringConverter::getEAnalysisTypeStr), 14, ""},
        {op(&EnumStringConverter::getECuvettePositionStr), 12, "1.0 mm"},
        {op(&EnumStringConverter::getECuvettePositionStr), 2, "Ø16.0 mm"},
        {op(&EnumStringConverter::getECuvettePositionHolderStr), 12, "10.0 mm"},
        {op(&EnumStringConverter::getECuvettePositionHolderStr), 0, "vuviz_eCuvettePosition_noneStr"},
        {op(&EnumStringConverter::getEScanSpeedStr), 2, ""},
        {op(&EnumStringConverter::getEScanSpeedStr), 5, "vuviz_eScanSpeed_LowStr"},
        {op(&EnumStringConverter::getEColorScaleStr), 30, "vuviz_eColorScale_yellownessStr"},
        {op(&EnumStringConverter::getEColorScaleStr), 31, ""},
        {op(&EnumStringConverter::getELanguageStr), 8, "ภาษาไทย"},
        {op(&EnumStringConverter::getEResultStr), 3, "RESULT_LOWER_LIMIT"},
        {op(&EnumStringConverter::getEExportToUSBTypeStr), 2, "vuviz_eMemoryCopyAction_LongStr"},
        {op(&EnumStringConverter::getEEventWaitResultStr), 0, ""},
        {op(&EnumStringConverter::getEIlluminantStr), 1, "D65"},
        {op(&EnumStringConverter::getEObserverStr), 1, "10°"},
        {op(&EnumStringConverter::getEDecimalsStr), 5, ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.convert(k.value), QString::fromUtf8(k.text)) << k.text << " " << k.value;

    EXPECT_EQ(c.getBoolOnOffStr(true), QStringLiteral("On"));
    EXPECT_EQ(c.getBoolOnOffStr(false), QStringLiteral("Off"));
    EXPECT_EQ(c.getBoolYesNoStr(true), QStringLiteral("vuviz_common_boolean_yes_text"));
}

TEST(EnumStringConverter, TranslatedTextsFollowTheUserInterfaceTranslator)
{
    EnumStringConverter c;
    EXPECT_EQ(c.getEPathLengthTypeStr(1), QStringLiteral("vuviz_ePathLengthType_FixedStr"));
    EXPECT_EQ(c.getEIlluminantStr(1), QStringLiteral("D65"));
    translator::UVTranslator ui(false);
    ASSERT_TRUE(ui.loadLanguage(translator::TranslatorBase::ELanguage::kEnglish));
    EXPECT_EQ(c.getEPathLengthTypeStr(1), QStringLiteral("Fixed"));
    EXPECT_EQ(c.getBoolYesNoStr(false), QStringLiteral("No"));
    EXPECT_EQ(c.getEUnitStr(2), QStringLiteral("%T"));
}

TEST(EnumStringConverter, ConversionsFromSeveralThreads)
{
    translator::UVTranslator ui(false);
    EnumStringConverter converter;
    std::vector<std::thread> threads;
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&converter, &wrong, t] {
            for (int i = 0; i < 2000; ++i) {
                if (converter.getEUnitStr(1 + (i + t) % 8).isEmpty() || converter.getEUnitStr(0) != "noUnit")
                    ++wrong[t];
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}
