// The home screen as the program starts it, against simulated devices and a
// stand-in job service: the HMI component with the application's plug-in
// (whose home page starts the start-up), the EEPROM on the simulated
// peripheral microcontroller, the measuring cell on the simulated cell, the
// initialisation methods "X01" to "X04" in a real store, and a job service
// whose jobs play the initialisation steps' reports instead of measuring.
//

#include "context/home/HomeContext.h"
#include "context/shared/CContext.h"
#include "context/shared/ContextHelper.h"
#include "context/shared/StepScreen.h"
#include "context/testkits/SpectroMainContext.h"
#include "core/io/folder_steps.h"
#include "core/platform.h"
#include "core/reboot_request.h"
#include "core/shutdown_latch.h"
#include "device/cellcomp_rig.h"
#include "device/component/peripherals/SerialBarcodeRdVDD.h"
#include "device/component/peripherals/USBChargerStatusVDD.h"
#include "device/component/peripherals/USBObserverPluginTfw.h"
#include "device/component/peripherals/USBObserverVDD.h"
#include "hmi/ContextManager.h"
#include "hmi/HmiComponent.h"
#include "hmi/HmiProxy.h"
#include "hmi/HmiProxyProvider.h"
#include "hmi/InteractionController.h"
#include "hmi/ProjectHmiPlugin.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "job/JobSamsara.h"
#include "job/OmsJobUserContext.h"
#include "methods/MFStepClasses.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/MF_FilterInitialization.h"
#include "methods/steps/MF_GratingInitialization.h"
#include "methods/steps/MF_LightSourceInitialization.h"
#include "methods/steps/MF_Title.h"
#include "methods/steps/MF_WavelengthCalibration.h"
#include "resource/MethodResourceHandler.h"
#include "resource/MethodSessions.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "setup/LampChange.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "setup/RunMode.h"
#include "setup/ScreenSaver.h"
#include "setup/SystemInfo.h"
#include "setup/component/SetupDelegatePlugin.h"
#include "support/eeprom_rig.h"
#include "support/foreign_lease.h"
#include "support/gui_wait.h"
#include "support/job_rig.h"
#include "support/job_run_rig.h"
#include "support/logcapture.h"
#include "support/qmlrig.h"
#include "support/scheduler_hold.h"
#include "support/screenshots.h"
#include "support/settingshandlers.h"
#include "support/shown_window.h"
#include "support/titled_method.h"
#include "translator/TranslatorManager.h"
#include "translator/UVTranslator.h"
#include "util/NonTranslationStr.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>

#include <condition_variable>
#include <ctime>
#include <functional>
#include <mutex>
#include <optional>

namespace homerig {

constexpr int kWaitMs = 60000;

// The initialisation steps' adaptor as the home screen sees it: the same
// signals.
class InitializationAdaptorStandIn : public context::CContext
{
    Q_OBJECT
public:
    InitializationAdaptorStandIn(QObject* parent, context::ContextBase* receiver) : CContext(parent, receiver)
    {
    }

Q_SIGNALS:
    void updateFilterInitialState(int status);
    void updateGratingInitialState(int status);
    void updateWavelengthCalibrationState(int status);
    void updateLightSourceInitialState(int status);
    void signal_filterInitialState_finished(bool bUserStop);
    void signal_gratingInitialState_finished(bool bUserStop);
    void signal_wavelengthCalibrationState_finished(bool bUserStop);
    void signal_lightSourceInitialState_finished(bool bUserStop);
    void signal_popupInitializationShow(bool bWithContine);

public:
    void report(int index, int status)
    {
        switch (index) {
        case 0:
            Q_EMIT updateFilterInitialState(status);
            break;
        case 1:
            Q_EMIT updateGratingInitialState(status);
            break;
        case 2:
            Q_EMIT updateWavelengthCalibrationState(status);
            break;
        default:
            Q_EMIT updateLightSourceInitialState(status);
            break;
        }
    }
    void finish(int index, bool userStop)
    {
        switch (index) {
        case 0:
            Q_EMIT signal_filterInitialState_finished(userStop);
            break;
        case 1:
            Q_EMIT signal_gratingInitialState_finished(userStop);
            break;
        case 2:
            Q_EMIT signal_wavelengthCalibrationState_finished(userStop);
            break;
        default:
            Q_EMIT signal_lightSourceInitialState_finished(userStop);
            break;
        }
    }
};

// What a played initialisation step reports: its final state, and whether
// the user stopped it; or that its job gave up for missing resources before
// the step ran; or that it told its failure by a popup without a button and
// ended without its finished signal, or sent it all the same.
struct StepOutcome
{
    int state = context::HomeContext::FINISHED;
    bool userStop = false;
    bool stepRuns = true;
    bool toldWithoutButton = false;
    bool finishesAfterTelling = false;
};

class HomeRig : public periphtest::EepromRig, public testsupport::ShownWindow
{
protected:
    QQmlApplicationEngine* engine() const override { return component.engine(); }
    void SetUp() override
    {
        // Down, as in a new process: a downgrade raised it, and the cell
        // connects only while it is down.
        core::shutdown_latch::lowerForTesting();
        eeprom = eepromKind();
        edition = editionName();
        EepromRig::SetUp();
        ASSERT_TRUE(objectstorage::objectstoragemanager::registerStorage(
            new objectstorage::objectstorageapp_sqlite(dir.file("database.sqlite"), 1)));
        testsupport::registerSettingsHandlers();
        ASSERT_TRUE(resource::MethodResourceHandler::registerHandler());
        method::registerStepClasses();
        addDefault<resource::GeneralSettingsRecord_AddSession>();
        addDefault<resource::LanguageSettingsRecord_AddSession>();
        addDefault<resource::LatestMethodsIdRecord_AddSession>();
        storeInitializationMethods();

        cell = std::make_unique<cellcomp::CellSystem>("normal", 100, edition);
        ASSERT_TRUE(cell->connected());
        cell->service->releaseSession(cell->session);
        g_InstrumentType.restoreForTesting({});
        // The saver and the system information are one per process: every
        // test starts with the display lit, the lamp on and no lamp warm-up
        // (the VIS lamp's, switched on again), so its first tap is not taken
        // as a wake-up and a scan is not ignored.
        setup::ScreenSaver::instance()->m_bright = true;
        setup::ScreenSaver::instance()->m_lampOff = false;
        setup::SystemInfo::instance()->m_isWarmup = 0;
        // So are the start-up's marks (a failed initialisation, a command
        // under way, the mode, the clicks switched off): as a new process
        // has them. ctest gives each test a process; a whole program run
        // does not.
        static const std::int32_t startMode = g_ApplicationMode;
        g_ApplicationMode = startMode;
        g_isInitFailed = false;
        g_AllClicksDisabled = 0;
        for (std::atomic<bool>& flag : setup::SystemInfo::instance()->m_screenFlags)
            flag = false;

        jobs.factory->registerCreator(0, [this](std::uint64_t id) {
            return std::make_shared<jobtest::ScriptedJob>(id, 0,
                                                          [this](jobtest::ScriptedJob& job) { play(job); });
        });
        jobs.start();
        project.setResourceServiceProxy(serviceProxy);
        project.setJobServiceProxy(jobs.proxy);
        project.setHmiProxy(hmiProxy);
        hmiProvider.setHmiProxy(hmiProxy);
        setup::component::SetupDelegatePlugin::systemIsReady();
    }
    void TearDown() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_released = true;
        }
        m_gate.notify_all();
        if (methodJobs) {
            methodJobs->jobs.proxy->terminateJobs();
            EXPECT_TRUE(jobtest::eventually(
                [&] { return jobtest::await(methodJobs->jobs.proxy->getJobs(0)).jobIds.empty(); }, kWaitMs));
        }
        if (m_started) {
            hmiProxy->systemShutdown();
            component.removePlugin(plugin.get());
        }
        plugin.reset();
        if (methodJobs) {
            methodJobs.reset();
            MethodHelper::setBeepOutput(nullptr);
            JobSamsara::instance().resetForTesting();
        }
        jobs.shutdown();
        cell.reset();
        objectstorage::objectstoragemanager::destroyInstance();
        EepromRig::TearDown();
    }

    // The EEPROM chip the simulator starts with.
    virtual std::string eepromKind() const { return "identity"; }
    // The edition of the simulated cell and of the EEPROM's record.
    virtual std::string editionName() const { return "uv"; }

    // The stored initialisation methods run as real jobs, their steps on the
    // simulated cell (before start()).
    void useMethodJobs()
    {
        ASSERT_TRUE(resource::ResultResourceHandler::registerHandler());
        JobSamsara::instance().resetForTesting();
        MethodHelper::setBeepOutput([](job::JobExecutionContext&, int) {});
        methodJobs.emplace(serviceProxy);
        project.setJobServiceProxy(methodJobs->jobs.proxy);
    }
    bool methodJobsEnded()
    {
        return jobtest::eventually(
            [&] { return jobtest::await(methodJobs->jobs.proxy->getJobs(0)).jobIds.empty(); }, kWaitMs);
    }

    // Starts the user interface: the home page asks for the start-up.
    void start()
    {
        plugin = std::make_unique<hmi::component::ProjectHmiPlugin>(&project);
        component.addPlugin(plugin.get());
        hmiProxy->systemStartInProgress();
        m_started = true;
        testsupport::settle();
    }

    context::HomeContext* home() const { return g_homeContext; }
    void screenshot(const std::string& name)
    {
        QTest::qWait(50);
        EXPECT_TRUE(testsupport::saveWindowScreenshot(window(), "home", name)) << name;
    }

    // The stored state of an initialisation method ("X01" ... "X04").
    int storedState(int index)
    {
        resource::MethodEditSession session(context::HomeContext::kInitializationMethods[index].code);
        service.requestSession(session);
        int state = -1;
        if (session.isActive()) {
            std::shared_ptr<method::MFNode> step;
            if (MethodHelper::findMFByType(session.getMethod(), 18 + index, step) >= 0) {
                switch (index) {
                case 0:
                    state = std::static_pointer_cast<method::MF_FilterInitialization>(step)
                                ->getRecord()
                                .m_filterInitialState;
                    break;
                case 1:
                    state = std::static_pointer_cast<method::MF_GratingInitialization>(step)
                                ->getRecord()
                                .m_gratingInitialState;
                    break;
                case 2:
                    state = std::static_pointer_cast<method::MF_WavelengthCalibration>(step)
                                ->getRecord()
                                .m_wavelengthCalibrationState;
                    break;
                default:
                    state = std::static_pointer_cast<method::MF_LightSourceInitialization>(step)
                                ->getRecord()
                                .m_lightSourceInitialState;
                    break;
                }
            }
        }
        service.releaseSession(session);
        return state;
    }

    // The analysis types of the jobs started, in order.
    std::vector<int> startedTypes()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_startedTypes;
    }
    // Holds the played steps from the one of that index on until release().
    void holdFrom(int index)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_holdFrom = index;
    }
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_released = true;
        }
        m_gate.notify_all();
    }
    // Outcomes of the played steps by index (the default: finished).
    std::map<int, StepOutcome> outcomes;

    testsupport::TempDir dir;
    std::unique_ptr<cellcomp::CellSystem> cell;
    jobtest::ServiceRig jobs;
    hmi::component::ProjectHmiPluginProxyProvider project{nullptr};
    QGuiApplication& app = testsupport::guiApplication();
    hmi::component::HmiProxyProvider hmiProvider{nullptr};
    hmi::component::HmiComponent component{&hmiProvider};
    std::shared_ptr<hmi::component::HmiProxy> hmiProxy =
        std::make_shared<hmi::component::HmiProxy>(&component);
    std::unique_ptr<hmi::component::ProjectHmiPlugin> plugin;
    std::optional<jobtest::MethodJobServices> methodJobs;

private:
    template <typename AddSession> void addDefault()
    {
        AddSession session;
        service.requestSession(session);
        ASSERT_TRUE(session.isActive() && session.commit());
        service.releaseSession(session);
    }

    template <typename Step> void storeMethod(const char* id)
    {
        method::Method m = testsupport::makeMethod(id, id, 0);
        m.addChild(std::make_shared<Step>());
        ASSERT_TRUE(testsupport::storeMethod(service, m)) << id;
    }
    void storeInitializationMethods()
    {
        storeMethod<method::MF_FilterInitialization>("X01");
        storeMethod<method::MF_GratingInitialization>("X02");
        storeMethod<method::MF_WavelengthCalibration>("X03");
        storeMethod<method::MF_LightSourceInitialization>("X04");
    }

    // A job of the stand-in service: reports as the initialisation step of
    // its analysis type would.
    void play(jobtest::ScriptedJob& job)
    {
        const auto* user = dynamic_cast<const job::OmsJobUserContext*>(job.getUserContext());
        std::string text;
        if (user != nullptr)
            user->getOmsMetaData().getValue("analysis.type", text);
        const int index = std::atoi(text.c_str()) - 14;
        StepOutcome outcome;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_startedTypes.push_back(index + 14);
            if (outcomes.count(index) != 0)
                outcome = outcomes[index];
            if (m_holdFrom >= 0 && index >= m_holdFrom)
                m_gate.wait(lock, [this] { return m_released; });
        }
        if (!outcome.stepRuns) {
            job.signalJobService(job::eJobSignalMissingResources, false);
            job.signalTerminated();
            return;
        }
        job.signalStarted();
        context::ContextBase* screen = user != nullptr ? user->getContext() : nullptr;
        if (index >= 0 && index < 4 && screen != nullptr) {
            InitializationAdaptorStandIn adaptor(nullptr, screen);
            if (auto* seam = dynamic_cast<context::StepScreen*>(screen))
                seam->adaptorCreated(adaptor, job.getJobId());
            adaptor.report(index, context::HomeContext::ONGOING);
            adaptor.report(index, outcome.state);
            if (outcome.toldWithoutButton)
                Q_EMIT adaptor.signal_popupInitializationShow(false);
            if (!outcome.toldWithoutButton || outcome.finishesAfterTelling)
                adaptor.finish(index, outcome.userStop);
        }
        job.signalTerminated();
    }

    bool m_started = false;
    std::mutex m_mutex;
    std::condition_variable m_gate;
    std::vector<int> m_startedTypes;
    int m_holdFrom = -1;
    bool m_released = false;
};

} // namespace homerig

namespace {

using homerig::kWaitMs;
using State = context::HomeContext::InitializationState;

QString tr(const char* key)
{
    return translator::UVTranslator::current().translate(key);
}

class HomeStartUp : public homerig::HomeRig
{
protected:
    void closeLid() { ASSERT_TRUE(cell->rig.control("lid=1")); }
    // Through the warm-up to the home content, the home thread ended.
    void reachHome()
    {
        closeLid();
        start();
        passCheckChamber();
        ASSERT_TRUE(waitShown("homeContent"));
        ASSERT_TRUE(testsupport::waitUntil([&] { return !home()->isHomeThreadRunning(); }, kWaitMs));
    }
    // The screen saver starts the lamp watch; a lamp request to it reaches
    // the cell (the sign that the watch has switched its monitors on).
    void startLampWatch()
    {
        const std::size_t lampCommands = cell->count("OITL");
        home()->ScreenSaverStart(true);
        ASSERT_TRUE(home()->isHomeThreadRunning());
        home()->OpencloseLamp(true);
        ASSERT_TRUE(testsupport::waitUntil([&] { return cell->count("OITL") >= lampCommands + 1; }, kWaitMs));
    }
    // Answers the check-chamber popup with Continue.
    void passCheckChamber()
    {
        ASSERT_TRUE(waitForPopup(tr("vuviz_popInfo_1005_check_sample_PopText_2")));
        tapPopupButton();
    }
};

bool exists(const std::string& path)
{
    return QFileInfo::exists(QString::fromStdString(path));
}

} // namespace

TEST_F(HomeStartUp, WarmUpRunsTheFourInitialisationMethodsToTheHomeContent)
{
    closeLid();
    holdFrom(2);
    start();
    ASSERT_TRUE(waitForPopup(tr("vuviz_popInfo_1005_check_sample_PopText_2")));
    EXPECT_TRUE(shown("initialisationView"));
    EXPECT_EQ(g_ApplicationMode, 6);
    EXPECT_TRUE(startedTypes().empty()) << "nothing runs before the chamber is checked";
    screenshot("CheckChamber");
    tapPopupButton();

    ASSERT_TRUE(testsupport::waitUntil([&] { return startedTypes().size() == 3; }, kWaitMs));
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return home()->gratingInitialState() == State::FINISHED; }, kWaitMs));
    EXPECT_EQ(home()->filterInitialState(), State::FINISHED);
    EXPECT_EQ(home()->wavelengthCalibrationState(), State::NOTINPROGRESS);
    EXPECT_FALSE(shown("homeContent"));
    screenshot("Initialisation");

    release();
    ASSERT_TRUE(waitShown("homeContent"));
    EXPECT_EQ(startedTypes(), (std::vector<int>{14, 15, 16, 17}));
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(storedState(index), State::FINISHED) << "X0" << index + 1;
    EXPECT_EQ(home()->lightSourceInitialState(), State::FINISHED);
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return home()->isInitialized() && g_ApplicationMode == 0; }, kWaitMs));
    EXPECT_FALSE(g_isInitFailed);
    screenshot("Home");

    // A report the PC software did not get: the reminder to switch its export on.
    Q_EMIT setup::SystemInfo::instance()->signalPopupKovaDirectWarning();
    EXPECT_TRUE(waitForPopup(tr("vuviz_1107_enable_data_export_to_KovaDirect_PopText_7")));
}

TEST_F(HomeStartUp, ARefusedJobStartEndsTheWarmUpWithTheFailurePopup)
{
    closeLid();
    jobs.plugin.reject = true;
    start();
    passCheckChamber();
    ASSERT_TRUE(waitForPopup(tr("vuviz_system_initial_error_PopText_4")));
    // The long message takes five lines above its "Continue" button.
    const QObject* message = find("okCancelMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->property("maximumLineCount").toInt(), 5);
    EXPECT_FALSE(message->property("truncated").toBool());
    screenshot("InitialisationFailed");
    EXPECT_TRUE(startedTypes().empty());
    EXPECT_TRUE(g_isInitFailed);
    tapPopupButton();
    ASSERT_TRUE(waitShown("homeContent"));
    EXPECT_TRUE(testsupport::waitUntil([&] { return g_ApplicationMode == 0; }, kWaitMs));
}

// The start judges an initialisation method by its job's end: a job service
// that answers far later than a bounded wait would allow still runs the
// chain, and only one that never answers (past the bound only a dead service
// reaches) fails the start, as a failure, and its request makes no job. The
// home thread sleeps on the answer and wakes for the bound only when due: its
// first look after the request (the clock's second read) finds the bound
// nearly or wholly passed.
class HomeJobAnswer : public HomeStartUp, public ::testing::WithParamInterface<bool>
{
};

TEST_P(HomeJobAnswer, TheChainWaitsForALateAnswerAndFailsOnNone)
{
    const bool answers = GetParam();
    closeLid();
    jobtest::SteppedStartClock clock;
    start();
    ASSERT_TRUE(waitForPopup(tr("vuviz_popInfo_1005_check_sample_PopText_2")));
    testsupport::SchedulerHold held(jobs.scheduler);
    ASSERT_TRUE(held.posted());
    clock.moveAtRead(2, answers ? job::JobStarter::kServiceDeadMs - 1000 : job::JobStarter::kServiceDeadMs);
    tapPopupButton();
    if (answers) {
        // X01 asked for and looked at with the bound a second away.
        ASSERT_TRUE(testsupport::waitUntil([&] { return clock.reads() >= 2; }, kWaitMs));
        held.release();
        ASSERT_TRUE(waitShown("homeContent"));
        EXPECT_EQ(startedTypes(), (std::vector<int>{14, 15, 16, 17}));
        EXPECT_FALSE(g_isInitFailed);
        return;
    }
    ASSERT_TRUE(waitForPopup(tr("vuviz_system_initial_error_PopText_4")));
    EXPECT_TRUE(g_isInitFailed);
    held.release();
    // Answered behind every call before it: no job came of the request.
    EXPECT_TRUE(jobtest::await(jobs.proxy->getJobs(0)).jobIds.empty());
    EXPECT_TRUE(startedTypes().empty());
    tapPopupButton();
    ASSERT_TRUE(waitShown("homeContent"));
}

INSTANTIATE_TEST_SUITE_P(Answers, HomeJobAnswer, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Late" : "Never";
                         });

// A job that ends without its step's finished signal (it gave up for missing
// resources before the step ran) fails the start as a refused start does,
// first or last in the chain, and the chain goes no further.
class HomeJobEndedEarly : public HomeStartUp, public ::testing::WithParamInterface<int>
{
};

TEST_P(HomeJobEndedEarly, FailsTheStartWithTheFailurePopup)
{
    const int index = GetParam();
    closeLid();
    outcomes[index].stepRuns = false;
    start();
    passCheckChamber();
    ASSERT_TRUE(waitForPopup(tr("vuviz_system_initial_error_PopText_4")));
    EXPECT_TRUE(g_isInitFailed);
    std::vector<int> started;
    for (int i = 0; i <= index; ++i)
        started.push_back(14 + i);
    EXPECT_EQ(startedTypes(), started);
    for (int i = 0; i < index; ++i)
        EXPECT_EQ(storedState(i), State::FINISHED) << "X0" << i + 1;
    tapPopupButton();
    ASSERT_TRUE(waitShown("homeContent"));
    EXPECT_TRUE(testsupport::waitUntil([&] { return g_ApplicationMode == 0; }, kWaitMs));
    EXPECT_EQ(startedTypes(), started);
}

INSTANTIATE_TEST_SUITE_P(Chain, HomeJobEndedEarly, ::testing::Values(0, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? "First" : "Last";
                         });

// The start with the initialisation steps themselves on the simulated cell:
// a fault of the cell is told once, by the step's own popup, and one
// Continue leads home. The home thread's look at the ended job (logged) comes
// before the tap, so that a second telling would be there to see.
struct StartFault
{
    const char* name;
    const char* cell;    // the simulated cell's setting
    const char* message; // the key of the one popup
    const char* endedJob; // the method whose job ends without its step's end, if any
    bool failed;          // the start counts as failed
};

void PrintTo(const StartFault& c, std::ostream* os)
{
    *os << c.name;
}

class HomeStartFault : public HomeStartUp, public ::testing::WithParamInterface<StartFault>
{
};

TEST_P(HomeStartFault, IsToldByOnePopupAndOneContinueLeadsHome)
{
    const StartFault c = GetParam();
    testsupport::ChannelLogCapture log(core::log::log_channel_ALWAYS(), "start-fault");
    ASSERT_TRUE(cell->rig.control(std::string("position=1\nlid=1\n") + c.cell));
    ASSERT_NO_FATAL_FAILURE(useMethodJobs());
    start();
    passCheckChamber();
    ASSERT_TRUE(waitForPopup(tr(c.message)));
    if (c.endedJob != nullptr) {
        ASSERT_TRUE(methodJobsEnded());
        const std::string judged = std::string("method ") + c.endedJob + " ended before its step finished";
        ASSERT_TRUE(testsupport::waitUntil([&] { return log.text().find(judged) != std::string::npos; },
                                           kWaitMs))
            << log.text();
    }
    tapPopupButton();
    ASSERT_TRUE(waitShown("homeContent"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !home()->isHomeThreadRunning(); }, kWaitMs));
    EXPECT_TRUE(popupsGone()) << "a second popup: "
                              << (shown("okCancelMessage")
                                      ? find("okCancelMessage")->property("text").toString().toStdString()
                                      : std::string("in the overlay"));
    EXPECT_EQ(g_isInitFailed.load(), c.failed);
    EXPECT_TRUE(methodJobsEnded());
}

INSTANTIATE_TEST_SUITE_P(
    Cell, HomeStartFault,
    ::testing::Values(StartFault{"PositioningFails", "init=fail", "vuviz_system_initial_error_PopText_4", "X01", true},
                      StartFault{"FaultyLamp", "lamp=faulty", "vuviz_1133_light_source_run_out_PopText_518", "X04",
                                 true},
                      StartFault{"LowLamp", "lamp=low", "vuviz_low_light_text", nullptr, false}),
    [](const ::testing::TestParamInfo<StartFault>& info) { return info.param.name; });

// A step that told its failure by the popup without a button, whether it
// then ended without its finished signal or sent it all the same: the start
// fails there, the failure popup with Continue takes the step's place, and
// one Continue leads home.
class HomeStepTold : public HomeStartUp, public ::testing::WithParamInterface<bool>
{
};

TEST_P(HomeStepTold, TheStartFailsAndTheFailurePopupWithContinueTakesThePopupsPlace)
{
    closeLid();
    outcomes[1] = {State::FAILED, false, true, true, GetParam()};
    start();
    passCheckChamber();
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown("okCancelButton1") || shown("okCancelButton2") ||
                                                    shown("okCancelButton3"); },
                                       kWaitMs));
    EXPECT_TRUE(waitForPopup(tr("vuviz_system_initial_error_PopText_4")));
    tapPopupButton();
    ASSERT_TRUE(waitShown("homeContent"));
    EXPECT_TRUE(popupsGone());
    EXPECT_EQ(startedTypes(), (std::vector<int>{14, 15}));
    EXPECT_TRUE(g_isInitFailed);
}

INSTANTIATE_TEST_SUITE_P(Step, HomeStepTold, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "StillSendsItsEnd" : "EndsWithoutItsEnd";
});

TEST_F(HomeStartUp, AUserStopHoldsTheWarmUpUntilItIsStartedAgain)
{
    closeLid();
    outcomes[1] = {State::FAILED, true};
    start();
    passCheckChamber();
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return home()->gratingInitialState() == State::FAILED; }, kWaitMs));
    QTest::qWait(300);
    EXPECT_EQ(startedTypes(), (std::vector<int>{14, 15})) << "the chain ends at the stop";
    EXPECT_FALSE(shown("homeContent"));
    EXPECT_TRUE(home()->isHomeThreadRunning()) << "the warm-up waits";
    // The screen saver neither stops nor replaces a warm-up.
    home()->ScreenSaverStart(true);
    home()->ScreenSaverStart(false);
    QTest::qWait(300);
    EXPECT_TRUE(home()->isHomeThreadRunning());
    EXPECT_EQ(startedTypes().size(), 2u);

    // A new warm-up stops the waiting one first, then runs from the start.
    outcomes.clear();
    home()->warmUpInitialization();
    passCheckChamber();
    ASSERT_TRUE(waitShown("homeContent"));
    EXPECT_EQ(startedTypes(), (std::vector<int>{14, 15, 14, 15, 16, 17}));
}

TEST_F(HomeStartUp, ADowngradeAsksFirstThenWipesTheDataRootAndReboots)
{
    const std::string root = core::platform::dataRoot();
    for (const char* folder : {"logs", "uvspec", "database", "favorites"})
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(root + folder)));
    for (const char* file : {"results.txt", "logs/KovaUV_VIS.log", "uvspec/table.dat",
                             "database/database.sqlite", "database/backup.db", "favorites/favorites.xml"})
        ASSERT_TRUE(testsupport::writeFile(root + file, "x"));
    ASSERT_TRUE(testsupport::writeFile(root + "config.ini", "[Version]\nPreInstrumentFW=1.2.0\n"));
    start();
    ASSERT_TRUE(waitForPopup(tr("vuviz_1162_downgrade_instrument_text_PopText_530")));
    screenshot("Downgrade");
    EXPECT_FALSE(exists(root + "config.ini")) << "read once";
    EXPECT_TRUE(exists(root + "results.txt")) << "nothing goes before the user continues";
    EXPECT_TRUE(exists(root + "database/database.sqlite"));
    EXPECT_TRUE(startedTypes().empty());

    tapPopupButton();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !exists(root + "results.txt"); }, kWaitMs));
    EXPECT_FALSE(exists(root + "favorites"));
    EXPECT_FALSE(exists(root + "database/database.sqlite"));
    EXPECT_TRUE(exists(root + "database/backup.db"));
    EXPECT_TRUE(exists(root + "uvspec/table.dat"));
    EXPECT_TRUE(exists(root + "logs/KovaUV_VIS.log")) << "the running log stays";
    EXPECT_TRUE(core::reboot_request::asked());
    EXPECT_TRUE(core::shutdown_latch::raised());
    device::component::EepromData identity;
    ASSERT_TRUE(MethodHelper::getEepromData(serviceProxy, identity).isOK());
    EXPECT_TRUE(identity.firstStart) << "the next start is a first start";
    EXPECT_TRUE(testsupport::runUntilQuit()) << "the event loop was not ended";
}

// A reset of the X lamp that a kill left once the cell took it, and a method
// leased elsewhere (a job) as the start settles it: the start makes the
// change's records but for that method's blank, which it names as the
// settings screen's reset names it.
TEST_F(HomeStartUp, AStartThatFinishesALampChangeNamesTheMethodsThatKeptTheirBlanks)
{
    ASSERT_TRUE(testsupport::storeMethod(service, testsupport::withMeasuredBlank("101")));
    ASSERT_TRUE(cell->rig.control("lamp-counters=1234,12,0,0"));
    ASSERT_TRUE(core::io::write_time_mark(core::platform::dataPath("lamp_change_due.2.r.l.3.456"),
                                          std::time(nullptr)));
    testsupport::ForeignLease<resource::MethodEditSession> job(serviceProxy, "101");
    ASSERT_TRUE(job.isActive());
    closeLid();
    start();
    EXPECT_TRUE(waitForPopup(translator::UVTranslator::current().getLampResetBlanksKeptStr().arg("101")));
    screenshot("StartBlanksKept");
    EXPECT_TRUE(setup::LampChange::due()) << "the note went with a blank of the old lamp";
}

TEST_F(HomeStartUp, FirstStartAsksForTheLanguageAndClearsTheFlagAfterTheWarmUp)
{
    closeLid();
    device::component::EepromData identity;
    ASSERT_TRUE(MethodHelper::getEepromData(serviceProxy, identity).isOK());
    identity.firstStart = true;
    ASSERT_TRUE(MethodHelper::setEepromData(serviceProxy, identity).isOK());
    start();
    ASSERT_TRUE(waitShown("languageSelection"));
    EXPECT_FALSE(shown("initialisationView"));
    screenshot("LanguageSelection");
    EXPECT_TRUE(startedTypes().empty());
    // Its title is a title, not a sentence: no closing period in any language.
    {
        using translator::TranslatorBase;
        translator::TranslatorManager* translators = translator::TranslatorManager::instance();
        ASSERT_NE(translators, nullptr);
        const auto english =
            qScopeGuard([&] { translators->loadLanguage(TranslatorBase::ELanguage::kEnglish, false); });
        int languages = 0;
        for (int l = int(TranslatorBase::ELanguage::kMIN); l <= int(TranslatorBase::ELanguage::kMAX); ++l) {
            if (!translators->loadLanguage(static_cast<TranslatorBase::ELanguage>(l), false))
                continue;
            ++languages;
            const QString expected = translator::UVTranslator::current().getSelectLanguageStr();
            EXPECT_TRUE(testsupport::waitUntil([&] {
                return find("popupTitle")->property("text").toString() == expected;
            })) << l;
            EXPECT_FALSE(expected.endsWith('.') || expected.endsWith(QChar(0x3002)))
                << expected.toStdString();
        }
        EXPECT_EQ(languages, 14);
    }
    // The list in place of the choice; Thai chosen, the popup speaks Thai.
    tap("languageValue");
    ASSERT_TRUE(waitShown("languageList"));
    screenshot("LanguageSelection-list");
    QMetaObject::invokeMethod(find("languageList"), "positionViewAtIndex", Q_ARG(int, 8), Q_ARG(int, 1));
    tap("language8");
    ASSERT_TRUE(waitShown("languageOk"));
    const translator::UVTranslator& thai = translator::UVTranslator::current();
    ASSERT_EQ(thai.language(), translator::TranslatorBase::ELanguage::kThai);
    EXPECT_EQ(find("languageValue")->property("text").toString(), util::NonTranslationStr::getELanguage_ThaiStr());
    EXPECT_EQ(find("languageOk")->property("text").toString(), thai.getPopupOkButtonText());
    EXPECT_NE(thai.getPopupOkButtonText(), QStringLiteral("OK")) << "the Thai catalogue's word";
    EXPECT_EQ(find("popupTitle")->property("text").toString(), thai.getSelectLanguageStr());
    screenshot("LanguageSelection-thai");
    tap("languageOk");
    passCheckChamber();
    ASSERT_TRUE(waitShown("homeContent"));
    ASSERT_TRUE(waitForPopup(tr("vuviz_welcome_popup_content_PopText_217")));
    // The welcome runs past three lines in several languages: it takes five.
    EXPECT_EQ(find("okCancelMessage")->property("maximumLineCount").toInt(), 5);
    screenshot("Welcome-thai");
    EXPECT_TRUE(testsupport::waitUntil(
        [&] {
            device::component::EepromData now;
            return MethodHelper::getEepromData(serviceProxy, now).isOK() && !now.firstStart;
        },
        kWaitMs));
}

// The VIS instrument, whose tungsten lamp the lamp watch switches.
class HomeStartUpVis : public HomeStartUp
{
protected:
    std::string editionName() const override { return "vis"; }
};

TEST_F(HomeStartUpVis, TheLampWatchEndsOnAWakingCuvetteMoveOnTheSaversEndAndOnTheLid)
{
    ASSERT_NO_FATAL_FAILURE(reachHome());
    ASSERT_EQ(g_InstrumentType.type(), 1) << "the start took the VIS edition";
    setup::ScreenSaver* saver = setup::ScreenSaver::instance();
    ASSERT_NE(saver, nullptr);
    const auto watchEnds = [&] {
        return testsupport::waitUntil([&] { return !home()->isHomeThreadRunning(); }, kWaitMs);
    };

    // With the lamp switched off by the saver, a cuvette move switches it
    // off in the cell and wakes the instrument, which ends the watch. The
    // saver marks the lamp off before it asks the watch to switch it, as it
    // does on the instrument: the move may be seen before the lamp request.
    std::size_t lampCommands = cell->count("OITL");
    saver->m_lampOff = true;
    ASSERT_NO_FATAL_FAILURE(startLampWatch());
    EXPECT_FALSE(saver->m_bright) << "the watch marks the display dark";
    ASSERT_TRUE(cell->rig.control("cuvette=1"));
    ASSERT_TRUE(watchEnds());
    EXPECT_GE(cell->count("OITL"), lampCommands + 1);
    EXPECT_TRUE(testsupport::waitUntil([&] { return !saver->m_lampOff; }, kWaitMs));

    // The saver's end stops the watch.
    ASSERT_NO_FATAL_FAILURE(startLampWatch());
    home()->ScreenSaverStart(false);
    ASSERT_TRUE(watchEnds());

    // Opening the lid ends it too (the lamp was not switched off by the
    // saver: no lamp command).
    ASSERT_NO_FATAL_FAILURE(startLampWatch());
    lampCommands = cell->count("OITL");
    ASSERT_TRUE(cell->rig.control("lid=0"));
    ASSERT_TRUE(watchEnds());
    EXPECT_EQ(cell->count("OITL"), lampCommands);
}

// A code the built-in reader reads on the coded-test main screen reaches it
// through the home screen.
TEST_F(HomeStartUp, TheBuiltInReadersScanReachesTheCodedTestStart)
{
    // The reader on the roots the devices of the rig are opened on.
    const testsupport::HostRoots& devices = cell->rig.roots();
    testsupport::Simulator readerSim(devices, "sim-barcode", "ttyBarcode");
    ASSERT_TRUE(readerSim.linked());
    registerDrivers();
    auto readerProvider = provider<device::component::SerialBarcodeRdVDDProxyProvider>();
    device::component::SerialBarcodeRdVDD reader(readerProvider.get());
    device::component::SerialBarcodeRdVDDLifeCycleProxy readerLife(scheduler("DriverManagerScheduler"),
                                                                   &reader);
    ASSERT_TRUE(passed(readerLife.systemStartInProgress()));
    // Shut down on every way out of the test: the screen's last scan-mode
    // switch comes when the screen goes, after the test.
    const auto shutdownReader = qScopeGuard([&] { EXPECT_TRUE(passed(readerLife.systemShutdown())); });

    ASSERT_NO_FATAL_FAILURE(reachHome());
    home()->appSpectroBtnClicked();
    hmi::ContextManager* screens = home()->contextManager();
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return screens->currentPageName() == QLatin1String("SpectroMainScreen.qml"); }, kWaitMs));
    auto* spectro = dynamic_cast<context::SpectroMainContext*>(screens->getContextStack().back());
    ASSERT_NE(spectro, nullptr);

    // A kit's code: test "90" (12345), lot, expiry month 12 ("\f") of 2040 ("(").
    const std::string kitCode = "T90LOT00001\f(";
    ASSERT_TRUE(testsupport::controlSimulator(devices.devRoot() + "ttyBarcode.scan", kitCode));
    const setup::ScreenSaver* saver = setup::ScreenSaver::instance();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !spectro->lastCode().isEmpty(); }, kWaitMs))
        << "display lit " << saver->m_bright << ", lamp off " << saver->m_lampOff << ", warm-up "
        << int(setup::SystemInfo::instance()->m_isWarmup) << ", screens " << screens->getContextStack().size()
        << ", on top " << screens->currentPageName().toStdString();
    EXPECT_EQ(spectro->lastCode().size(), 35);
    EXPECT_TRUE(spectro->lastCode().startsWith(QByteArray::fromStdString(kitCode)));
}

// Pulling the PC cable (the USB device port's controller leaves
// "configured") in PC-software mode leaves the mode and closes the lock popup.
TEST_F(HomeStartUp, APulledPcCableLeavesPcSoftwareModeAndClosesTheLockPopup)
{
    const std::string controller = core::platform::sysfsPath("class/udc/ci_hdrc.0/state");
    ASSERT_TRUE(testsupport::writeFile(controller, "configured\n"));
    device::component::USBObserverPluginTfw usb;
    auto observerProvider = provider<device::component::USBObserverVDDProxyProvider>();
    device::component::USBObserverVDD observer(observerProvider.get());
    observer.attachPlugin(&usb);
    device::component::USBObserverVDDLifeCycleProxy observerLife(scheduler("USBObserverScheduler"),
                                                                 &observer);
    ASSERT_TRUE(passed(observerLife.systemStartInProgress()));
    auto chargerProvider = provider<device::component::USBChargerStatusVDDProxyProvider>();
    device::component::USBChargerStatusVDD charger(chargerProvider.get());
    device::component::USBChargerStatusVDDLifeCycleProxy chargerLife(&charger);
    ASSERT_TRUE(passed(chargerLife.systemStartInProgress()));
    ASSERT_TRUE(passed(observerLife.systemStarted()));
    ASSERT_TRUE(testsupport::waitUntil([&] { return usb.getChargerStatus(); }, kWaitMs));

    ASSERT_NO_FATAL_FAILURE(reachHome());
    // The PC software connected and locked the touch screen.
    home()->setKovaDirectConnState(true);
    ASSERT_EQ(g_ApplicationMode, 3);
    setup::SystemInfo::instance()->m_isKovaDirectConnected = 1;
    setup::SystemInfo::instance()->m_isPcLocked = 1;
    home()->popupLockShow();
    ASSERT_TRUE(waitForPopup(tr("vuviz_popup_lock_PopText_66")));

    ASSERT_TRUE(testsupport::writeFile(controller, "not attached\n"));
    EXPECT_TRUE(testsupport::waitUntil([&] { return g_ApplicationMode == 0; }, kWaitMs));
    EXPECT_TRUE(testsupport::waitUntil([&] { return !shown("okCancelMessage"); }, kWaitMs)) << "lock popup";
    EXPECT_FALSE(setup::SystemInfo::instance()->m_isKovaDirectConnected);
    EXPECT_FALSE(setup::SystemInfo::instance()->m_isPcLocked);
    passed(chargerLife.systemShutdown());
    passed(observerLife.systemShutdown());
}

// The identity the start-up finds in the EEPROM, against the UV cell.
enum class Chip
{
    Record,      // a readable record of the instrument type
    Blank,       // erased
    Reset,       // reset by the final inspection
    BadChecksum, // a record whose checksum does not match
    BadVersion,  // a record of a layout the program does not know
    NotReached,  // the read never reached the chip
};

struct IdentityCase
{
    const char* name;
    Chip chip;
    int instrumentType; // of a readable record
    bool errorPopup;    // else the firmware update screen
};

class HomeIdentity : public HomeStartUp, public ::testing::WithParamInterface<IdentityCase>
{
};

TEST_P(HomeIdentity, AnUnusableOrForeignIdentityStopsTheStartUp)
{
    closeLid();
    const IdentityCase c = GetParam();
    switch (c.chip) {
    case Chip::Blank:
    case Chip::NotReached:
        patchChip(0, std::string(139, '\xFF'));
        break;
    case Chip::Reset:
        ASSERT_TRUE(MethodHelper::resetEepromData(serviceProxy).isOK());
        break;
    case Chip::BadChecksum:
        patchChip(19, "X"); // a character of the serial number
        break;
    case Chip::BadVersion:
        patchChip(2, "\x02");
        break;
    case Chip::Record: {
        device::component::EepromData identity;
        ASSERT_TRUE(MethodHelper::getEepromData(serviceProxy, identity).isOK());
        identity.instrumentType = c.instrumentType;
        ASSERT_TRUE(MethodHelper::setEepromData(serviceProxy, identity).isOK());
        break;
    }
    }
    const std::string before = chipBytes(0, 139);
    std::optional<testsupport::ForeignLease<resource::E2promProxy_ExecuteSession>> elsewhere;
    if (c.chip == Chip::NotReached) {
        elsewhere.emplace(serviceProxy, "E2PROM");
        ASSERT_TRUE(elsewhere->isActive());
    }
    start();
    if (c.errorPopup) {
        ASSERT_TRUE(waitForPopup(QStringLiteral(
            "Eeprom Data is not correct. Please write eeprom data with production tool and reboot.")));
        EXPECT_EQ(g_eepromCheckState, 0);
        if (c.chip == Chip::Blank)
            screenshot("EepromError");
    } else {
        // The optical unit's update, with no way back.
        ASSERT_TRUE(testsupport::waitUntil([&] { return shown("setupFWUpdatePage"); }, kWaitMs));
        EXPECT_FALSE(shown("backButton"));
        EXPECT_EQ(g_eepromCheckState, 2);
        EXPECT_EQ(g_InstrumentType.type(), c.instrumentType) << "the EEPROM's type is taken";
        // The cell's identity read again, as a reconnect reads it, leaves
        // the edition the start decided.
        bool read = false;
        device::component::IOpticalUnit::SdeviceInfo again;
        cell->cell->getDeviceInfo(read, again);
        EXPECT_TRUE(read);
        EXPECT_EQ(again._instrumentType, 2u);
        EXPECT_EQ(g_InstrumentType.type(), c.instrumentType) << "a later identity of the cell took its place";
    }
    QTest::qWait(300);
    elsewhere.reset();
    EXPECT_TRUE(startedTypes().empty());
    EXPECT_FALSE(shown("homeContent"));
    if (c.chip != Chip::Blank && c.chip != Chip::Reset) {
        EXPECT_EQ(chipBytes(0, 139), before) << "a record that is there, or a chip not reached, is kept";
        return;
    }
    // No record: the start leaves the placeholder, whose single fields the
    // production tools then change.
    device::component::EepromData placeholder;
    ASSERT_TRUE(MethodHelper::getEepromData(serviceProxy, placeholder).isOK());
    EXPECT_EQ(placeholder.instrumentSNR, "0000000000");
    EXPECT_EQ(placeholder.mainBoardId, "ABCD");
    EXPECT_EQ(placeholder.instrumentType, 0);
    EXPECT_FALSE(placeholder.firstStart);
    EXPECT_EQ(placeholder.cpuVersion, "CC33333333333333");
    EXPECT_EQ(placeholder.auxValue, 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, HomeIdentity,
                         ::testing::Values(IdentityCase{"BlankChip", Chip::Blank, 0, true},
                                           IdentityCase{"ResetRecord", Chip::Reset, 0, true},
                                           IdentityCase{"BadChecksum", Chip::BadChecksum, 0, true},
                                           IdentityCase{"BadVersion", Chip::BadVersion, 0, true},
                                           IdentityCase{"NotReached", Chip::NotReached, 0, true},
                                           IdentityCase{"TypeZero", Chip::Record, 0, true},
                                           IdentityCase{"TypeSeven", Chip::Record, 7, true},
                                           IdentityCase{"Mismatch", Chip::Record, 1, false}),
                         [](const ::testing::TestParamInfo<IdentityCase>& info) { return info.param.name; });

#include "home_startup_test.moc"
