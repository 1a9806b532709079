#include "errorhandling/ErrInfo.h"
#include "translator/UVTranslator.h"

#include <gtest/gtest.h>

using translator::TranslatorBase;
using translator::UVTranslator;

TEST(Translator, KeysWithoutCatalogueStandForThemselves)
{
    UVTranslator ui(false);
    EXPECT_EQ(ui.translate("vuviz_measurement_text"), QStringLiteral("vuviz_measurement_text"));
    EXPECT_TRUE(ui.translate(nullptr).isNull());
    EXPECT_EQ(ui.translate("caf\xc3\xa9"), QString::fromUtf8("caf\xc3\xa9"));

    int changed = 0;
    QObject::connect(&ui, &UVTranslator::translationsChanged, [&changed] { ++changed; });
    EXPECT_FALSE(ui.loadLanguage(TranslatorBase::ELanguage::kArabic));
    EXPECT_FALSE(ui.loadLanguage(static_cast<TranslatorBase::ELanguage>(16)));
    EXPECT_EQ(changed, 0);
}

TEST(Translator, CountMarkers)
{
    UVTranslator ui(false);
    EXPECT_EQ(ui.translate("%n of %1 at 50%", 3), QStringLiteral("3 of %1 at 50%"));
    EXPECT_EQ(ui.translate("%n%n%", 12), QStringLiteral("1212%"));
    EXPECT_EQ(ui.translate("%n of %1", -1), QStringLiteral("%n of %1"));
}

TEST(Translator, InstancesPerKindAndErrorTexts)
{
    EXPECT_EQ(UVTranslator::instance(false), nullptr);
    {
        UVTranslator first(false);
        UVTranslator second(true);
        EXPECT_EQ(UVTranslator::instance(false), &first);
        EXPECT_EQ(UVTranslator::instance(true), &second);
        {
            UVTranslator newer(false);
            EXPECT_EQ(UVTranslator::instance(false), &newer);
        }
        EXPECT_EQ(UVTranslator::instance(false), nullptr);

        errorhandling::ErrInfo e;
        e.SetErrInfo(53, 0);
        EXPECT_EQ(e.getGroupText(), "vuviz_popInfo_1000_hardware_error");
    }
    EXPECT_EQ(UVTranslator::instance(true), nullptr);
}
