// The system information worker on real components: the power-off detector
// on a GPIO level file, the buzzer on a PWM sysfs folder, the resource
// service with the device handlers, and a job service that has jobs.

#include "core/shutdown_latch.h"
#include "support/eeprom_rig.h"
#include "support/periph_rig.h"
#include "support/stored_history.h"

#include "context/shared/ContextHelper.h"
#include "device/GpioDriverLevelFiles.h"
#include "device/component/peripherals/BuzzerVDD.h"
#include "device/component/peripherals/DetectPowerStatusVDD.h"
#include "job/component/JobService.h"
#include "job/component/JobServicePlugin.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "resource/settings/ServiceSettingRecord.h"
#include "setup/RunMode.h"
#include "setup/ScreenSaver.h"
#include "setup/OpticalUnitUpdate.h"
#include "setup/SystemInfo.h"
#include "setup/component/SetupDelegatePluginProxyProvider.h"
#include "support/logcapture.h"
#include "support/settingshandlers.h"

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

using namespace device::component;
using periphtest::eventually;

namespace {

// A job service with a fixed list of jobs that records what it is asked.
class JobServiceWithJobs : public job::component::JobService
{
public:
    explicit JobServiceWithJobs(std::vector<std::uint64_t> jobs)
        : JobService(nullptr), m_jobs(std::move(jobs))
    {
    }

    void getJobsImpl(const std::uint16_t& selector, job::component::JobServiceProxy::SgetJobs& jobs) override
    {
        record("jobs " + std::to_string(selector));
        jobs.status = job::component::eJobServiceStatusOk;
        jobs.jobIds = m_jobs;
    }
    void getJobStateImpl(const std::uint64_t& jobId,
                         job::component::JobServiceProxy::SgetJobState& state) override
    {
        record("state " + std::to_string(jobId));
        state.status = job::component::eJobServiceStatusOk;
        state.jobState = job::eJobStateStarted;
    }
    void sendJobMessageImpl(const std::uint64_t& jobId, const std::uint16_t& messageId,
                            const std::shared_ptr<job::IJobMessagePayload>& payload,
                            job::component::EJobServiceStatus& status) override
    {
        record("message " + std::to_string(jobId) + " " + std::to_string(messageId) + " " +
               std::to_string(payload ? payload->getMessageId() : 0));
        status = job::component::eJobServiceStatusOk;
    }
    void terminateJobImpl(const std::uint64_t& jobId, job::component::EJobServiceStatus& status) override
    {
        record("terminate " + std::to_string(jobId));
        status = job::component::eJobServiceStatusOk;
    }

    std::vector<std::string> calls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

private:
    void record(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(call);
    }

    std::vector<std::uint64_t> m_jobs;
    std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

struct SystemInfoRig : periphtest::PeriphRig
{
    // The job service outlives its scheduler, whose last request may still
    // call it while the scheduler stops.
    JobServiceWithJobs jobService{{7, 9}};
    core::mfcall_scheduler jobScheduler{"JobServiceScheduler"};
    std::shared_ptr<job::component::JobServiceProxy> jobProxy =
        std::make_shared<job::component::JobServiceProxy>(&jobScheduler, &jobService);
    setup::component::SetupDelegatePluginProxyProvider setupProvider{&handler};
    std::unique_ptr<DetectPowerStatusVDDProxyProvider> powerProvider;
    std::unique_ptr<DetectPowerStatusVDD> power;
    std::unique_ptr<DetectPowerStatusVDDLifeCycleProxy> powerLife;
    setup::SystemInfo info;

    void SetUp() override
    {
        PeriphRig::SetUp();
        ASSERT_TRUE(jobScheduler.start());
        ASSERT_TRUE(testsupport::writeFile(pwmChip() + "npwm", "1\n"));
        for (const char* file : {"enable", "period", "duty_cycle", "polarity"})
            ASSERT_TRUE(testsupport::writeFile(pwmChannel() + file, "0\n"));
        registerDrivers();
        setupProvider.setResourceServiceProxy(serviceProxy);
        setupProvider.setJobServiceProxy(jobProxy);
        // No worker of its own: the test reads the input with check().
        powerProvider = provider<DetectPowerStatusVDDProxyProvider>();
        power = std::make_unique<DetectPowerStatusVDD>(powerProvider.get(), 0);
        powerLife = std::make_unique<DetectPowerStatusVDDLifeCycleProxy>(scheduler("DriverManagerScheduler"),
                                                                         power.get());
        ASSERT_TRUE(passed(powerLife->systemStartInProgress()));
        core::shutdown_latch::lowerForTesting();
        g_JobActivity = 1;
        g_ApplicationMode = 0;
    }
    void TearDown() override
    {
        info.stop();
        if (powerLife)
            passed(powerLife->systemShutdown());
        jobScheduler.stop();
        PeriphRig::TearDown();
        g_ApplicationMode = kApplicationModeStart;
        core::shutdown_latch::lowerForTesting();
    }

    std::string pwmChip() const { return roots.sysfsRoot() + "class/pwm/pwmchip1/"; }
    std::string pwmChannel() const { return pwmChip() + "pwm0/"; }
    static void setPowerInput(std::uint8_t level)
    {
        ASSERT_TRUE(device::GpioDriverLevelFiles::writeLevelFile("gpiochip0",
                                                                 DetectPowerStatusVDD::kInputLine, level));
    }
    // The test thread's owner tag differs from the worker's.
    bool detectorLeasable()
    {
        DeviceLease<resource::DetectPowerStatusProxy_ExecuteSession> lease(serviceProxy.get(),
                                                                           "RES_DETECTPOWER");
        return lease.isActive();
    }
};

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "test_setup";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() != nullptr ? QCoreApplication::instance()
                                                                           : new QCoreApplication(argc, argv);
    return *app;
}

// The EEPROM on the simulated microcontroller beside a settings store.
struct SystemInfoStartRig : periphtest::EepromRig
{
    testsupport::TempDir storeDir;
    setup::component::SetupDelegatePluginProxyProvider setupProvider{&handler};
    setup::SystemInfo info;

    void SetUp() override
    {
        EepromRig::SetUp();
        ASSERT_TRUE(objectstorage::objectstoragemanager::registerStorage(
            new objectstorage::objectstorageapp_sqlite(storeDir.file("database.sqlite"), 1)));
        testsupport::registerSettingsHandlers();
        setupProvider.setResourceServiceProxy(serviceProxy);
    }
    void TearDown() override
    {
        info.stop();
        EepromRig::TearDown();
        objectstorage::objectstoragemanager::destroyInstance();
    }

    template <typename AddSession, typename Fill> void store(Fill fill)
    {
        AddSession add;
        serviceProxy->requestSession(add);
        ASSERT_TRUE(add.isActive());
        fill(add.getRecord());
        ASSERT_TRUE(add.commit());
        serviceProxy->releaseSession(add);
    }
    std::vector<InstrumentHistoryOperationRecord> history()
    {
        return testsupport::storedHistory(*serviceProxy);
    }
    void startAndStop()
    {
        info.start(&setupProvider);
        info.stop();
    }
};

} // namespace

TEST_F(SystemInfoStartRig, ReadsTheSettingsAndRecordsAFirmwareUpdateOnce)
{
    store<resource::ServiceSettingRecord_AddSession>([](ServiceSettingRecord& r) {
        r.m_reminder = true;
        r.m_serviceLife = 200;
        r.m_daysBeforeExpiry = 10;
    });
    store<resource::GeneralSettingsRecord_AddSession>([](GeneralSettingsRecord& r) {
        r.m_audioSignal = false;
        r.m_kdWarning = true;
    });
    store<resource::InstrumentHistoryRecord_AddSession>([](InstrumentHistoryRecord& r) {
        InstrumentHistoryOperationRecord initial;
        initial.m_operation_type = eInstrumentHistoryOperationType_Initial;
        r.OperationList.push_back(initial);
    });
    g_InstrumentFirmwareVersion = "9.8.7";
    g_OpticalUnitFirmwareVersion = "4.5";

    // An erased chip holds no upgrade marker: it is reset, nothing recorded.
    info.m_audioSignal = true;
    startAndStop();
    EXPECT_TRUE(info.m_reminder);
    EXPECT_EQ(info.m_serviceLife, 200);
    EXPECT_EQ(info.m_daysBeforeExpiry, 10);
    EXPECT_FALSE(info.m_audioSignal);
    EXPECT_TRUE(info.m_kdWarning);
    EXPECT_FALSE(info.m_initialDateEnabled);
    std::uint32_t marker = 99;
    ASSERT_TRUE(ContextHelper::getUpgradeDateEepromData(serviceProxy, marker));
    EXPECT_EQ(marker, ContextHelper::kUpgradeTypeNone);
    EXPECT_EQ(history().size(), 1u);

    // The instrument's own update is entered by the start, once: the next
    // start finds the marker cleared.
    ASSERT_TRUE(ContextHelper::setUpgradeDateEepromData(serviceProxy, ContextHelper::kUpgradeTypeInstrumentFw));
    startAndStop();
    auto after = history();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after.back().m_operation_type, eInstrumentHistoryOperationType_General);
    EXPECT_EQ(after.back().m_instrument_FW, "9.8.7");
    EXPECT_EQ(after.back().m_opticalUnit_FW, "");
    ASSERT_TRUE(ContextHelper::getUpgradeDateEepromData(serviceProxy, marker));
    EXPECT_EQ(marker, ContextHelper::kUpgradeTypeNone);
    startAndStop();
    EXPECT_EQ(history().size(), 2u);

    // The optical unit's waits for the version the board reports: the start
    // alone enters nothing and keeps the marker; entered with that version,
    // once.
    ASSERT_TRUE(ContextHelper::setUpgradeDateEepromData(serviceProxy, ContextHelper::kUpgradeTypeOpticalUnitFw));
    startAndStop();
    EXPECT_EQ(history().size(), 2u);
    ASSERT_TRUE(ContextHelper::getUpgradeDateEepromData(serviceProxy, marker));
    EXPECT_EQ(marker, ContextHelper::kUpgradeTypeOpticalUnitFw);
    for (int time = 0; time < 2; ++time)
        setup::OpticalUnitUpdate::settleAtStart(serviceProxy, setup::OpticalUnitUpdate::FirmwareState::Runs, "4.6");
    after = history();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after.back().m_instrument_FW, "");
    EXPECT_EQ(after.back().m_opticalUnit_FW, "4.6");
    ASSERT_TRUE(ContextHelper::getUpgradeDateEepromData(serviceProxy, marker));
    EXPECT_EQ(marker, ContextHelper::kUpgradeTypeNone);
}

TEST_F(SystemInfoRig, WorkerHoldsTheDetectorUntilStopJoinsIt)
{
    EXPECT_TRUE(detectorLeasable());
    info.start(&setupProvider);
    EXPECT_TRUE(eventually([&] { return !detectorLeasable(); }));
    info.stop();
    EXPECT_TRUE(detectorLeasable());
    info.stop(); // a second stop only finds a finished thread
    EXPECT_FALSE(core::shutdown_latch::raised());
    EXPECT_TRUE(jobService.calls().empty());
}

TEST_F(SystemInfoRig, IgnoredPowerOffIsAskedAgainThenStopsEveryJobAndQuitsTheEventLoop)
{
    QCoreApplication& app = application();
    std::atomic<int> powerOffs{0};
    QObject::connect(&info, &setup::SystemInfo::singalPowerOff, [&] { ++powerOffs; });

    info.setPowerOffIgnored(1);
    info.start(&setupProvider);
    setPowerInput(0);
    // Reported again and again while ignored, and never acted on.
    for (int i = 0; i < 20; ++i) {
        power->check();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(powerOffs, 0);
    EXPECT_FALSE(core::shutdown_latch::raised());
    EXPECT_TRUE(jobService.calls().empty());

    info.setPowerOffIgnored(0);
    bool guardFired = false;
    QTimer checks;
    QObject::connect(&checks, &QTimer::timeout, [&] { power->check(); });
    checks.start(100);
    QTimer::singleShot(120000, &app, [&] {
        guardFired = true;
        app.quit();
    });
    app.exec();
    checks.stop();

    EXPECT_FALSE(guardFired) << "the power-off did not quit the event loop";
    EXPECT_EQ(powerOffs, 1);
    EXPECT_TRUE(core::shutdown_latch::raised());
    const std::vector<std::string> expected = {"jobs 0",      "state 7", "message 7 8115 8115",
                                               "terminate 7", "state 9", "message 9 8115 8115",
                                               "terminate 9"};
    EXPECT_TRUE(eventually([&] { return jobService.calls().size() == expected.size(); }));
    EXPECT_EQ(jobService.calls(), expected);
    // The worker has ended by itself and let the detector go.
    EXPECT_TRUE(eventually([&] { return detectorLeasable(); }));
    info.stop();
}

TEST_F(SystemInfoRig, ServicePopupsOnlyWithTheReminderOnAndNoJobRunning)
{
    std::atomic<int> expired{0};
    QObject::connect(
        &info, &setup::SystemInfo::signalPopupServiceExpired, &info, [&] { ++expired; },
        Qt::DirectConnection);
    info.start(&setupProvider);
    info.m_historyRead = true;
    info.m_serviceHistory.push_back({"service", core::datetime(2001, 1, 1, 0, 0, 0)});
    info.m_serviceLife = 365;

    // Reminder off: the counters are reset at every tick, whatever they held.
    info.m_reminder = false;
    info.m_hourCounter = 4000;
    info.m_halfDayCounter = 50000;
    ASSERT_TRUE(eventually([&] { return info.m_hourCounter == 0 && info.m_halfDayCounter == 0; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    EXPECT_EQ(info.m_hourCounter, 0);
    EXPECT_EQ(info.m_halfDayCounter, 0);
    EXPECT_EQ(expired, 0);

    struct Case
    {
        std::int32_t jobActivity;
        std::int32_t mode;
        bool popupOverride;
        int popups;
    };
    const Case cases[] = {
        {2, 0, false, 0}, // a job runs
        {1, 5, false, 0}, // neither normal nor PC mode
        {1, 5, true, 1},  // let through by the screen flag
        {1, 3, false, 1}, {1, 0, false, 1},
    };
    info.m_reminder = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jobActivity << "/" << c.mode << "/" << c.popupOverride);
        g_JobActivity = c.jobActivity;
        g_ApplicationMode = c.mode;
        info.m_popupOverride = c.popupOverride;
        expired = 0;
        info.m_hourCounter = 3600;
        // Checked at the next tick and then reset, popup or not.
        ASSERT_TRUE(eventually([&] { return info.m_hourCounter < 3600; }));
        EXPECT_EQ(expired, c.popups);
    }
    EXPECT_TRUE(eventually([&] { return info.m_hourCounter > 1; })); // counting again
}

TEST_F(SystemInfoRig, BeepOnlyWithTheAudioSignalOn)
{
    const std::string channel = pwmChannel();
    info.start(&setupProvider);

    {
        // No buzzer yet: a session is asked for only with the audio signal on.
        testsupport::ChannelLogCapture capture(core::log::log_channel_ALWAYS(), "beep");
        info.m_audioSignal = false;
        info.BeepON(device::component::eBeepError);
        EXPECT_EQ(capture.text().find("BeepON request buzzer_session failed"), std::string::npos);
        info.m_audioSignal = true;
        info.BeepON(device::component::eBeepError);
        EXPECT_NE(capture.text().find("SystemInfo::BeepON request buzzer_session failed"), std::string::npos)
            << capture.text();
    }

    auto buzzerProvider = provider<BuzzerVDDProxyProvider>();
    BuzzerVDD buzzer(buzzerProvider.get());
    BuzzerVDDLifeCycleProxy buzzerLife(scheduler("DriverManagerScheduler"), &buzzer);
    ASSERT_TRUE(passed(buzzerLife.systemStartInProgress()));
    ASSERT_TRUE(passed(buzzerLife.systemStarted()));
    const std::string untouched = "12345\n";
    ASSERT_TRUE(testsupport::writeFile(channel + "period", untouched));
    info.m_audioSignal = false;
    info.BeepON(device::component::eBeepUSBStick);
    info.BeepON(7); // no such pattern
    info.m_audioSignal = true;
    info.BeepON(7);
    // The buzzer's requests run in order: one queued after any beep has run
    // only once the beep has.
    {
        DeviceLease<resource::BuzzerProxy_ExecuteSession> lease(serviceProxy.get(), "BUZZER");
        ASSERT_TRUE(lease.isActive());
        bool done = false;
        ASSERT_TRUE(lease.proxy()->resume().get(done, 30000));
    }
    EXPECT_EQ(testsupport::readFile(channel + "period"), untouched);
    info.BeepON(device::component::eBeepUSBStick);
    EXPECT_TRUE(eventually([&] { return testsupport::readFile(channel + "period") != untouched; }));
    passed(buzzerLife.systemShutdown());
}

TEST(JobServicePluginHooks, JobStatesReachTheSystemInformationAndTheScreenSaver)
{
    job::component::JobServicePlugin plugin(nullptr);
    setup::SystemInfo* info = setup::SystemInfo::instance();
    setup::ScreenSaver* saver = setup::ScreenSaver::instance();
    struct Case
    {
        std::int32_t state;
        std::int32_t mode;
        std::int32_t jobActivity; // after
        bool jobRunning;
        bool armed;
        bool busy;
    };
    // Each row starts from a running job: activity 2, job flag set, saver
    // disarmed and the busy flag set.
    const Case cases[] = {
        {job::eJobStateStarted, 0, 2, true, false, true},
        {job::eJobStateTerminated, 0, 1, false, true, false},
        {job::eJobStateTerminated, 2, 1, false, false, false},
        {job::eJobStateAborted, 0, 1, false, true, false},
        {job::eJobStateAborted, 3, 1, false, false, false},
        {job::eJobStateQueued, 0, 2, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " in mode " << c.mode);
        g_ApplicationMode = c.mode;
        g_JobActivity = 2;
        saver->m_jobRunning = true;
        saver->m_armed = false;
        info->m_busy = true;
        job::component::JobStatusEvent event;
        event._job_id = 42;
        event._new_state = static_cast<job::EJobState>(c.state);
        plugin.onJobStatusChanged(event);
        EXPECT_EQ(info->m_jobState, static_cast<std::uint32_t>(c.state));
        EXPECT_EQ(g_JobActivity, c.jobActivity);
        EXPECT_EQ(saver->m_jobRunning, c.jobRunning);
        EXPECT_EQ(saver->m_armed, c.armed);
        EXPECT_EQ(info->m_busy, c.busy);
    }
    g_ApplicationMode = kApplicationModeStart;
    g_JobActivity = 1;
}
