// The pages of the blank screens as the user sees them: the online blank
// screen prompting for the blank and the sample, measuring one or several
// wavelengths or a scan; the blank result screen after a single, a multiple,
// a stopped and a scanned blank. Each state is saved as a picture.

#include "measurement/blank_methods.h"

#include "context/measurement/BlankResultContext.h"
#include "context/measurement/OnlineScreenBlankContext.h"
#include "methods/steps/MF_Color.h"

#include <QSignalSpy>

namespace measurementtest {
namespace {

using context::BlankResultContext;
using context::OnlineScreenBlankContext;
using namespace blanktest;

bool shown(hmitest::HmiRig& rig, const char* name)
{
    QObject* item = rig.find(name);
    return item != nullptr && item->property("visible").toBool();
}

// The page's push transition has ended: the function button stands at the
// window's right edge.
bool buttonInPlace(hmitest::HmiRig& rig, const char* name)
{
    auto* item = qobject_cast<QQuickItem*>(rig.find(name));
    return item != nullptr && item->isVisible() && qRound(item->mapToScene(QPointF(0, 0)).x()) == 395;
}

QString textOf(hmitest::HmiRig& rig, const char* name)
{
    QObject* item = rig.find(name);
    return item != nullptr ? item->property("text").toString() : QString();
}

TEST_F(MeasurementPages, BlankOnlinePagePromptsForTheBlankThenTheSample)
{
    addMethod(blankMethod("101", 1, true));
    const std::uint64_t job = listeningJob();
    auto* screen = new OnlineScreenBlankContext(navigator(), sessionOf("101"));
    screen->setJobId(job);
    navigator()->pushContext(screen);
    ASSERT_NE(rig->waitFor("onlineBlankScreen"), nullptr);
    screen->setLidCloseStatus(true, true);
    ASSERT_TRUE(testsupport::waitUntil([&] { return buttonInPlace(*rig, "promptStartbutton"); }));
    EXPECT_TRUE(shown(*rig, "homebutton"));
    EXPECT_FALSE(shown(*rig, "stopbutton"));
    EXPECT_EQ(textOf(*rig, "tab0"), translator::UVTranslator::current().getBlankTitleStr());
    EXPECT_EQ(textOf(*rig, "promptTipText"), translator::UVTranslator::current().getInsertBlankStr().arg(""));
    screenshot("OnlineBlankScreen-prompt");

    rig->tap("promptStartbutton");
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown(*rig, "stopbutton"); }));
    screen->init_WaveLength_Value({8400, 5460});
    screen->setlamda_Blank_Value("0.5", "3");
    screen->setWaveLength1_Blank_Value("0.4", "3");
    screen->blank_analysis_done(false, true);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown(*rig, "promptBlankBackbutton"); }));
    EXPECT_TRUE(shown(*rig, "promptStartbutton"));
    EXPECT_EQ(textOf(*rig, "tab0"), translator::UVTranslator::current().getMeasurementStr());
    EXPECT_EQ(textOf(*rig, "promptTipText"), translator::UVTranslator::current().getInsertSampleStr().arg(""));
    EXPECT_TRUE(shown(*rig, "homebutton"));
    screenshot("OnlineBlankScreen-sampleprompt");
    EXPECT_TRUE(tookExactly(job, {8113, 8119}));
    endJob(job);
}

TEST_F(MeasurementPages, BlankOnlinePageShowsTheBlankStatus)
{
    addMethod(blankMethod("101", 1, true));
    addMethod(methodWith("201", "Scan", 2, {wavePathStep(false, "400.0", "600.0"), std::make_shared<method::MF_Blank>()}));
    {
        auto* screen = new OnlineScreenBlankContext(navigator(), sessionOf("101"));
        navigator()->pushContext(screen);
        ASSERT_NE(rig->waitFor("onlineBlankScreen"), nullptr);
        screen->init_WaveLength_Value({8400, 5460});
        screen->setlamda_Blank_Value("0.5", "3");
        ASSERT_TRUE(testsupport::waitUntil([&] { return textOf(*rig, "blankValue") == "---"; }));
        screen->setWaveLength1_Blank_Value("0.4", "3");
        ASSERT_TRUE(testsupport::waitUntil([&] { return textOf(*rig, "blankValue") == doneText(); }));
        EXPECT_TRUE(shown(*rig, "stopbutton"));
        screenshot("OnlineBlankScreen-single");

        screen->init_WaveLength_Value({8400, 4000, 5000, 6000});
        ASSERT_TRUE(testsupport::waitUntil([&] { return rig->find("blankValue") == nullptr; }));
        screen->setlamda_Blank_Value("0.5", "3");
        screen->setWaveLength1_Blank_Value("0.4", "3");
        testsupport::settle();
        screenshot("OnlineBlankScreen-multi");
        navigator()->resetContextStack();
        testsupport::settle();
    }
    auto* scan = new OnlineScreenBlankContext(navigator(), sessionOf("201"));
    navigator()->pushContext(scan);
    ASSERT_NE(rig->waitFor("onlineBlankScreen"), nullptr);
    for (int tenths = 4000; tenths <= 5200; tenths += 400)
        scan->updateBlankValueOnGraph(QString::number(tenths / 10) + ".0", "0.01", "");
    ASSERT_NE(rig->waitFor("scanChart"), nullptr);
    screenshot("OnlineBlankScreen-scan");
}

TEST_F(MeasurementPages, BlankResultPageShowsTheBlankOfTheRun)
{
    addMethod(blankMethod("101", 1, true));
    addMethod(methodWith("201", "Scan", 2, {wavePathStep(false, "400.0", "600.0"), std::make_shared<method::MF_Blank>()}));
    struct Case
    {
        std::string id;
        model::TextRows rows;
        bool stopped;
        const char* state;
    };
    const std::vector<Case> cases = {
        {"101", {{"*840.0", "*" + doneText()}, {"546.0", doneText()}}, false, "single"},
        {"101",
         {{"*840.0", "*" + doneText()}, {"400.0", doneText()}, {"500.0", doneText()}, {"600.0", doneText()}},
         false,
         "multi"},
        {"101", {{"*840.0", "*" + doneText()}, {"546.0", stopText()}}, true, "stopped"},
        {"201", {{"400.0", "0.01"}, {"500.0", "0.02"}, {"600.0", "0.01"}}, false, "scan"},
    };
    for (const Case& c : cases) {
        // The screen before it has let go of the click lock of the close.
        context::UVContextBase::enableAllClicks();
        auto* screen = new BlankResultContext(navigator(), sessionOf(c.id));
        screen->setUserStop(c.stopped);
        screen->setBlankResults(c.rows);
        navigator()->pushContext(screen);
        ASSERT_NE(rig->waitFor("resultBlankScreen"), nullptr) << c.state;
        EXPECT_EQ(shown(*rig, "okButton"), !c.stopped) << c.state;
        EXPECT_EQ(shown(*rig, "closeButton"), c.stopped) << c.state;
        EXPECT_EQ(shown(*rig, "restartBlankBtn"), c.stopped) << c.state;
        screenshot(std::string("ResultBlankScreen-") + c.state);
        // The page's buttons reach the screen.
        const char* button = c.stopped ? "closeButton" : "okButton";
        QSignalSpy left(screen, c.stopped ? SIGNAL(resultBlankClose()) : SIGNAL(goBackDataPointsList(bool)));
        ASSERT_TRUE(testsupport::waitUntil([&] { return buttonInPlace(*rig, button); })) << button;
        rig->tap(button);
        EXPECT_TRUE(testsupport::waitUntil([&] { return left.count() == 1; })) << button;
        navigator()->resetContextStack();
        testsupport::settle();
    }
}

// The colour blanks name their tab: the anisidine value's blank is the
// isooctane, and the colour difference measures its reference sample after
// the blank.
TEST_F(MeasurementPages, ColourBlankPagesNameTheirTabs)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    const auto colourMethod = [this](const std::string& id, int scale) {
        auto colour = std::make_shared<method::MF_Color>();
        colour->getRecord().m_colorScale = static_cast<EColorScale>(scale);
        addMethod(blankMethod(id, 4, true, 1, {colour}));
    };
    colourMethod("401", 1);
    colourMethod("405", 5);

    auto* online = new OnlineScreenBlankContext(navigator(), sessionOf("401"));
    navigator()->pushContext(online);
    ASSERT_NE(rig->waitFor("onlineBlankScreen"), nullptr);
    online->setLidCloseStatus(true, true);
    ASSERT_TRUE(testsupport::waitUntil([&] { return textOf(*rig, "tab0") == tr.getBlankIsooctanceTitleStr(); }));
    screenshot("OnlineBlankScreen-isooctane");
    navigator()->resetContextStack();
    testsupport::settle();

    context::UVContextBase::enableAllClicks();
    auto* result = new BlankResultContext(navigator(), sessionOf("401"));
    result->setBlankResults({{"*840.0", "*" + doneText()}, {"350.0", doneText()}});
    navigator()->pushContext(result);
    ASSERT_NE(rig->waitFor("resultBlankScreen"), nullptr);
    EXPECT_EQ(textOf(*rig, "tab0"), tr.getBlankIsooctanceTitleStr());
    screenshot("ResultBlankScreen-isooctane");
    navigator()->resetContextStack();
    testsupport::settle();

    context::UVContextBase::enableAllClicks();
    const std::uint64_t job = listeningJob();
    auto* difference = new OnlineScreenBlankContext(navigator(), sessionOf("405"));
    difference->setJobId(job);
    navigator()->pushContext(difference);
    ASSERT_NE(rig->waitFor("onlineBlankScreen"), nullptr);
    difference->setLidCloseStatus(true, true);
    ASSERT_TRUE(testsupport::waitUntil([&] { return buttonInPlace(*rig, "promptStartbutton"); }));
    EXPECT_EQ(textOf(*rig, "tab0"), tr.getBlankTitleStr());
    rig->tap("promptStartbutton");
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown(*rig, "stopbutton"); }));
    difference->init_WaveLength_Value({8400, 5460});
    difference->setlamda_Blank_Value("0.5", "3");
    difference->setWaveLength1_Blank_Value("0.4", "3");
    difference->blank_analysis_done(false, true);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown(*rig, "promptBlankBackbutton"); }));
    EXPECT_EQ(textOf(*rig, "tab0"), tr.getColorReferenceSampleStr());
    EXPECT_EQ(textOf(*rig, "promptTipText"), tr.getInsertReferenceSampleStr().arg(""));
    screenshot("OnlineBlankScreen-referencesample");
    endJob(job);
}

} // namespace
} // namespace measurementtest
