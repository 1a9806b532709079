// The scan parameter screen and its page over the user method slots of a
// real store: the two tables and their dependent rows, the setters'
// refusals, stamps and linked values, the sensitivity presets, the
// wavelength keyboards, the range check before a start, and a method the
// screen cannot open.

#include "scanquantcolour/scanquantcolour_rig.h"

#include "context/scanquantcolour/ScanParametersContext.h"
#include "methods/steps/MF_PeakValley.h"
#include "methods/steps/MF_Title.h"
#include "methods/steps/MF_WavePath.h"
#include "translator/UVTranslator.h"

#include <QSignalSpy>

#include <functional>

using context::ScanParametersContext;
using scanquantcolourtest::ScanQuantColourPages;
using translator::UVTranslator;

namespace {

core::datetime stampOf(const ScanParametersContext& screen)
{
    return screen.titleHandle().getCopy()->getRecord().m_methodModifiedTime;
}

void setStamp(const ScanParametersContext& screen)
{
    screen.titleHandle().getCopy()->getRecord().m_methodModifiedTime = core::datetime(std::string("2020-01-01 00:00:00"));
}

} // namespace

TEST_F(ScanQuantColourPages, ScanTablesShowTheMethodAndTheirDependentRows)
{
    const UVTranslator& tr = UVTranslator::current();
    auto* screen = push(new ScanParametersContext(navigator(), 0), "scanParametersPage", true);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(screen->hasMethod());
    EXPECT_EQ(screen->methodId(), "201");
    EXPECT_EQ(rowLabels("methodTable"),
              QStringList({tr.getMethodNameStr(), tr.getPrintoutStr(), tr.getResultExportToUSBStr(),
                           tr.getResultExportToKovaDirectStr(), tr.getSampleIDStr(), tr.getMethodBarcodeStr(),
                           tr.getFavoritePositionStr()}));
    EXPECT_EQ(rowValue("methodTable", tr.getResultExportToUSBStr()), tr.getEPrintoutType_NoStr());
    screenshot("ScanParameters-common");

    showTab(1);
    const QList<QStringList> defaults = {{tr.getPathLengthStr(), tr.getEPathLengthType_AutoStr()},
                                         {tr.getMinWavelengthStr(), "400.0 nm"},
                                         {tr.getMaxWavelengthStr(), "500.0 nm"},
                                         {tr.getScanSpeedStr(), tr.getEScanSpeed_MediumStr()},
                                         {tr.getStepStr(), "1.0 nm"},
                                         {tr.getResultsStr(), tr.getEUnit_absorbanceStr()},
                                         {tr.getPeaksValleysStr(), tr.getEPeakValleyType_NoStr()}};
    EXPECT_EQ(rows("scanTable"), defaults) << "the rows the print button hands over";

    // Peaks and valleys bring sensitivity and the detection range, "Own"
    // its threshold and prominence, a fixed path length its cuvette.
    screen->setPeaksValleysValue(tr.getEPeakValleyType_BothStr());
    testsupport::settle();
    EXPECT_EQ(rowLabels("scanTable").mid(7),
              QStringList({tr.getSensitivityStr(), tr.getDectMinStr(), tr.getDectMaxStr()}));
    screen->setSensitivityValue(tr.getESensitivity_OwnStr());
    screen->setPathLengthValue(tr.getEPathLengthType_FixedStr());
    screen->setPathLengthFixedValue(QString::fromUtf8("Ø16.0 mm"));
    screen->setSampleIDValue(tr.getESampleIDType_FixedStr());
    testsupport::settle();
    EXPECT_EQ(rowLabels("scanTable"),
              QStringList({tr.getPathLengthStr(), tr.getPathLengthFixedStr(), tr.getMinWavelengthStr(),
                           tr.getMaxWavelengthStr(), tr.getScanSpeedStr(), tr.getStepStr(), tr.getResultsStr(),
                           tr.getPeaksValleysStr(), tr.getSensitivityStr(), tr.getThresholdStr(),
                           tr.getProminenceStr(), tr.getDectMinStr(), tr.getDectMaxStr()}));
    EXPECT_EQ(rowValue("scanTable", tr.getThresholdStr()), "20 %");
    EXPECT_EQ(rowValue("scanTable", tr.getProminenceStr()), "3.0");
    EXPECT_EQ(rowValue("scanTable", tr.getPathLengthFixedStr()), QString::fromUtf8("Ø16.0 mm"));
    EXPECT_TRUE(rowLabels("methodTable").contains(tr.getIDStr()));
    screenshot("ScanParameters-scan");

    screen->setPeaksValleysValue(tr.getEPeakValleyType_NoStr());
    testsupport::settle();
    EXPECT_EQ(rowLabels("scanTable").size(), 8) << "the peak rows leave with peaks and valleys";
}

TEST_F(ScanQuantColourPages, ScanSettersStoreAndStampOnlyChangesAndRefuseWhatNamesNothing)
{
    const UVTranslator& tr = UVTranslator::current();
    auto* screen = push(new ScanParametersContext(navigator(), std::string("201")), "scanParametersPage", true);
    ASSERT_TRUE(screen->hasMethod());
    struct Case
    {
        const char* what;
        std::function<void()> write;
        std::function<QString()> read;
        QString expected;
        bool stamps;
    };
    auto speed = [&] { return screen->scanSpeedValue(); };
    auto unit = [&] { return screen->scanUnitValue(); };
    auto step = [&] { return screen->step_nmValue(); };
    auto threshold = [&] { return screen->thresholdValue(); };
    auto prominence = [&] { return screen->prominenceValue(); };
    auto minimum = [&] { return screen->minWaveLengthValue(); };
    auto detectMin = [&] { return screen->detectMinValue(); };
    const std::vector<Case> cases = {
        {"speed Low", [&] { screen->setScanSpeedValue(tr.getEScanSpeed_LowStr()); }, speed,
         tr.getEScanSpeed_LowStr(), true},
        {"speed Low again", [&] { screen->setScanSpeedValue(tr.getEScanSpeed_LowStr()); }, speed,
         tr.getEScanSpeed_LowStr(), false},
        {"speed naming nothing", [&] { screen->setScanSpeedValue("Fast"); }, speed, tr.getEScanSpeed_LowStr(), false},
        {"unit %T", [&] { screen->setScanUnitValue("%T"); }, unit, tr.getEUnit_transmittanceStr(), true},
        {"unit naming nothing", [&] { screen->setScanUnitValue("mA"); }, unit, tr.getEUnit_transmittanceStr(), false},
        {"step from the list", [&] { screen->setStep_nmValue("0.5 nm"); }, step, "0.5 nm", true},
        {"step no number", [&] { screen->setStep_nmValue("fine"); }, step, "0.5 nm", false},
        {"step of nothing", [&] { screen->setStep_nmValue("0 nm"); }, step, "0.5 nm", false},
        {"threshold 35", [&] { screen->setThresholdValue("35"); }, threshold, "35 %", true},
        {"threshold beyond 100", [&] { screen->setThresholdValue("150"); }, threshold, "35 %", false},
        {"threshold no number", [&] { screen->setThresholdValue("x"); }, threshold, "35 %", false},
        {"prominence 4.5", [&] { screen->setProminenceValue("4.5"); }, prominence, "4.5", true},
        {"prominence below 1", [&] { screen->setProminenceValue("0.5"); }, prominence, "4.5", false},
        {"minimum 450", [&] { screen->setMinWaveLengthValue("450.0"); }, detectMin, "450.0 nm", true},
        {"minimum no number", [&] { screen->setMinWaveLengthValue("abc"); }, minimum, "450.0 nm", false},
        {"detect minimum 460", [&] { screen->setDetectMinValue("460.0"); }, detectMin, "460.0 nm", true},
        {"minimum unchanged", [&] { screen->setMinWaveLengthValue("450"); }, detectMin, "460.0 nm", false},
        {"export to USB Long", [&] { screen->setExportToUsbValue(tr.getEPrintoutType_LongStr()); },
         [&] { return screen->exportToUsbValue(); }, tr.getEPrintoutType_LongStr(), true},
        {"peaks naming nothing", [&] { screen->setPeaksValleysValue("Some"); },
         [&] { return screen->peaksValleysValue(); }, tr.getEPeakValleyType_NoStr(), false},
        {"sensitivity naming nothing", [&] { screen->setSensitivityValue("Medium"); }, threshold, "35 %", false},
    };
    for (const Case& c : cases) {
        setStamp(*screen);
        const core::datetime before = stampOf(*screen);
        c.write();
        EXPECT_EQ(c.read(), c.expected) << c.what;
        EXPECT_EQ(!(stampOf(*screen) == before), c.stamps) << c.what;
    }
    EXPECT_EQ(screen->maxWaveLengthValue(), "500.0 nm");
    screen->setMaxWaveLengthValue("650.5 nm");
    EXPECT_EQ(screen->detectMaxValue(), "650.5 nm") << "the maximum moves the detect maximum";
    EXPECT_EQ(screen->peakValleyHandle().getCopy()->getRecord().m_sensitivity, eSensitivity_Low);
}

TEST_F(ScanQuantColourPages, ScanSensitivityPresetsApplyOnEveryChoice)
{
    const UVTranslator& tr = UVTranslator::current();
    auto* screen = push(new ScanParametersContext(navigator(), std::string("202")), "scanParametersPage", true);
    struct Case
    {
        QString choice;
        QString threshold;
        QString prominence;
        ESensitivity stored;
    };
    for (const Case& c : {Case{tr.getESensitivity_HighStr(), "5 %", "2.0", eSensitivity_High},
                          Case{tr.getESensitivity_LowStr(), "20 %", "3.0", eSensitivity_Low},
                          Case{tr.getESensitivity_OwnStr(), "20 %", "3.0", eSensitivity_Own}}) {
        screen->setThresholdValue("50");
        screen->setSensitivityValue(c.choice);
        EXPECT_EQ(screen->thresholdValue(), c.threshold) << c.choice.toStdString();
        EXPECT_EQ(screen->prominenceValue(), c.prominence) << c.choice.toStdString();
        EXPECT_EQ(screen->peakValleyHandle().getCopy()->getRecord().m_sensitivity, c.stored);
    }
    // "Own" again: 20 and 3 anew, no sensitivity change announced.
    screen->setThresholdValue("70");
    screen->setProminenceValue("7");
    QSignalSpy sensitivity(screen, &ScanParametersContext::sensitivityValueChanged);
    QSignalSpy threshold(screen, &ScanParametersContext::thresholdValueChanged);
    screen->setSensitivityValue(tr.getESensitivity_OwnStr());
    EXPECT_EQ(screen->thresholdValue(), "20 %");
    EXPECT_EQ(screen->prominenceValue(), "3.0");
    EXPECT_EQ(sensitivity.count(), 0);
    EXPECT_EQ(threshold.count(), 1);
}

TEST_F(ScanQuantColourPages, ScanWavelengthKeyboardsRoundToHalfNanometresAndMoveTheDetectRange)
{
    const UVTranslator& tr = UVTranslator::current();
    auto* screen = push(new ScanParametersContext(navigator(), std::string("203")), "scanParametersPage", true);
    struct Case
    {
        const char* typed;
        const char* shown;
    };
    for (const Case& c : {Case{"400.2", "400.0 nm"}, Case{"400.3", "400.5 nm"}, Case{"400.7", "400.5 nm"},
                          Case{"400.8", "401.0 nm"}}) {
        screen->showStringKeyboardInteraction(tr.getMinWavelengthStr(), screen->minWaveLengthValue());
        typeIntoKeyboard(c.typed);
        EXPECT_TRUE(keyboardClosed());
        EXPECT_EQ(screen->minWaveLengthValue(), c.shown) << c.typed;
        EXPECT_EQ(screen->detectMinValue(), c.shown) << c.typed;
    }
    // The row's tap opens the keyboard with the stored value; cancelling
    // changes nothing.
    showTab(1);
    screen->showStringKeyboardInteraction(tr.getMaxWavelengthStr(), "no number");
    QObject* input = rig->waitFor("keyboardInput");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->property("text").toString(), "500.0") << "the stored value without a number shown";
    screenshot("ScanParameters-keyboard");
    rig->tap("keyboardCancel");
    EXPECT_TRUE(keyboardClosed());
    EXPECT_EQ(screen->maxWaveLengthValue(), "500.0 nm");

    screen->showStringKeyboardInteraction(tr.getThresholdStr(), screen->thresholdValue());
    typeIntoKeyboard("42");
    EXPECT_TRUE(testsupport::waitUntil([&] { return screen->thresholdValue() == "42 %"; }));
}

TEST_F(ScanQuantColourPages, AScanRangeNoWholeNumberOfStepsIsRefusedBeforeAnyStart)
{
    const UVTranslator& tr = UVTranslator::current();
    auto* screen = push(new ScanParametersContext(navigator(), std::string("204")), "scanParametersPage", false);
    screen->setIsWaittingShow(true);
    screen->setMethodNameValue("Nitrate");
    screen->setStep_nmValue("0.5");
    EXPECT_TRUE(screen->startBtnEnabled());
    screen->setStep_nmValue("3");
    EXPECT_FALSE(screen->startBtnEnabled()) << "1000 tenths are no multiple of 30";
    screen->startButtonEvent();
    EXPECT_TRUE(waitForPopup(tr.getWavelengthStepNotvalidStrContentStr()));
    screenshot("ScanParameters-steprefused");
    EXPECT_FALSE(screen->startPending());
    EXPECT_EQ(screen->runningJobId(), 0u);
    EXPECT_FALSE(screen->isWaittingShow());
    EXPECT_TRUE(screen->isEditModeEnter()) << "a screen opened to run becomes editable";
    EXPECT_EQ(stored<method::MF_Title>("204").m_method_title, "204") << "nothing stored";
    rig->controller().cancelAllInteractions();
}

TEST_F(ScanQuantColourPages, WithoutItsMethodTheScanScreenShowsNothingAndStartsNothing)
{
    resource::MethodEditSession leased("205");
    leased.setOwner("job");
    serviceProxy->requestSession(leased);
    ASSERT_TRUE(leased.isActive());
    struct Case
    {
        const char* what;
        std::function<ScanParametersContext*()> make;
    };
    const Case cases[] = {
        {"leased elsewhere", [&] { return new ScanParametersContext(navigator(), std::string("205")); }},
        {"slot beyond the twenty", [&] { return new ScanParametersContext(navigator(), 20); }},
    };
    for (const Case& c : cases) {
        ScanParametersContext* screen = push(c.make(), "scanParametersPage", false);
        EXPECT_FALSE(screen->hasMethod()) << c.what;
        EXPECT_EQ(screen->minWaveLengthValue(), "") << c.what;
        EXPECT_EQ(screen->sensitivityValue(), "") << c.what;
        screen->setMinWaveLengthValue("300");
        screen->setSensitivityValue(UVTranslator::current().getESensitivity_HighStr());
        EXPECT_EQ(screen->thresholdValue(), "") << c.what;
        screen->startButtonEvent();
        EXPECT_FALSE(screen->startPending()) << c.what;
        EXPECT_TRUE(screen->saveParameters()) << c.what;
        screen->goBackButtonEvent();
        testsupport::settle();
    }
    serviceProxy->releaseSession(leased);
    EXPECT_EQ(stored<method::MF_WavePath>("205").m_minWavelength.toString(), "400.0");
}

TEST_F(ScanQuantColourPages, LeavingTheScanScreenStoresTheEdits)
{
    auto* screen = push(new ScanParametersContext(navigator(), std::string("206")), "scanParametersPage", true);
    screen->setPeaksValleysValue(UVTranslator::current().getEPeakValleyType_PeakStr());
    screen->setMaxWaveLengthValue("620");
    EXPECT_EQ(stored<method::MF_PeakValley>("206").m_peakvalleyType, ePeakValleyType_No);
    screen->goBackButtonEvent();
    testsupport::settle();
    EXPECT_EQ(stored<method::MF_PeakValley>("206").m_peakvalleyType, ePeakValleyType_Peak);
    EXPECT_EQ(stored<method::MF_WavePath>("206").m_maxWavelength.toString(), "620.0");
    EXPECT_EQ(stored<method::MF_PeakValley>("206").m_maxDetect.toString(), "620.0");
}

// Mode 1 shows the waiting popup, whose close takes the user home; another
// mode shows nothing.
TEST_F(ScanQuantColourPages, TheScanScreensHomeWaitingPopupClosesIntoGoingHome)
{
    auto* screen = push(new ScanParametersContext(navigator(), std::string("207")), "scanParametersPage", false);
    QSignalSpy home(screen, &context::ParameterContext::goHome);
    screen->showHomeWaitingPopup(0);
    screen->showHomeWaitingPopup(2);
    testsupport::settle();
    EXPECT_EQ(rig->find("waitingPopup"), nullptr);

    screen->showHomeWaitingPopup(1);
    EXPECT_TRUE(waitShown("waitingPopup"));
    EXPECT_EQ(home.count(), 0);
    Q_EMIT screen->closePopUp(true);
    EXPECT_TRUE(waitGone("waitingPopup"));
    EXPECT_TRUE(testsupport::waitUntil([&] { return home.count() == 1; }));
}
