// The photometric online screen over the stored user methods: its value
// table by wavelengths, correction and unit; the value slots' table,
// signals and stop button; the stop's marks and its single message; the
// end of the analysis going home or to the result screen.

#include "photometric/online_helpers.h"
#include "photometric/photometric_pages.h"

#include "context/measurement/PreparedContexts.h"
#include "context/measurement/ReceivingScreens.h"
#include "context/photometric/PhotometricResultContext.h"
#include "translator/UVTranslator.h"

#include <QSignalSpy>

namespace {

using context::OnlineScreenPhotometricContext;
using model::RowPropertiesModel;
using onlinetest::Rows;
using photometrictest::PhotometricPages;

const std::vector<const char*> kThree = {"400.0", "500.0", "600.0"};
const std::vector<const char*> kFive = {"400.0", "450.0", "500.0", "550.0", "600.0"};

// The online screen of the stored method, configured first, with its blank
// rows handed over.
OnlineScreenPhotometricContext* onlineScreen(resource::component::ResourceServiceProxy& store,
                                             hmi::ContextManager* navigator, const std::string& id,
                                             const std::vector<const char*>& wavelengths, bool lamda,
                                             int unit)
{
    onlinetest::configureMethod(store, id, wavelengths, lamda, unit);
    auto* screen = new OnlineScreenPhotometricContext(navigator, resource::MethodEditSession(id));
    screen->setBlankValues(onlinetest::blankRows(wavelengths));
    return screen;
}

} // namespace

TEST_F(PhotometricPages, OnlineTableFollowsWavelengthsCorrectionAndUnit)
{
    struct Case
    {
        std::string id;
        std::vector<const char*> wavelengths;
        bool lamda;
        int unit;
        Rows rows;
        bool single;
    };
    const std::vector<Case> cases = {
        {"101", {"546.0"}, false, 3, {{"546.0", "---", "---"}}, true},
        {"102",
         kThree,
         true,
         1,
         {{"*840.0", "*---"}, {"400.0", "---"}, {"500.0", "---"}, {"600.0", "---"}},
         false},
        {"103",
         kFive,
         false,
         2,
         {{"400.0", "---"}, {"450.0", "---"}, {"500.0", "---"}, {"550.0", "---"}, {"600.0", "---"}},
         false},
        {"104", {"546.0"}, true, 2, {{"*840.0", "*---"}, {"546.0", "---"}}, true},
    };
    for (const Case& c : cases) {
        onlinetest::configureMethod(*serviceProxy, c.id, c.wavelengths, c.lamda, c.unit);
        OnlineScreenPhotometricContext screen(navigator(), resource::MethodEditSession(c.id));
        EXPECT_EQ(screen.columnNums(), 0) << "no table before the blank rows";
        EXPECT_FALSE(screen.lidCloseStatus());
        screen.setBlankValues(onlinetest::blankRows(c.wavelengths));
        ASSERT_NE(screen.getModel(), nullptr) << c.id;
        EXPECT_EQ(screen.tableRows(), c.rows) << c.id;
        EXPECT_EQ(screen.getModel()->rows(), c.rows) << c.id;
        EXPECT_EQ(screen.columnNums(), c.unit == 3 ? 3 : 2) << c.id;
        EXPECT_EQ(screen.isSingleMeasurementVisible(), c.single) << c.id;
        EXPECT_EQ(screen.isAbsorbanceVisible(), c.unit != 2) << c.id;
        EXPECT_EQ(screen.isTransmVisible(), c.unit != 1) << c.id;
        EXPECT_EQ(screen.isLamdaVisible(), c.lamda) << c.id;
        // The correction row stands out only above several wavelengths.
        EXPECT_EQ(onlinetest::rowStyle(*screen.getModel(), 0),
                  c.lamda && !c.single ? RowPropertiesModel::Highlighted1 : RowPropertiesModel::Normal)
            << c.id;
        screen.releaseMethodSession();
    }
}

TEST_F(PhotometricPages, OnlineValuesReachTableSignalsAndStopButtonByWavelength)
{
    // One wavelength, both quantities: the page's signal, not the model.
    {
        std::unique_ptr<OnlineScreenPhotometricContext> screen(
            onlineScreen(*serviceProxy, navigator(), "101", {"546.0"}, false, 3));
        QSignalSpy absorbance(screen.get(), &OnlineScreenPhotometricContext::waveLength1_A_ValueChanged);
        screen->setWaveLength1_A_Value("0.512");
        screen->setWaveLength1_A_Value("0.512");
        EXPECT_EQ(absorbance.count(), 1) << "an equal text does nothing";
        EXPECT_FALSE(screen->stopButtonEnable()) << "the only wavelength has its value";
        EXPECT_EQ(screen->tableRows(), (Rows{{"546.0", "0.512", "---"}}));
        EXPECT_EQ(screen->getModel()->rows(), (Rows{{"546.0", "---", "---"}}));
        screen->releaseMethodSession();
    }
    // Five wavelengths of %T: only the fifth ends the stop button.
    {
        std::unique_ptr<OnlineScreenPhotometricContext> screen(
            onlineScreen(*serviceProxy, navigator(), "102", kFive, false, 2));
        screen->setWaveLength4_T_Value("50.1");
        EXPECT_TRUE(screen->stopButtonEnable());
        EXPECT_EQ(screen->getModel()->rows()[3], (std::vector<QString>{"550.0", "50.1"}));
        screen->setWaveLength5_T_Value("40.0");
        EXPECT_FALSE(screen->stopButtonEnable());
        EXPECT_EQ(screen->getModel()->rows()[4], (std::vector<QString>{"600.0", "40.0"}));
        // A new measurement shows every value waiting again.
        screen->init_WaveLength_Value({});
        EXPECT_EQ(screen->waveLength5_T_Value(), "---");
        EXPECT_EQ(screen->getModel()->rows()[4], (std::vector<QString>{"600.0", "---"}));
        screen->releaseMethodSession();
    }
    // The correction value carries its asterisk; its row stays highlighted.
    {
        std::unique_ptr<OnlineScreenPhotometricContext> screen(
            onlineScreen(*serviceProxy, navigator(), "103", kThree, true, 1));
        screen->setlamda_A_Value("0.003");
        EXPECT_EQ(screen->lamda_A_Value(), "*0.003");
        EXPECT_EQ(screen->getModel()->rows()[0], (std::vector<QString>{"*840.0", "*0.003"}));
        EXPECT_EQ(onlinetest::rowStyle(*screen->getModel(), 0), RowPropertiesModel::Highlighted1);
        // Only stored and signalled: neither the table nor the stop button.
        QSignalSpy second(screen.get(), &OnlineScreenPhotometricContext::waveLength3_A_ValueChanged);
        screen->setWaveLength_A_Value("0.7", 3);
        screen->setWaveLength_A_Value("0.7", 6);
        EXPECT_EQ(second.count(), 1);
        EXPECT_EQ(screen->waveLength3_A_Value(), "0.7");
        EXPECT_EQ(screen->getModel()->rows()[3][1], "---");
        EXPECT_TRUE(screen->stopButtonEnable());
        screen->releaseMethodSession();
    }
}

TEST_F(PhotometricPages, OnlineStopMarksTheFirstWaitingValueAndStopsOnce)
{
    onlinetest::ListeningJobs jobs(project);
    struct Case
    {
        std::string id;
        std::vector<const char*> wavelengths;
        int unit;
        std::function<void(OnlineScreenPhotometricContext&)> measured;
        Rows marked;
    };
    const QString stop = onlinetest::stopText();
    const std::vector<Case> cases = {
        {"101",
         kThree,
         1,
         [](OnlineScreenPhotometricContext& s) {
             s.setWaveLength1_A_Value("0.1");
             s.setWaveLength2_A_Value("0.2");
         },
         {{"400.0", "0.1"}, {"500.0", "0.2"}, {"600.0", stop}}},
        {"102",
         {"400.0", "500.0"},
         3,
         [](OnlineScreenPhotometricContext& s) {
             s.setWaveLength1_A_Value("0.1");
             s.setWaveLength1_T_Value("79.4");
             s.setWaveLength2_A_Value("0.2");
         },
         {{"400.0", "0.1", "79.4"}, {"500.0", "0.2", stop}}},
        {"103",
         {"400.0", "500.0"},
         3,
         [](OnlineScreenPhotometricContext&) {},
         {{"400.0", stop, stop}, {"500.0", "---", "---"}}},
        // Every value in: the last row's first value.
        {"104",
         {"546.0"},
         2,
         [](OnlineScreenPhotometricContext& s) { s.setWaveLength1_T_Value("14.1"); },
         {{"546.0", stop}}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<OnlineScreenPhotometricContext> screen(
            onlineScreen(*serviceProxy, navigator(), c.id, c.wavelengths, false, c.unit));
        ASSERT_EQ(screen->measurementType(), 1) << c.id;
        const std::uint64_t job = jobs.start();
        screen->setJobId(job);
        c.measured(*screen);
        screen->stopButtonEvent();
        screen->stopButtonEvent();
        EXPECT_EQ(screen->tableRows(), c.marked) << c.id;
        EXPECT_TRUE(jobs.tookExactly(job, {8080})) << c.id;
        jobs.end(job);
        screen->releaseMethodSession();
    }
    // Without a job the stop is only latched.
    std::unique_ptr<OnlineScreenPhotometricContext> idle(
        onlineScreen(*serviceProxy, navigator(), "105", {"546.0"}, false, 1));
    idle->stopButtonEvent();
    EXPECT_TRUE(idle->userStopPressed());
    EXPECT_EQ(idle->tableRows(), (Rows{{"546.0", "---"}}));
    idle->releaseMethodSession();
}

TEST_F(PhotometricPages, OnlineAnalysisEndGoesHomeOrShowsTheResult)
{
    onlinetest::ListeningJobs jobs(project);
    // Home first: the user stop goes out, the end goes home, no result.
    auto* home = onlineScreen(*serviceProxy, navigator(), "101", {"546.0"}, false, 1);
    context::listPreparedContext(home);
    const std::uint64_t first = jobs.start();
    home->setJobId(first);
    navigator()->pushContext(home);
    EXPECT_FALSE(context::isPreparedContext(home)) << "pushed: off the prepared screens";
    QSignalSpy homes(home, &context::UVContextBase::goHome);
    home->goHomeButtonEvent();
    EXPECT_TRUE(jobs.tookExactly(first, {8080}));
    home->analysis_done(false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return homes.count() == 1; }));
    EXPECT_EQ(top(), home);
    jobs.end(first);
    navigator()->resetContextStack();
    testsupport::settle();

    // A stop, then the end: the job is forgotten and the result screen
    // takes the marked rows; its home and restart come down this screen.
    auto* stopped = onlineScreen(*serviceProxy, navigator(), "102", kThree, true, 1);
    const std::uint64_t second = jobs.start();
    stopped->setJobId(second);
    navigator()->pushContext(stopped);
    stopped->setlamda_A_Value("0.01");
    stopped->setWaveLength1_A_Value("0.5");
    stopped->stopButtonEvent();
    stopped->analysis_done(true);
    stopped->analysis_done(true);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return qobject_cast<context::PhotometricResultContext*>(top()); }));
    auto* result = qobject_cast<context::PhotometricResultContext*>(top());
    EXPECT_EQ(
        result->rows(),
        (Rows{{"*840.0", "*0.01"}, {"400.0", "0.5"}, {"500.0", onlinetest::stopText()}, {"600.0", "---"}}));
    EXPECT_EQ(stopped->jobId(), 0u);
    EXPECT_TRUE(jobs.tookExactly(second, {8080}));
    stopped->promptStartButtonEvent();
    EXPECT_TRUE(jobs.tookExactly(second, {8080})) << "no job after a stop: nothing more is sent";
    QSignalSpy homes2(stopped, &context::UVContextBase::goHome);
    Q_EMIT result->goHome();
    EXPECT_EQ(homes2.count(), 1);
}

namespace {

// The online screen of method "101" at 546.0 nm (absorbance) on top with a
// job, its prompt gone.
OnlineScreenPhotometricContext* measuringScreen(resource::component::ResourceServiceProxy& store,
                                                hmi::ContextManager* navigator, std::uint64_t job)
{
    auto* screen = onlineScreen(store, navigator, "101", {"546.0"}, false, 1);
    screen->setJobId(job);
    navigator->pushContext(screen);
    screen->setIsShowPrompt(false);
    return screen;
}

} // namespace

// The stop tapped while the value is on its way: its click comes 300 ms
// after the tap, when the value has come and greyed the button. Nothing is
// left to stop; the value stays and is the result.
TEST_F(PhotometricPages, OnlineStopGreyedByTheValueBeforeItsClickKeepsTheValue)
{
    onlinetest::ListeningJobs jobs(project);
    const std::uint64_t job = jobs.start();
    OnlineScreenPhotometricContext* screen = measuringScreen(*serviceProxy, navigator(), job);
    auto* stop = qobject_cast<QQuickItem*>(rig->waitFor("stopbutton"));
    ASSERT_NE(stop, nullptr);
    QObject* pause = testsupport::findObject(stop, QStringLiteral("delayedClick"));
    ASSERT_NE(pause, nullptr);
    // Tapped with no event handled until the value has come: the pause's
    // timer cannot end first, however long the machine stalls meanwhile.
    window()->grabWindow(); // laid out as shown
    const QPointF centre = testsupport::centreOf(stop);
    ASSERT_TRUE(testsupport::waitForTouchGuard(window(), centre));
    testsupport::tapAt(window(), centre);
    ASSERT_TRUE(pause->property("running").toBool()) << "the stop took the tap";
    screen->setWaveLength1_A_Value("0.801");
    EXPECT_FALSE(screen->stopButtonEnable());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !pause->property("running").toBool(); }));
    testsupport::settle();
    EXPECT_FALSE(screen->userStopPressed());
    EXPECT_TRUE(jobs.taken(job).empty()) << "a stop went to the job";
    QObject* shown = rig->waitFor("singleAbsorbance");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->property("text").toString().toStdString(), "0.801");
    screen->analysis_done(false);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return qobject_cast<context::PhotometricResultContext*>(top()); }));
    EXPECT_EQ(qobject_cast<context::PhotometricResultContext*>(top())->rows(), (Rows{{"546.0", "0.801"}}));
    jobs.end(job);
}

// The stop has gone to the job when the value it measured comes: the page
// does not show it. The step that ends on the stop dropped it, and the
// result shows the stop; a step that ended before the stop reached it kept
// it, and the result shows it.
TEST_F(PhotometricPages, OnlineValueAfterTheStopShowsOnlyWhenTheStepKeptIt)
{
    onlinetest::ListeningJobs jobs(project);
    const std::string stopText = onlinetest::stopText().toStdString();
    for (const bool stepStopped : {true, false}) {
        SCOPED_TRACE(stepStopped ? "the step stopped" : "the step ended first");
        const std::uint64_t job = jobs.start();
        OnlineScreenPhotometricContext* screen = measuringScreen(*serviceProxy, navigator(), job);
        rig->tap("stopbutton");
        ASSERT_TRUE(jobs.tookExactly(job, {8080}));
        screen->setWaveLength1_A_Value("0.801");
        testsupport::settle();
        QObject* shown = rig->waitFor("singleAbsorbance");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->property("text").toString().toStdString(), "---");
        EXPECT_EQ(screen->waveLength1_A_Value().toStdString(), "---");
        screen->analysis_done(stepStopped);
        ASSERT_TRUE(
            testsupport::waitUntil([&] { return qobject_cast<context::PhotometricResultContext*>(top()); }));
        const Rows rows = qobject_cast<context::PhotometricResultContext*>(top())->rows();
        ASSERT_EQ(rows.size(), 1u);
        ASSERT_EQ(rows[0].size(), 2u);
        EXPECT_EQ(rows[0][1].toStdString(), stepStopped ? stopText : "0.801");
        jobs.end(job);
        navigator()->resetContextStack();
        testsupport::settle();
    }
}
