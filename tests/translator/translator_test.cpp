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
    ASSERT_EQ(translator::keyTable().size(), 1168u);
    for (int index = 0; index <= static_cast<int>(Language::kMAX); ++index) {
        const auto language = static_cast<Language>(index);
        UVTranslator catalogue(false);
        const bool hasCatalogue = language != Language::kArabic && language != Language::kHindu;
        ASSERT_EQ(catalogue.loadLanguage(language), hasCatalogue) << index;
        if (!hasCatalogue)
            continue;
        for (const translator::KeyText& entry : translator::keyTable()) {
            const QString english = QString::fromUtf8(entry.english);
            // A text that follows a count: its form for many, then for one.
            const QString text = catalogue.translate(entry.key, entry.englishOne != nullptr ? 5 : -1);
            ASSERT_NE(text, QString::fromUtf8(entry.key)) << index << " lacks " << entry.key;
            EXPECT_EQ(placeholders(text), placeholders(english)) << index << " " << entry.key;
            if (language == Language::kEnglish) {
                EXPECT_EQ(text, english) << entry.key;
            }
            if (entry.englishOne != nullptr) {
                const QString one = catalogue.translate(entry.key, 1);
                EXPECT_EQ(placeholders(one), placeholders(english)) << index << " " << entry.key;
                if (language == Language::kEnglish) {
                    EXPECT_EQ(one, QString::fromUtf8(entry.englishOne)) << entry.key;
                }
            }
        }
    }
}

// A text whose words follow a count reads right for each count in each
// language's own plural rules (French takes the singular for 0 and 1,
// Russian and Polish have three forms).
TEST(Translator, ACountedTextTakesTheLanguagesFormForTheCount)
{
    const struct
    {
        Language language;
        int count;
        QString text;
    } cases[] = {
        {Language::kEnglish, 1, "1 of 3 files was written to the USB flash drive."},
        {Language::kEnglish, 0, "0 of 3 files were written to the USB flash drive."},
        {Language::kEnglish, 2, "2 of 3 files were written to the USB flash drive."},
        {Language::kFrench, 0, "0 fichier sur 3 a été écrit sur la clé USB."},
        {Language::kFrench, 1, "1 fichier sur 3 a été écrit sur la clé USB."},
        {Language::kFrench, 2, "2 fichiers sur 3 ont été écrits sur la clé USB."},
        {Language::kGerman, 1, "1 von 3 Dateien wurde auf den USB-Stick geschrieben."},
        {Language::kGerman, 2, "2 von 3 Dateien wurden auf den USB-Stick geschrieben."},
        {Language::kSpanish, 1, "Se escribió 1 de 3 archivos en la memoria USB."},
        {Language::kSpanish, 2, "Se escribieron 2 de 3 archivos en la memoria USB."},
        {Language::kItalian, 1, "Scritto 1 file su 3 nella chiavetta USB."},
        {Language::kPortuguese, 1, "1 de 3 arquivos foi gravado no pen drive USB."},
        {Language::kPortuguese, 0, "0 de 3 arquivos foram gravados no pen drive USB."},
    };
    for (const auto& c : cases) {
        UVTranslator ui(false);
        ASSERT_TRUE(ui.loadLanguage(c.language));
        EXPECT_EQ(ui.getExportFilesWrittenCountStr(c.count).arg(c.count).arg(3), c.text)
            << static_cast<int>(c.language) << " " << c.count;
    }
    const struct
    {
        Language language;
        QStringList days; // for 1, 2, 5, 11, 21, 22 days
    } reminders[] = {
        {Language::kEnglish, {"1 day", "2 days", "5 days", "11 days", "21 days", "22 days"}},
        {Language::kFrench, {"1 jour", "2 jours", "5 jours", "11 jours", "21 jours", "22 jours"}},
        {Language::kRussian, {"остался 1 день", "осталось 2 дня", "осталось 5 дней", "осталось 11 дней",
                              "остался 21 день", "осталось 22 дня"}},
        {Language::kPolish, {"1 dzień", "2 dni", "5 dni", "11 dni", "21 dni", "22 dni"}},
    };
    for (const auto& r : reminders) {
        UVTranslator ui(false);
        ASSERT_TRUE(ui.loadLanguage(r.language));
        int i = 0;
        for (const int days : {1, 2, 5, 11, 21, 22}) {
            const QString text = ui.getPopInfo1096ReminderBeforeReachedContentStr(days).arg(days);
            EXPECT_TRUE(text.contains(r.days[i++])) << static_cast<int>(r.language) << ": " << text.toStdString();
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
