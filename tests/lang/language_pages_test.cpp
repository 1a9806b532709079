// The user interface in each of its other languages: the home screen, the
// photometric parameter and result pages and a popup, grabbed under
// screenshots/lang/<code>/ (a text drawn outside its element fails the grab);
// and the catalogues held to every check of the catalogue checker.

#include "photometric/photometric_pages.h"
#include "photometric/result_helpers.h"

#include "context/home/HomeContext.h"
#include "context/photometric/PhotometricResultContext.h"
#include "translator/TranslatorManager.h"
#include "translator/UVTranslator.h"

#include <QProcess>

namespace {

using L = translator::TranslatorBase::ELanguage;

struct Language
{
    const char* code;
    L language;
};

void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.code;
}

const Language kLanguages[] = {
    {"zh", L::kChinese}, {"fr", L::kFrench},  {"de", L::kGerman},  {"it", L::kItalian}, {"ja", L::kJapanese},
    {"kr", L::kKorean},  {"pl", L::kPolish},  {"pt", L::kPortuguese}, {"ru", L::kRussian}, {"es", L::kSpanish},
    {"th", L::kThai},    {"tr", L::kTurkish}, {"id", L::kIndonesian},
};

class LanguagePages : public photometrictest::PhotometricPages, public ::testing::WithParamInterface<Language>
{
protected:
    void TearDown() override
    {
        if (auto* translators = translator::TranslatorManager::instance()) {
            EXPECT_TRUE(translators->loadLanguage(L::kEnglish, false));
        }
        g_isInitFailed = false;
        PhotometricPages::TearDown();
    }
    void grab(const char* name) { rig->screenshot(name, std::string("lang/") + GetParam().code); }
};

} // namespace

TEST_P(LanguagePages, HomeParametersResultAndPopup)
{
    translator::TranslatorManager* translators = translator::TranslatorManager::instance();
    ASSERT_NE(translators, nullptr);
    ASSERT_TRUE(translators->loadLanguage(GetParam().language, false));
    EXPECT_EQ(translator::UVTranslator::current().language(), GetParam().language);

    navigator()->resetContextStack();
    ASSERT_NE(rig->waitFor("home"), nullptr);
    // The warm-up list, made before the switch, follows it.
    QObject* firstStep = rig->find("initLabel0");
    ASSERT_NE(firstStep, nullptr);
    EXPECT_EQ(firstStep->property("text").toString().toStdString(),
              translator::UVTranslator::current().getFilterInitialText().toStdString());
    // Where the warm-up leaves the home screen: its application buttons.
    ASSERT_NE(g_homeContext, nullptr);
    g_homeContext->setIsHomeContentVisible(true);
    ASSERT_NE(rig->waitFor("homeContent"), nullptr);
    // So do the application buttons, made with the page.
    QObject* photometric = rig->find("appPhotometricBtn");
    ASSERT_NE(photometric, nullptr);
    EXPECT_EQ(photometric->property("text").toString().toStdString(),
              translator::UVTranslator::current().getPhotometricAppText().toStdString());
    grab("Home");

    context::PhotometricParametersContext* screen = open("101");
    ASSERT_NE(page, nullptr);
    grab("Parameters");

    // A failed initialisation answers a start with the restart popup.
    g_isInitFailed = true;
    screen->startButtonEvent();
    ASSERT_TRUE(waitForPopup(translator::UVTranslator::current().getInitFailedRequireRestartPopContentStr()));
    grab("Popup");
    rig->controller().cancelAllInteractions();
    g_isInitFailed = false;
    navigator()->resetContextStack();
    testsupport::settle();

    ASSERT_TRUE(photometrictest::setResultUnit(*serviceProxy, "101", 3, true));
    navigator()->pushContext(new context::PhotometricResultContext(
        navigator(), resource::MethodEditSession("101"), model::TextRows{{"*840.0", "*0.012", "*97.27"}, {"546.0", "0.850", "14.13"}}));
    page = rig->waitFor("resultScreen");
    ASSERT_NE(page, nullptr);
    grab("Result");
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguagePages, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

// Every catalogue holds every key, authored, with the English placeholders
// and markup, its glossary's terms, one translation per English text and
// glyphs the packaged fonts draw. (Widths are measured by each page grab.)
TEST(LanguageCatalogues, AreAuthoredWholeAndPassEveryCheck)
{
    QProcess process;
    process.start(QString::fromStdString(testsupport::programPath("catalogue-check")),
                  {"--summary", QString::fromStdString(testsupport::sourcePath("qml/translations"))});
    ASSERT_TRUE(process.waitForFinished(300000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0) << qPrintable(out + process.readAllStandardError());
    for (const Language& language : kLanguages)
        EXPECT_TRUE(out.contains(QStringLiteral("%1: clean").arg(language.code))) << qPrintable(out);
}

