// The coded-test zero and online screens over a stored kit in the running
// user interface: the zero's wavelengths, its store for the cuvette
// position and its stopped end; the blank series of five with its stop;
// differential A and B; a result checked against the kit's range.

#include "kit_screens_rig.h"

#include "context/testkits/OnlineScreenSpectroBlankContext.h"
#include "context/testkits/OnlineScreenSpectroContext.h"
#include "context/testkits/SpectroBlankResultContext.h"
#include "context/shared/ContextHelper.h"
#include "context/testkits/TervalinResultContext.h"
#include "methods/steps/MF_Blank.h"
#include "methods/SavedBlanks.h"
#include "model/NormalListModel.h"
#include "resource/settings/SpectroSettingRecord.h"
#include "support/parameter_tables.h"
#include "translator/UVTranslator.h"

#include <gtest/gtest.h>

#include <QTimer>

using testkitstest::KitScreensRig;
using testkitstest::syntheticKit;

class OnlineScreens : public KitScreensRig
{
protected:
    static const translator::UVTranslator& tr() { return translator::UVTranslator::current(); }
    // The second cell of each row of the screen's table.
    static QStringList valuesOf(const context::OnlineScreenSpectroContext& screen)
    {
        QStringList values;
        for (const auto& row : screen.tableRows())
            values << (row.size() > 1 ? row[1] : QString());
        return values;
    }
    // A blank-series screen with the values, on top.
    context::OnlineScreenSpectroContext* series(const std::vector<QString>& values)
    {
        auto* online = new context::OnlineScreenSpectroContext(navigator(), session());
        online->setBlankSRMeasure(true);
        online->initMeasurementTable(values);
        navigator()->pushContext(online);
        pageOf("onlineTervalinScreen");
        return online;
    }
};

TEST_F(OnlineScreens, ZeroStoresItsBlankForTheCuvettePosition)
{
    storeKit(syntheticKit(), eCuvettePosition_20mm);
    auto* zero = new context::OnlineScreenSpectroBlankContext(navigator(), session());
    ASSERT_EQ(zero->measurementType(), 1);
    zero->setOnlyBlankMeasure(true);
    navigator()->pushContext(zero);
    ASSERT_NE(pageOf("onlineSpectroBlankScreen"), nullptr);
    zero->setIsShowPrompt(false);
    // The method corrects at its own wavelength: the step sends it first.
    zero->init_WaveLength_Value({8400, 4100});
    EXPECT_EQ(zero->lamdaWavelengthValue(), "*840.0");
    EXPECT_EQ(zero->waveLength1Value(), "410.0");
    EXPECT_TRUE(zero->isSingleMeasurementVisible());
    EXPECT_EQ(zero->waveLength1_Blank_Value(), "---");
    zero->setlamda_Blank_Value("0.012", "2");
    zero->setWaveLength1_Blank_Value("0.010", "3");
    EXPECT_EQ(zero->waveLength1_Blank_Value(), tr().getEMeasurementStatus_DoneStr());
    screenshot("OnlineSpectroBlankScreen-zero");

    zero->analysis_done(false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return top() != zero; }));
    const MFBlankRecord blank = testsupport::storedStep<method::MF_Blank>(*serviceProxy, "501");
    EXPECT_FALSE(blank.m_remeasureBlank);
    const int slot = method::savedblanks::slotOfCuvettePosition(eCuvettePosition_20mm);
    EXPECT_EQ(method::savedblanks::content(blank, slot), "840.0,0.012,2;410.0,0.010,3;");
    EXPECT_FALSE(method::savedblanks::savedTime(blank, slot).empty());
    EXPECT_TRUE(method::savedblanks::content(blank, method::savedblanks::slotOfCuvettePosition(eCuvettePosition_10mm)).empty());
}

// The zero saved for the position comes back when the wavelengths arrive: a
// wavelength measured again replaces its row, the others keep theirs. A
// saved zero with a value that is no number is none: nothing of it is kept.
TEST_F(OnlineScreens, ZeroKeepsTheSavedRowsOfWavelengthsItDoesNotMeasure)
{
    storeKit(syntheticKit());
    const struct
    {
        const char* saved;
        const char* stored;
    } cases[] = {
        {"840.0,0.012,2;546.0,0.030,1;", "840.0,0.012,2;546.0,0.030,1;410.0,0.020,4;"},
        {"840.0,0.012,2;546.0,x,1;", "410.0,0.020,4;"},
    };
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(storeZeroBlank(c.saved, 3600, true));
        auto* zero = new context::OnlineScreenSpectroBlankContext(navigator(), session());
        zero->setOnlyBlankMeasure(true);
        navigator()->pushContext(zero);
        zero->setIsShowPrompt(false);
        zero->init_WaveLength_Value({8400, 4100});
        zero->setWaveLength1_Blank_Value("0.020", "4");
        zero->analysis_done(false);
        ASSERT_TRUE(testsupport::waitUntil([&] { return top() != zero; })) << c.saved;
        const MFBlankRecord blank = testsupport::storedStep<method::MF_Blank>(*serviceProxy, "501");
        const int slot = method::savedblanks::slotOfCuvettePosition(eCuvettePosition_10mm);
        EXPECT_EQ(method::savedblanks::content(blank, slot), c.stored) << c.saved;
        EXPECT_FALSE(blank.m_remeasureBlank) << c.saved;
    }
}

TEST_F(OnlineScreens, StoppedZeroStaysOnItsResultScreen)
{
    storeKit(syntheticKit());
    auto* zero = new context::OnlineScreenSpectroBlankContext(navigator(), session());
    zero->setOnlyBlankMeasure(true);
    navigator()->pushContext(zero);
    zero->setIsShowPrompt(false);
    zero->init_WaveLength_Value({8400, 4100});
    zero->analysis_done(true);
    context::SpectroBlankResultContext* result = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (result = qobject_cast<context::SpectroBlankResultContext*>(top())) != nullptr; }));
    ASSERT_NE(pageOf("resultSpectroBlankScreen"), nullptr);
    EXPECT_EQ(zero->waveLength1_Blank_Value(), tr().getEMeasurementStatus_StopStr());
    EXPECT_EQ(zero->lamda_Blank_Value(), "*" + tr().getEMeasurementStatus_StopStr());
    EXPECT_TRUE(result->getIsBlankMeasurementStopped());
    // This rig has no reader: the screen goes on without scanning.
    EXPECT_FALSE(result->readerLeased());
    EXPECT_EQ(result->jobId(), 0u);
    EXPECT_TRUE(testsupport::storedStep<method::MF_Blank>(*serviceProxy, "501").m_remeasureBlank);
    screenshot("ResultSpectroBlankScreen");

    // Close leaves both screens.
    bool closed = false;
    QObject::connect(zero, &context::OnlineScreenSpectroBlankContext::spectroBlankClosed, [&] { closed = true; });
    result->resultScreenCloseButtonEvent();
    EXPECT_TRUE(testsupport::waitUntil([&] { return closed; }));
}

TEST_F(OnlineScreens, BlankSeriesKeepsFiveAndAStopRestoresThem)
{
    storeKit(syntheticKit());
    ContextHelper::setTervalinMeasureKind(2);
    // A longer series keeps its last five values.
    context::OnlineScreenSpectroContext* online = series({"0.100", "0.101", "0.102", "0.103", "0.104", "0.105"});
    ASSERT_NE(online, nullptr);
    EXPECT_EQ(online->blankValues(), std::vector<QString>({"0.101", "0.102", "0.103", "0.104", "0.105"}));
    EXPECT_EQ(valuesOf(*online), QStringList({"0.102", "0.103", "0.104", "0.105", "---", "---"}));

    QList<QStringList> announced;
    QObject::connect(online, &context::OnlineScreenSpectroContext::updateBlankSRAbsorbance,
                     [&](QString wv, QString a, QString, bool b) { announced << QStringList{a, b ? "1" : "0"}; });
    online->setWaveLength1_A_Value("0.110");
    EXPECT_EQ(valuesOf(*online), QStringList({"0.102", "0.103", "0.104", "0.105", "0.110", "0.105"}));
    EXPECT_EQ(online->blankValues().front(), "0.102");
    screenshot("OnlineTervalinScreen-blankseries");

    // Stopped: the five old values come back and are announced again.
    announced.clear();
    online->analysis_done(true);
    auto* result = waitForTop<context::TervalinResultContext>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(valuesOf(*online), QStringList({"0.101", "0.102", "0.103", "0.104", "0.105", "0.103"}));
    EXPECT_EQ(announced.size(), 5);
    EXPECT_TRUE(result->blankSRMeasure());
    EXPECT_TRUE(result->isUserStop());
    ContextHelper::setTervalinMeasureKind(0);
}

TEST_F(OnlineScreens, StoppedShortSeriesWithdrawsTheNewValue)
{
    storeKit(syntheticKit());
    context::OnlineScreenSpectroContext* online = series({"0.100", "0.102"});
    ASSERT_NE(online, nullptr);
    EXPECT_EQ(valuesOf(*online), QStringList({"0.100", "0.102", "---", "---", "---", "---"}));
    QStringList withdrawn;
    QObject::connect(online, &context::OnlineScreenSpectroContext::updateBlankSRAbsorbance,
                     [&](QString, QString a, QString, bool b) { withdrawn << (b ? a : "-"); });
    online->setWaveLength1_A_Value("0.110");
    EXPECT_EQ(online->tableRows()[5][1], "0.104");
    online->analysis_done(true);
    ASSERT_NE(waitForTop<context::TervalinResultContext>(), nullptr);
    EXPECT_EQ(withdrawn, QStringList({"0.110", "-"}));
    EXPECT_EQ(valuesOf(*online),
              QStringList({"0.100", "0.102", tr().getEMeasurementStatus_StopStr(), "---", "---", "0.101"}));
    EXPECT_EQ(online->blankValues().size(), 2u);
}

// A failed measurement of the series (its error told, then the end) marks
// its row failed, not stopped; the end a later step of the same run still
// tells is taken no more: one result screen.
TEST_F(OnlineScreens, AFailedSeriesValueIsMarkedFailedAndTheRunEndsOnce)
{
    storeKit(syntheticKit());
    context::OnlineScreenSpectroContext* online = series({"0.100", "0.102"});
    ASSERT_NE(online, nullptr);
    online->analysis_failed();
    online->analysis_done(true);
    auto* result = waitForTop<context::TervalinResultContext>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(valuesOf(*online),
              QStringList({"0.100", "0.102", tr().getEResultType_FailStr(), "---", "---", "0.101"}));
    online->analysis_done(true);
    // A second end would push its result after the screen's end pause
    // (100 ms): a marker due later comes after it.
    bool marked = false;
    QTimer::singleShot(500, [&] { marked = true; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return marked; }));
    testsupport::settle();
    int results = 0;
    for (context::ContextBase* shown : navigator()->getContextStack())
        results += qobject_cast<context::TervalinResultContext*>(shown) != nullptr ? 1 : 0;
    EXPECT_EQ(results, 1);
    EXPECT_EQ(top(), result);
}

TEST_F(OnlineScreens, DifferentialAThenB)
{
    MFTervalinRecord kit = syntheticKit();
    kit.m_allowDifferential = true;
    kit.m_differentiation = true;
    storeKit(kit);
    auto* online = new context::OnlineScreenSpectroContext(navigator(), session());
    online->setBlankSRMeasure(false);
    online->initMeasurementTable({});
    EXPECT_EQ(online->absorbanceValue(), "---/---");
    navigator()->pushContext(online);
    ASSERT_NE(pageOf("onlineTervalinScreen"), nullptr);
    online->setWaveLength1_A_Value("0.512");
    EXPECT_EQ(online->absorbanceValue(), "0.512/---");
    online->setSpectroBMeasure(true);
    EXPECT_TRUE(online->isShowPrompt());
    EXPECT_TRUE(online->tabBar()->bTabbarSettings_D_T_Enable());
    online->setIsShowPrompt(false);
    online->setWaveLength1_A_Value("0.348");
    EXPECT_EQ(online->absorbanceValue(), "0.512/0.348");
}

TEST_F(OnlineScreens, ResultIsCheckedAgainstTheKitsRange)
{
    storeKit(syntheticKit());
    auto* online = new context::OnlineScreenSpectroContext(navigator(), session());
    online->setBlankSRMeasure(false);
    online->initMeasurementTable({});
    navigator()->pushContext(online);
    ASSERT_NE(pageOf("onlineTervalinScreen"), nullptr);
    EXPECT_EQ(online->currentIndexTabForStartAMeasurement(), 2);
    EXPECT_EQ(online->tableRows(), model::TextRows({{"Fe", "---"}}));
    online->setWaveLength1_A_Value("0.734");
    online->sampleidInput_done("Well 3");
    online->setSpectroResults({"Fe,1.234,0.022"});
    EXPECT_EQ(online->tableRows(), model::TextRows({{"Fe", "1.234", "", "Black"}}));
    online->init_WaveLength_Value({});
    screenshot("OnlineTervalinScreen-results");

    online->analysis_done(false);
    auto* result = waitForTop<context::TervalinResultContext>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->absorbanceValue(), "0.734");
    EXPECT_EQ(result->sampeIdValue(), "Well 3");
    EXPECT_EQ(result->lotIdValue(), "LOT00001");
    ASSERT_EQ(result->shownRows().size(), 1u);
    EXPECT_EQ(result->shownRows()[0], model::TextRow({"Fe", "1.234", "", "Black"}));
    EXPECT_FALSE(result->isUserStop());
}

TEST_F(OnlineScreens, EachRunStartsClean)
{
    storeKit(syntheticKit());
    context::OnlineScreenSpectroContext online(navigator(), session());
    online.setBlankSRMeasure(false);
    online.initMeasurementTable({});
    // Without a job a stop has nothing to stop.
    online.stopButtonEvent();
    EXPECT_FALSE(online.stopRequested());
    online.setWaveLength1_A_Value("0.5");
    online.setSpectroResults({"Fe,0.5,0.009"});
    EXPECT_EQ(online.absorbanceValue(), "0.5");
    online.initMeasurementTable({});
    EXPECT_EQ(online.absorbanceValue(), "---");
    EXPECT_TRUE(online.results().isEmpty());
    EXPECT_EQ(online.tableRows(), model::TextRows({{"Fe", "---"}}));

    // The sample's identifier is asked again at each run only when the
    // coded-test settings say so.
    ASSERT_TRUE(addRecord<resource::SpectroSettingRecord_AddSession>());
    for (bool askEachRun : {false, true}) {
        resource::SpectroSettingRecord_EditSession edit("SpectroSetting");
        serviceProxy->requestSession(edit);
        ASSERT_TRUE(edit.isActive());
        edit.getRecord().m_sampleId = askEachRun;
        ASSERT_TRUE(edit.commit());
        serviceProxy->releaseSession(edit);
        online.sampleidInput_done("Well 3");
        online.initMeasurementTable({});
        EXPECT_EQ(online.sampeIdValue(), askEachRun ? QString() : QStringLiteral("Well 3")) << askEachRun;
    }
}
