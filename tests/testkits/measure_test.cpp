// The coded test-kit measurement screen in the running user interface over
// a store with "501", the synthetic kits and the simulated cell: the
// settings and their per-test lists, the tab titles, the blank switches and
// values, the lid and cuvette watch, and the runs reaching their online
// screen.

#include "testkits_rig.h"

#include "context/shared/ContextHelper.h"
#include "methods/steps/MF_TervalinDiff.h"
#include "methods/helper/MethodHelper.h"
#include "setup/RunMode.h"
#include "setup/ScreenSaver.h"
#include "setup/SystemInfo.h"
#include "support/languages.h"
#include "support/short_forms.h"
#include "translator/TranslatorManager.h"
#include "translator/UVTranslator.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

using Measure = context::SpectroMeasureContext;

class MeasureScreen : public testkitstest::TestKitsRig
{
protected:
    static const translator::UVTranslator& tr() { return translator::UVTranslator::current(); }

    // Kit 10001 on a valid zero blank with the lid as given: the page waits
    // on the sample tab, nothing started.
    Measure* openWaiting(bool lidClosed = false)
    {
        cellWith(1, lidClosed);
        storeZeroBlank("565.0,0.8123,3;", 3600);
        if (HasFatalFailure())
            return nullptr;
        if (openMain() == nullptr)
            return nullptr;
        Q_EMIT g_homeContext->internalBarcodeDataReceivedForSpectroMain(code(10001));
        Measure* measure = measurement();
        if (measure != nullptr) {
            EXPECT_TRUE(testsupport::waitUntil([&] { return measure->watching(); }));
        }
        return measure;
    }
    MFTervalinRecord& kit(Measure* measure) { return measure->tervalinStep().getCopy()->getRecord(); }
    QString tabText(int index) const
    {
        QObject* tab = find(("tab" + std::to_string(index)).c_str());
        return tab != nullptr ? tab->property("text").toString() : QString();
    }
    // This rig has no job service: every run is refused, said so, and the
    // page watches again.
    void expectRefused(Measure* measure)
    {
        EXPECT_TRUE(testsupport::waitUntil([&] { return !popupMessage().isEmpty(); })) << "no error shown";
        EXPECT_EQ(measure->jobId(), 0u);
        EXPECT_EQ(measure->onlineScreen(), nullptr);
        EXPECT_TRUE(testsupport::waitUntil([&] { return measure->watching(); }));
        measure->closePopup();
        testsupport::waitUntil([&] { return popupMessage().isEmpty(); });
    }
    void tapAndWait(const char* name)
    {
        QPointer<QObject> button = rig->waitFor(name);
        ASSERT_NE(button, nullptr) << name;
        rig->tap(name);
        testsupport::waitUntil([&] { return button == nullptr || !button->property("visible").toBool(); }, 3000);
    }
};

TEST_F(MeasureScreen, SettingsKeepPerTestChoices)
{
    Measure* measure = openWaiting();
    ASSERT_NE(measure, nullptr);
    MFTervalinRecord& record = kit(measure);
    record.m_citations = "Fe,Fe2O3";
    record.m_resultsUnit = "mg/l,µg/l";
    record.m_selectedCitation = "20002,Cu";
    EXPECT_EQ(measure->citationValue(), QStringLiteral("Fe"));
    EXPECT_EQ(measure->unitValue(), QStringLiteral("mg/l"));

    // Another test's entry stays; the same value again changes nothing.
    QSignalSpy citation(measure, &Measure::citationValueChanged);
    measure->setCitationValue(QStringLiteral("Fe2O3"));
    measure->setCitationValue(QStringLiteral("Fe2O3"));
    EXPECT_EQ(record.m_selectedCitation, "20002,Cu;10001,Fe2O3");
    EXPECT_EQ(citation.count(), 1);
    EXPECT_EQ(measure->citationValue(), QStringLiteral("Fe2O3"));
    const std::string units = record.m_selectedUnit;
    measure->setUnitValue(QString());
    EXPECT_EQ(record.m_selectedUnit, units);
    measure->setUnitValue(QString::fromUtf8("µg/l"));
    EXPECT_EQ(measure->unitValue(), QString::fromUtf8("µg/l"));
    EXPECT_EQ(record.m_currentEntityNoSelectedUnit, "µg/l");

    QSignalSpy factor(measure, &Measure::dilutionFactorValueChanged);
    measure->setDilutionFactorValue(QStringLiteral("2.5"));
    measure->setDilutionFactorValue(QStringLiteral("2.5004"));
    EXPECT_EQ(measure->dilutionFactorValue(), QStringLiteral("2.500"));
    EXPECT_EQ(factor.count(), 1);

    measure->setPrintOutValue(tr().getEPrintoutType_LongStr());
    EXPECT_NE(record.m_spectroPrintoutType.find("10001,2"), std::string::npos) << record.m_spectroPrintoutType;
    EXPECT_EQ(measure->printOutValue(), tr().getEPrintoutType_LongStr());
    measure->setPrintOutValue(QStringLiteral("nonsense"));
    EXPECT_EQ(measure->printOutValue(), tr().getEPrintoutType_NoStr());
    measure->setExportToUsbValue(2);
    EXPECT_NE(record.m_spectroExportToUSB.find("10001,2"), std::string::npos) << record.m_spectroExportToUSB;
    EXPECT_EQ(measure->exportToUsbValue(), 2);

    // The kit groups' units.
    struct Case
    {
        long article;
        const char* citation;
        const char* units;
        const char* unit;
    } cases[] = {
        {742385, "°dH", "mg/l,mmol/l", ""},          {759026, "°eH", "mg/l,mmol/l", ""},
        {742385, "Ca", "mg/l,mmol/l", "mg/l"},       {795203, "OH", "mg/l", "mmol/l"},
        {795203, "CaCO₃", "mmol/l", "mg/l"},         {795203, "CO3", "mg/l", ""},
        {783592, "Fe", "mg/l,µg/l", "µg/l"},          {910001, "Fe", "mmol/l", "mmol/l"},
    };
    for (const Case& c : cases) {
        record.m_articalNo = c.article;
        record.m_citations = c.citation;
        record.m_resultsUnit = c.units;
        record.m_selectedCitation.clear();
        record.m_selectedUnit.clear();
        EXPECT_EQ(measure->unitValue(), QString::fromUtf8(c.unit)) << c.article << " " << c.citation;
    }

    // Home writes the settings into the stored method.
    ASSERT_NO_FATAL_FAILURE(leave(measure));
    const MFTervalinRecord stored = testsupport::storedStep<method::MF_Tervalin>(*serviceProxy, "501");
    EXPECT_NE(stored.m_spectroPrintoutType.find("10001,0"), std::string::npos) << stored.m_spectroPrintoutType;
    EXPECT_NE(stored.m_spectroExportToUSB.find("10001,2"), std::string::npos) << stored.m_spectroExportToUSB;
    EXPECT_EQ(stored.m_dilutionfactor.toDouble(), 2.5);
}

TEST_F(MeasureScreen, TabTitlesFollowTheSettings)
{
    Measure* measure = openWaiting();
    ASSERT_NE(measure, nullptr);
    const QString yes = tr().getBoolYesStr();
    const QString no = tr().getBoolNoStr();
    const QString settings = tr().getSettingsStr();
    const auto letters = [](const char* text) { return translator::UVTranslator::current().getSpectroSettingsStr().arg(QString::fromUtf8(text)); };
    struct Case
    {
        bool allowDifferential;
        bool differential, turbidity, dilution;
        QString title;
    } cases[] = {
        {true, true, true, true, letters("D,T,Δ")}, {true, true, true, false, letters("T,Δ")},
        {true, true, false, true, letters("D,Δ")},  {true, true, false, false, letters("Δ")},
        {true, false, true, true, letters("D,T")},  {true, false, false, true, letters("D")},
        {true, false, true, false, letters("T")},   {true, false, false, false, settings},
        // Differential without the kit allowing it.
        {false, true, true, true, settings},
    };
    for (const Case& c : cases) {
        kit(measure).m_allowDifferential = c.allowDifferential;
        measure->setTurbidityCorrectionValue(c.turbidity ? yes : no);
        measure->setDilutionValue(c.dilution ? yes : no);
        measure->setDifferentiationValue(c.differential ? yes : no);
        // The row rebuilds on each change; a flag change alone does not.
        Q_EMIT measure->citationValueChanged();
        testsupport::settle();
        EXPECT_EQ(tabText(0), c.title) << c.allowDifferential << c.differential << c.turbidity << c.dilution;
        EXPECT_EQ(ContextHelper::getTabbarSettingsTitle(), c.title);
    }
    kit(measure).m_allowDifferential = false;
    measure->setDifferentiationValue(no);
    measure->setTurbidityCorrectionValue(no);
    measure->setDilutionValue(yes);
    measure->setSpectroTab(0);
    ASSERT_TRUE(waitShown("spectroPromptParameters"));
    // The settings tab hides the start button whatever the lid.
    EXPECT_FALSE(measure->isShowPromptStartAButton());
    screenshot("SpectroMeasurement-settings");
}

// The tabs and the blanks tab in every other language, under
// screenshots/lang/<code>/: each term whole where its place holds it.
class MeasureScreenLanguages : public testsupport::InOtherLanguages<MeasureScreen>
{
};

TEST_P(MeasureScreenLanguages, TabsAndBlanksShowWholeTerms)
{
    ASSERT_TRUE(translator::TranslatorManager::instance()->loadLanguage(GetParam().language, false));
    Measure* measure = openWaiting();
    ASSERT_NE(measure, nullptr);
    measure->setDifferentiationValue(tr().getBoolNoStr());
    measure->setDilutionValue(tr().getBoolNoStr());
    measure->setTurbidityCorrectionValue(tr().getBoolYesStr());
    Q_EMIT measure->citationValueChanged();
    testsupport::settle();
    EXPECT_EQ(tabText(0), tr().getSpectroSettingsStr().arg("T"));
    EXPECT_EQ(tabText(1), tr().getBlanksStr());
    EXPECT_EQ(tabText(2), tr().getSampleStr());
    const auto shortForms = [&] {
        return testsupport::shortFormsShown(qobject_cast<QQuickItem*>(rig->find("spectroMeasurement")),
                                            GetParam().code)
            .join(" | ")
            .toStdString();
    };
    measure->setSpectroTab(1);
    ASSERT_TRUE(waitShown("reagentBlankSwitch"));
    testsupport::settle();
    EXPECT_EQ(shortForms(), "");
    // The grab on the sample tab: a translation on the blanks tab that
    // reads as another key's English text would stand for that key's place.
    measure->setSpectroTab(2);
    ASSERT_TRUE(waitShown("measurementPrompt"));
    testsupport::settle();
    EXPECT_EQ(shortForms(), "");
    rig->screenshot("SpectroMeasurement-sample", std::string("lang/") + GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Languages, MeasureScreenLanguages, ::testing::ValuesIn(testsupport::kOtherLanguages),
                         testsupport::languageCaseName);

TEST_F(MeasureScreen, BlankSwitchesAndValues)
{
    Measure* measure = openWaiting();
    ASSERT_NE(measure, nullptr);

    // Switched on without a value: asked; Cancel turns it off, the choice stays.
    measure->setReagentBlankCustom(true);
    ASSERT_TRUE(waitForPopup(tr().getPopupNoreagentblankavailableContentStr()));
    const std::string choices = ContextHelper::getSharedSpectroText3();
    EXPECT_EQ(choices.rfind("10001,1,LOT00001,", 0), 0u) << choices;
    EXPECT_NE(choices.find(",true;"), std::string::npos) << choices;
    ASSERT_NO_FATAL_FAILURE(tapAndWait("okCancelButton1"));
    EXPECT_FALSE(measure->isReagentBlankCustom());
    EXPECT_EQ(ContextHelper::getSharedSpectroText3(), choices);

    // OK measures the reagent blank now.
    measure->setReagentBlankCustom(true);
    ASSERT_TRUE(waitForPopup(tr().getPopupNoreagentblankavailableContentStr()));
    rig->tap("okCancelButton3");
    ASSERT_TRUE(testsupport::waitUntil([&] { return measure->lastOperation() == Measure::kReagentBlank; }));
    EXPECT_EQ(ContextHelper::getTervalinMeasureKind(), int(Measure::kReagentBlank));
    expectRefused(measure);

    // Six reports keep the last five; two withdrawals leave three.
    for (const char* value : {"0.020", "0.011", "0.012", "0.016", "0.030", "0.040"})
        measure->updateBlankSRAbsorbanceEvent(QString(), QString::fromLatin1(value), QString(), true);
    EXPECT_EQ(kit(measure).m_reagentBlanks, "0.011,0.012,0.016,0.030,0.040,");
    const std::string history = kit(measure).m_reagentAllBlanks;
    EXPECT_EQ(history.rfind("10001,1,LOT00001,", 0), 0u) << history;
    EXPECT_NE(history.find(",0.011,0.012,0.016,0.030,0.040;"), std::string::npos) << history;
    measure->updateBlankSRAbsorbanceEvent(QString(), QString(), QString(), false);
    measure->updateBlankSRAbsorbanceEvent(QString(), QString(), QString(), false);
    ASSERT_EQ(measure->reagentBlankValues().size(), 3u);
    EXPECT_TRUE(measure->isReagentBlankCustom());
    EXPECT_EQ(kit(measure).m_reagentBlanks, "0.011,0.012,0.016,");
    // The lot is kept with the kit, not in the list of kits without one.
    EXPECT_TRUE(ContextHelper::getSharedSpectroText1().empty());

    // Asked whether to measure again, with the values' mean.
    measure->setSpectroTab(1);
    measure->startReagentBlankButtonEvent();
    ASSERT_TRUE(waitForPopup(tr().getPopupMeasurereagentnumberContentStr().arg(QStringLiteral("0.013")).arg(3)));
    ASSERT_NO_FATAL_FAILURE(tapAndWait("stackCancelButton"));
    EXPECT_EQ(measure->reagentBlankValues().size(), 3u);
    ASSERT_TRUE(waitShown("reagentBlankStart"));
    EXPECT_EQ(tabText(1), tr().getBlanksRStr());
    screenshot("SpectroMeasurement-blanks");

    // Both blanks: the longest title takes two lines in its tab, whole.
    measure->setIsSampleBlank(true);
    ASSERT_TRUE(waitForPopup(tr().getPopupNosampleblankavailableInfoContentStr()));
    rig->tap("okCancelButton3");
    ASSERT_TRUE(testsupport::waitUntil([&] { return measure->lastOperation() == Measure::kSampleBlank; }));
    expectRefused(measure);
    ASSERT_TRUE(testsupport::waitUntil([&] { return tabText(1) == tr().getBlanksSRStr(); }));
    QObject* label = rig->find("tab1")->findChild<QObject*>("tabLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->property("truncated").toBool());
    screenshot("SpectroMeasurement-blanks-both");
}

TEST_F(MeasureScreen, TheWatchSeesTheLid)
{
    Measure* measure = openWaiting(false);
    ASSERT_NE(measure, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return measure->lidOpen(); }));
    EXPECT_EQ(measure->lastOperation(), Measure::kNone);
    EXPECT_FALSE(measure->isShowPromptStartAButton());
    ASSERT_TRUE(waitShown("measurementPrompt"));
    screenshot("SpectroMeasurement-sample");

    // Closed on the settings tab: only the flag.
    measure->setSpectroTab(0);
    ASSERT_TRUE(cell.control("lid=1"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return measure->lidCloseStatus(); }));
    EXPECT_TRUE(measure->watching());
    EXPECT_FALSE(measure->isShowPromptStartAButton());
    ASSERT_TRUE(cell.control("lid=0"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !measure->lidCloseStatus(); }));

    // Closed on the sample tab: the sample run starts.
    measure->setSpectroTab(2);
    ASSERT_TRUE(cell.control("lid=1"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return measure->lastOperation() == Measure::kSample; }));
    EXPECT_EQ(ContextHelper::getTervalinMeasureKind(), int(Measure::kSample));
    expectRefused(measure);
    // Watching again, with the lid closed: the start button shows.
    EXPECT_TRUE(testsupport::waitUntil([&] { return measure->isShowPromptStartAButton(); }));
    ASSERT_NO_FATAL_FAILURE(leave(measure));
}

// The watch runs in a thread of its own; a lid moved counts as user
// activity on the GUI thread, where a VIS instrument with its lamp off shows
// the warm-up popup.
TEST_F(MeasureScreen, TheWatchReportsUserActivityOnTheGuiThread)
{
    ASSERT_NO_FATAL_FAILURE(startCell("vis"));
    Measure* measure = openWaiting();
    ASSERT_NE(measure, nullptr);
    const std::int32_t mode = g_ApplicationMode;
    const std::int32_t activity = g_JobActivity;
    g_ApplicationMode = 0;
    g_JobActivity = 1;
    setup::ScreenSaver::instance()->m_lampOff = true;
    std::vector<QThread*> threads;
    const auto watched = QObject::connect(
        g_homeContext, &context::HomeContext::isKVISMachineSpecialTipVisibleChanged, g_homeContext,
        [&] { threads.push_back(QThread::currentThread()); }, Qt::DirectConnection);
    // The report comes after the user activity: closed, then open again,
    // one of them a change the watch reports.
    // The screen's lid state may hold the old state still: the report
    // itself is the event waited for.
    ASSERT_TRUE(cell.control("lid=1"));
    testsupport::waitUntil([&] { return measure->lidCloseStatus() && !threads.empty(); });
    ASSERT_TRUE(cell.control("lid=0"));
    const bool reported = testsupport::waitUntil([&] { return !measure->lidCloseStatus() && !threads.empty(); });
    QObject::disconnect(watched);
    g_ApplicationMode = mode;
    g_JobActivity = activity;
    setup::ScreenSaver::instance()->m_lampOff = false;
    rig->controller().cancelAllInteractions();
    ASSERT_TRUE(reported);
    EXPECT_EQ(threads.front(), QCoreApplication::instance()->thread());
    // The tip cancelled is no longer up: scans are taken again.
    EXPECT_TRUE(testsupport::waitUntil([] { return setup::SystemInfo::instance()->m_isWarmup == 0; }));
    ASSERT_NO_FATAL_FAILURE(leave(measure));
}

// A differential measurement measures with the differential step's texts;
// the first write-back keeps the kit's own aside, a second one leaves them,
// and a restart brings them back.
TEST_F(MeasureScreen, ASecondDifferentialWriteBackKeepsTheKitsOwnTexts)
{
    Measure* measure = openWaiting();
    ASSERT_NE(measure, nullptr);
    std::shared_ptr<method::MFNode> node;
    ASSERT_GE(MethodHelper::findMFByType(measure->methodSession().getMethod(), method::MF_TervalinDiff::kTypeId, node),
              0);
    MFTervalinDiffRecord& diff = std::static_pointer_cast<method::MF_TervalinDiff>(node)->getRecord();
    diff.m_citations = "A,B,A-B";
    diff.m_entityVersion = "D2";
    diff.m_resultsUnit = "mg/l";
    diff.m_rangeLows = "0.1,0.1,0.1;";
    diff.m_rangeHighs = "5,5,5;";
    diff.m_precisions = "2";
    kit(measure).m_allowDifferential = true;
    measure->setDifferentiationValue(tr().getBoolYesStr());
    const MFTervalinRecord own = kit(measure);
    const auto texts = [](const auto& r) {
        return std::vector<std::string>{r.m_citations, r.m_entityVersion, r.m_resultsUnit,
                                        r.m_rangeLows,  r.m_rangeHighs,    r.m_precisions};
    };
    ASSERT_NE(texts(own), texts(diff));
    for (int writeBack = 1; writeBack <= 2; ++writeBack) {
        measure->writeBackSteps();
        EXPECT_EQ(texts(kit(measure)), texts(diff)) << writeBack;
    }
    measure->restartButtonEvent(false);
    EXPECT_EQ(texts(kit(measure)), texts(own));
    ASSERT_NO_FATAL_FAILURE(leave(measure));
}

TEST_F(MeasureScreen, ACuvetteChangeLeadsBackToTheMainScreen)
{
    Measure* measure = openWaiting();
    ASSERT_NE(measure, nullptr);
    // The main screen checks the new cuvette: 50 mm does not fit the kit
    // (turned again should the watch still have been starting up).
    const QString wrong = tr().getPopupwrongcuvettesizecontentStr().arg(QStringLiteral("10.0 mm"));
    bool asked = false;
    for (int turn = 0; turn < 10 && !asked; ++turn) {
        ASSERT_TRUE(cell.control(std::string("position=8\ncuvette=") + (turn % 2 == 0 ? "1" : "0")));
        asked = waitForPopup(wrong, 3000);
    }
    EXPECT_TRUE(asked);
    EXPECT_EQ(stackedMeasurement(), nullptr);
}

TEST_F(MeasureScreen, AZeroRunWritesBackAndIsRefusedWithoutAJob)
{
    Measure* measure = openWaiting();
    ASSERT_NE(measure, nullptr);
    measure->setSpectroTab(1);
    measure->startZeroButtonEvent();
    EXPECT_EQ(measure->lastOperation(), Measure::kZero);
    EXPECT_EQ(measure->spectroTab(), 2);
    EXPECT_EQ(ContextHelper::getTervalinMeasureKind(), int(Measure::kZero));
    // The zero measures the blank anew: written into the stored method.
    EXPECT_TRUE(testsupport::storedStep<method::MF_Blank>(*serviceProxy, "501").m_remeasureBlank);
    expectRefused(measure);
    ASSERT_NO_FATAL_FAILURE(leave(measure));
}
