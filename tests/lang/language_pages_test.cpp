// The user interface in each of its other languages: the home screen, the
// photometric parameter and result pages and a popup, grabbed under
// screenshots/lang/<code>/ (a text drawn outside its element fails the grab);
// and the catalogues held to every check of the catalogue checker.

#include "photometric/online_helpers.h"
#include "photometric/photometric_pages.h"
#include "photometric/result_helpers.h"

#include "context/home/HomeContext.h"
#include "context/photometric/OnlineScreenPhotometricContext.h"
#include "context/photometric/PhotometricResultContext.h"
#include "context/scanquantcolour/ColorParametersContext.h"
#include "context/setupmenu/PeripheralCheckContext.h"
#include "context/setupmenu/SetupTutorialContext.h"
#include "setup/SystemInfo.h"
#include "support/languages.h"
#include "support/parameter_tables.h"
#include "support/short_forms.h"
#include "translator/ThaiWordBreaks.h"
#include "translator/TranslatorManager.h"
#include "translator/UVTranslator.h"

#include <QProcess>
#include <QQuickItem>

namespace {

using L = translator::TranslatorBase::ELanguage;

using Language = testsupport::ShownLanguage;

// Slips a catalogue once had in the texts these pages show: a preposition
// doubled before "up to".
struct Slip
{
    const char* code;
    const char* text;
};
const Slip kSlips[] = {{"fr", "à jusqu'à"}, {"id", "pada hingga"}, {"es", "en hasta"}};

// The texts the window shows that hold a slip: two blanks in a row, or a
// slip of the language.
QStringList slipsShown(const QQuickItem* item, const char* code)
{
    QStringList found;
    if (!item->isVisible())
        return found;
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString();
        bool slip = text.contains(QLatin1String("  "));
        for (const Slip& known : kSlips)
            slip = slip || (qstrcmp(known.code, code) == 0 && text.contains(QString::fromUtf8(known.text)));
        if (slip)
            found << item->objectName() + QLatin1String(": ") + text;
    }
    for (const QQuickItem* child : item->childItems())
        found << slipsShown(child, code);
    return found;
}

// The words of the language a line must not break inside: the Thai
// loanwords and the language's own list.
QStringList unbrokenWords(const char* code)
{
    return translator::unbrokenThaiWords() +
           translator::wordList(QString::fromStdString(
               testsupport::sourcePath(std::string("qml/translations/glossary/") + code + ".words")));
}

// The texts the window shows in which a line may break inside a word that
// must stay whole: "objectName: พี|ค".
QStringList wordsBreakableShown(const QQuickItem* item, const QStringList& words)
{
    QStringList found;
    if (!item->isVisible())
        return found;
    if (item->inherits("QQuickText") && item->property("wrapMode").toInt() != 0) {
        const QStringList broken = translator::wordsBrokenIn(item->property("text").toString(), words);
        if (!broken.isEmpty())
            found << item->objectName() + QLatin1String(": ") + broken.join(QLatin1Char(' '));
    }
    for (const QQuickItem* child : item->childItems())
        found << wordsBreakableShown(child, words);
    return found;
}

const auto& kLanguages = testsupport::kOtherLanguages;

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
    void grab(const char* name)
    {
        rig->screenshot(name, std::string("lang/") + GetParam().code);
        EXPECT_EQ(slipsShown(rig->window()->contentItem(), GetParam().code).join(" | ").toStdString(), "")
            << name;
        expectWordsWhole(name);
    }
    void expectWordsWhole(const std::string& where)
    {
        EXPECT_EQ(wordsBreakableShown(rig->window()->contentItem(), unbrokenWords(GetParam().code))
                      .join(" | ")
                      .toStdString(),
                  "")
            << where;
    }
    // No glossary term in its short form where the page shows it.
    void expectWholeTerms(const char* name)
    {
        EXPECT_EQ(testsupport::shortFormsShown(qobject_cast<QQuickItem*>(page), GetParam().code).join(" | ").toStdString(),
                  "")
            << name;
    }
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
    // The colour tile holds its whole word: no abbreviation where it fits.
    QObject* colour = rig->find("appColorBtn");
    ASSERT_NE(colour, nullptr);
    EXPECT_FALSE(colour->property("text").toString().endsWith('.'))
        << colour->property("text").toString().toStdString();
    grab("Home");

    // Each name of both tables whole at the page's size, one line or two, in
    // the regular face where that holds it.
    context::PhotometricParametersContext* screen = open("101");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(testsupport::cellNamesNotWholeAtTheirSize(page, "methodTable").join(" | ").toStdString(), "");
    expectWholeTerms("Parameters");
    grab("Parameters");
    showTab(1);
    EXPECT_EQ(testsupport::cellNamesNotWholeAtTheirSize(page, "photometricTable").join(" | ").toStdString(),
              "");
    expectWholeTerms("Parameters-photometric");
    grab("Parameters-photometric");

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
    navigator()->resetContextStack();
    testsupport::settle();

    // The sample's prompt with the lid open: the close-lid text follows the
    // prompt after one blank.
    onlinetest::configureMethod(*serviceProxy, "101", {"546.0"}, false, 3);
    auto* online =
        new context::OnlineScreenPhotometricContext(navigator(), resource::MethodEditSession("101"));
    online->setBlankValues(onlinetest::blankRows({"546.0"}));
    navigator()->pushContext(online);
    ASSERT_NE(rig->waitFor("onlineScreen"), nullptr);
    online->setIsShowPrompt(true);
    QObject* tip = rig->waitFor("promptTipText");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->property("text").toString().endsWith(
        translator::UVTranslator::current().getStartWhenLidCloseStr().trimmed()));
    grab("Prompt");
    online->releaseMethodSession();
    navigator()->resetContextStack();
    testsupport::settle();

    // The colour method's page: its tab holds the whole word.
    navigator()->pushContext(new context::ColorParametersContext(navigator(), std::string("401")));
    page = rig->waitFor("colorParametersPage");
    ASSERT_NE(page, nullptr);
    QObject* colourTab = testsupport::findObject(page, QStringLiteral("tab1"));
    ASSERT_NE(colourTab, nullptr);
    EXPECT_EQ(colourTab->property("text").toString(),
              translator::UVTranslator::current().getEAnalysisType_ColorStr());
    EXPECT_FALSE(colourTab->property("text").toString().endsWith('.'));
    grab("ColorParameters");
    navigator()->resetContextStack();
    testsupport::settle();

    // The setup menu, as the home screen's settings button opens it.
    g_homeContext->settingBtnClicked();
    ASSERT_NE(rig->waitFor("setupPage"), nullptr);
    grab("Setup");
    navigator()->resetContextStack();
    testsupport::settle();

    // The tutorial's text pages.
    const bool initialDate = setup::SystemInfo::instance()->m_initialDateEnabled;
    setup::SystemInfo::instance()->m_initialDateEnabled = true; // the date page goes on at once
    auto* tutorial = new context::SetupTutorialContext(navigator());
    navigator()->pushContext(tutorial);
    ASSERT_NE(rig->waitFor("setupTutorialPage"), nullptr);
    for (int index = 1; index < tutorial->pageCount(); ++index) {
        tutorial->forwardButtonEvent();
        ASSERT_TRUE(testsupport::waitUntil([&] { return tutorial->pageIndex() == index; })) << index;
        testsupport::settle();
        // The scan page's text breaks between words ("หาพีค", not "หาพี" / "ค").
        if (index == 1)
            grab("Tutorial-photometric");
        else if (index == 2)
            grab("Tutorial-scan");
        else {
            EXPECT_EQ(slipsShown(rig->window()->contentItem(), GetParam().code).join(" | ").toStdString(), "")
                << index;
            expectWordsWhole("tutorial page " + std::to_string(index));
        }
    }
    setup::SystemInfo::instance()->m_initialDateEnabled = initialDate;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguagePages, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

// The peripheral check in every language, every device connected and then
// none: each name whole at the cells' size, each state clear of its name
// (the grab's layout check).
class PeripheralCheckPages : public LanguagePages
{
};

std::vector<Language> everyLanguage()
{
    std::vector<Language> languages{{"en", L::kEnglish}};
    languages.insert(languages.end(), std::begin(kLanguages), std::end(kLanguages));
    return languages;
}

TEST_P(PeripheralCheckPages, EachStateClearOfItsName)
{
    ASSERT_TRUE(translator::TranslatorManager::instance()->loadLanguage(GetParam().language, false));
    auto* screen = new context::PeripheralCheckContext(navigator());
    navigator()->pushContext(screen);
    page = rig->waitFor("peripheralCheckPage");
    ASSERT_NE(page, nullptr);
    for (const bool connected : {true, false}) {
        screen->setPrinterState(connected);
        screen->setUsbStickState(connected);
        screen->setKovaDirectState(connected);
        screen->setBarcodeReaderState(connected);
        screen->setInnerBarcodeReaderState(connected);
        testsupport::settle();
        EXPECT_EQ(testsupport::cellNamesNotWholeAtTheirSize(page, "peripheralTable").join(" | ").toStdString(),
                  "");
        expectWholeTerms("Peripheral_Check");
        grab(connected ? "Peripheral_Check-connected" : "Peripheral_Check-disconnected");
    }
    navigator()->resetContextStack();
    testsupport::settle();
}

INSTANTIATE_TEST_SUITE_P(Languages, PeripheralCheckPages, ::testing::ValuesIn(everyLanguage()),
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

