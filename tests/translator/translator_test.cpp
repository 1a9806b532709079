#include "errorhandling/ErrInfo.h"
#include "translator/KeyTable.h"
#include "translator/TranslatorManager.h"
#include "translator/UVTranslator.h"

#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

using translator::TranslatorBase;
using translator::TranslatorManager;
using translator::UVTranslator;
using Language = TranslatorBase::ELanguage;

namespace {

QSet<QString> placeholders(const QString& text)
{
    QSet<QString> found;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured());
    return found;
}

// A translator of another catalogue family, to make one load fail while
// another succeeds.
class OtherTranslator : public TranslatorBase
{
public:
    explicit OtherTranslator(bool kind) : TranslatorBase(kind) {}
    int loaded = 0;

protected:
    void onLanguageLoaded() override { ++loaded; }
    const char* filePrefix() const override { return "none"; }
};

} // namespace

TEST(Translator, KeysWithoutCatalogueStandForThemselves)
{
    UVTranslator ui(false);
    EXPECT_EQ(ui.getMeasurementStr(), QStringLiteral("vuviz_measurement_text"));
    EXPECT_TRUE(ui.translate(nullptr).isNull());
    EXPECT_EQ(ui.translate("caf\xc3\xa9"), QString::fromUtf8("caf\xc3\xa9"));

    QSignalSpy changed(&ui, &UVTranslator::translationsChanged);
    EXPECT_FALSE(ui.loadLanguage(Language::kArabic));
    EXPECT_FALSE(ui.loadLanguage(static_cast<Language>(16)));
    EXPECT_EQ(changed.count(), 0);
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

TEST(Translator, EveryCatalogueHoldsEveryKeyWithTheEnglishPlaceholders)
{
    ASSERT_EQ(translator::keyTable().size(), 1156u);
    for (int index = 0; index <= static_cast<int>(Language::kMAX); ++index) {
        const auto language = static_cast<Language>(index);
        UVTranslator catalogue(false);
        const bool hasCatalogue = language != Language::kArabic && language != Language::kHindu;
        ASSERT_EQ(catalogue.loadLanguage(language), hasCatalogue) << index;
        if (!hasCatalogue)
            continue;
        for (const translator::KeyText& entry : translator::keyTable()) {
            const QString english = QString::fromUtf8(entry.english);
            const QString text = catalogue.translate(entry.key);
            ASSERT_NE(text, QString::fromUtf8(entry.key)) << index << " lacks " << entry.key;
            EXPECT_EQ(placeholders(text), placeholders(english)) << index << " " << entry.key;
            if (language == Language::kEnglish) {
                EXPECT_EQ(text, english) << entry.key;
            }
        }
    }
}

TEST(Translator, TextsThatCallersFill)
{
    UVTranslator ui(false);
    ASSERT_TRUE(ui.loadLanguage(Language::kEnglish));
    EXPECT_EQ(ui.getInsertBlankStr(), QStringLiteral("Insert blank %1"));
    EXPECT_EQ(ui.getInsertBlankStr().arg(2), QStringLiteral("Insert blank 2"));
    EXPECT_EQ(ui.getEExportToUSBType_ShortStr(), ui.getEPrintoutType_ShortStr());
    EXPECT_EQ(ui.getPopupSkipWarmUpText().arg("19", "59"),
              QStringLiteral("Instrument warm-up phase: 19 min 59 s\n"
                             "Measurements are not recommended until warm-up is completed."));
    EXPECT_TRUE(ui.getWelcomePopupContentStr().startsWith(
        QStringLiteral("Tap 'Continue' to go through the KovaSetup tutorial.\n")));
    EXPECT_EQ(ui.getInstrumentSpecificationStr(), QStringLiteral("Instrument specification"));
    EXPECT_EQ(ui.getErr_Unexpected(), QStringLiteral("Unexpected"));
    EXPECT_EQ(ui.getErr_System(), QStringLiteral("Hardware error"));
    EXPECT_EQ(ui.property("transmittanceStr").toString(), QStringLiteral("Transmittance"));
    EXPECT_EQ(ui.property("unitAbsorbanceStr"), ui.property("absorbanceUnitStr"));
}

TEST(Translator, FailedLoadKeepsTheLoadedCatalogue)
{
    UVTranslator ui(false);
    ASSERT_TRUE(ui.loadLanguage(Language::kEnglish));
    QSignalSpy changed(&ui, &UVTranslator::translationsChanged);
    EXPECT_FALSE(ui.loadLanguage(Language::kArabic));
    EXPECT_FALSE(ui.loadLanguage(static_cast<Language>(-1)));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(ui.getMeasurementStr(), QStringLiteral("Measurement"));
}

TEST(TranslatorManager, LoadsEveryTranslatorOfTheKind)
{
    EXPECT_EQ(TranslatorManager::instance(), nullptr);
    auto manager = std::make_unique<TranslatorManager>();
    EXPECT_EQ(TranslatorManager::instance(), manager.get());

    // No translator of a kind: nothing to fail.
    EXPECT_TRUE(manager->loadLanguage(Language::kEnglish, true));

    auto failing = std::make_unique<OtherTranslator>(true);
    OtherTranslator* first = failing.get();
    manager->registerTranslator(std::move(failing));
    manager->registerTranslator(std::make_unique<UVTranslator>(true));
    manager->registerTranslator(std::make_unique<UVTranslator>(false));
    UVTranslator* second = UVTranslator::instance(true);
    UVTranslator* ui = UVTranslator::instance(false);

    // The first fails, the second still loads; the answer is false.
    EXPECT_FALSE(manager->loadLanguage(Language::kGerman, true));
    EXPECT_EQ(first->loaded, 0);
    EXPECT_EQ(second->getMeasurementStr(), QStringLiteral("Messung"));
    EXPECT_EQ(ui->getMeasurementStr(), QStringLiteral("vuviz_measurement_text"));

    EXPECT_TRUE(manager->loadLanguage(Language::kEnglish, false));
    EXPECT_FALSE(manager->loadLanguage(static_cast<Language>(16), false));

    manager.reset();
    EXPECT_EQ(TranslatorManager::instance(), nullptr);
    EXPECT_EQ(UVTranslator::instance(false), nullptr);
    EXPECT_EQ(UVTranslator::instance(true), nullptr);
}
