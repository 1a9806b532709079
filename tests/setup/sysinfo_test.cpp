// System information (service dates, USB stick paths and free space) and the
// screen saver driven by an injected clock.

#include "context/shared/ContextHelper.h"
#include "core/shutdown_latch.h"
#include "setup/RunMode.h"
#include "setup/ScreenSaver.h"
#include "setup/SystemInfo.h"
#include "support/event_wait.h"
#include "support/logcapture.h"
#include "support/testsupport.h"
#include "support/edition.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using core::datetime;
using setup::SystemInfo;

class ServiceDates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        datetime::setDefaultLocal(false);
        info->m_serviceHistory.clear();
        info->m_historyRead = true;
        info->m_serviceHistory.push_back({"service", datetime(2023, 1, 1, 10, 0, 0)});
        info->m_initialDateEnabled = false;
        info->m_serviceLife = 365;
        info->m_daysBeforeExpiry = 30;
    }
    SystemInfo* info = SystemInfo::instance();
};

TEST_F(ServiceDates, ReminderAndExpiryStartJustAfterTheirDay)
{
    struct Case
    {
        datetime now;
        bool reminder;
        bool expiry;
    };
    const Case cases[] = {
        {datetime(2023, 12, 2, 10, 0, 0), false, false},
        {datetime(2023, 12, 2, 10, 0, 1), true, false},
        {datetime(2024, 1, 1, 10, 0, 0), true, false},
        {datetime(2024, 1, 1, 10, 0, 1), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.toString());
        EXPECT_EQ(info->checkServiceReminder(c.now), c.reminder);
        EXPECT_EQ(info->checkServiceExpiry(c.now), c.expiry);
    }
    EXPECT_EQ(info->daysRemainingBeforeExpiry(datetime(2023, 12, 31, 0, 0, 0)), 1);
    EXPECT_EQ(info->daysRemainingBeforeExpiry(datetime(2023, 12, 31, 23, 59, 59)), 1);
    EXPECT_EQ(info->daysRemainingBeforeExpiry(datetime(2024, 1, 3, 8, 0, 0)), -2);
}

TEST_F(ServiceDates, FallsBackToTheInitialDateThenToNoDate)
{
    info->m_serviceHistory.clear();
    info->m_initialDateEnabled = true;
    info->m_initialDate = datetime(2020, 3, 1, 0, 0, 0);
    datetime last;
    ASSERT_TRUE(info->getLastServiceDate(last));
    EXPECT_EQ(last, datetime(2020, 3, 1, 0, 0, 0));
    EXPECT_TRUE(info->checkServiceExpiry(datetime(2021, 3, 2, 0, 0, 0)));

    info->m_initialDateEnabled = false;
    EXPECT_FALSE(info->getLastServiceDate(last));
    EXPECT_FALSE(info->checkServiceReminder(datetime(2099, 1, 1, 0, 0, 0)));
    EXPECT_FALSE(info->checkServiceExpiry(datetime(2099, 1, 1, 0, 0, 0)));
    EXPECT_EQ(info->daysRemainingBeforeExpiry(), 365);
}

// A change of the history waits for the one being stored; a failed store
// takes back only its own entry, and the next change never builds on it.
TEST_F(ServiceDates, ChangesOfTheHistoryFollowEachOtherAndAFailedOneGoesBack)
{
    std::mutex mutex;
    std::condition_variable wake;
    bool firstStoring = false;
    bool releaseFirst = false;
    std::vector<std::string> secondStored;

    std::thread first([&] {
        EXPECT_FALSE(info->changeServiceHistory(
            [](std::list<setup::ServiceHistoryItem>& log) {
                log.push_back({"first", datetime()});
            },
            [&](const std::list<setup::ServiceHistoryItem>&) {
                std::unique_lock<std::mutex> lock(mutex);
                firstStoring = true;
                wake.notify_all();
                wake.wait(lock, [&] { return releaseFirst; });
                return false; // the EEPROM refused it
            }));
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(wake.wait_for(lock, std::chrono::seconds(30), [&] { return firstStoring; }));
    }
    // Readers see the change being stored and never wait for it.
    EXPECT_EQ(info->serviceHistory().back().text, "first");

    std::thread second([&] {
        EXPECT_TRUE(info->changeServiceHistory(
            [](std::list<setup::ServiceHistoryItem>& log) {
                log.push_back({"second", datetime()});
            },
            [&](const std::list<setup::ServiceHistoryItem>& log) {
                std::lock_guard<std::mutex> lock(mutex);
                for (const auto& entry : log)
                    secondStored.push_back(entry.text);
                return true;
            }));
    });
    {
        std::lock_guard<std::mutex> lock(mutex);
        releaseFirst = true;
    }
    wake.notify_all();
    first.join();
    second.join();

    EXPECT_EQ(secondStored, (std::vector<std::string>{"service", "second"}));
    std::vector<std::string> now;
    for (const auto& entry : info->serviceHistory())
        now.push_back(entry.text);
    EXPECT_EQ(now, (std::vector<std::string>{"service", "second"}));
}

// Production mode waits for the chamber check to let go of the cell; the
// shutdown latch ends that wait, before its bound, and every later one. The
// log tells a wait the shutdown cut short from one that ran to its bound.
TEST(StationCellWait, TheShutdownLatchEndsTheWaitForTheChamberCheck)
{
    testsupport::ChannelLogCapture log(core::log::log_channel_ALWAYS(), "station-cell-wait");
    constexpr char kCut[] =
        "Station: the wait for the warm-up to let go of the cell cut short by the shutdown";
    constexpr char kBound[] = "Station: the warm-up still holds the cell";
    SystemInfo* info = SystemInfo::instance();
    info->m_chamberCheckHoldsCell = true;
    EXPECT_FALSE(info->awaitCellLeftToStation(0, "Station"));
    const std::string bounded = log.text();
    EXPECT_NE(bounded.find(kBound), std::string::npos) << bounded;
    EXPECT_EQ(bounded.find(kCut), std::string::npos) << bounded;

    // Longer than the test waits for its end: only the raise ends it.
    const std::uint32_t forever = 2 * testsupport::kEventWaitMs;
    auto waiting =
        std::async(std::launch::async, [&] { return info->awaitCellLeftToStation(forever, "Station"); });
    core::shutdown_latch::raise("test");
    const bool ended =
        waiting.wait_for(std::chrono::milliseconds(testsupport::kEventWaitMs)) == std::future_status::ready;
    EXPECT_TRUE(ended) << "the wait ran on to its bound";
    if (ended) {
        EXPECT_FALSE(waiting.get()) << "the check still holds the cell";
        EXPECT_FALSE(info->awaitCellLeftToStation(forever, "Station"));
    }
    info->m_chamberCheckHoldsCell = false;
    if (!ended)
        waiting.wait();
    core::shutdown_latch::lowerForTesting();
    const std::string cut = log.text().substr(bounded.size());
    EXPECT_NE(cut.find(kCut), std::string::npos) << cut;
    EXPECT_EQ(cut.find(kBound), std::string::npos) << "a cut wait logged as one run to its bound\n" << cut;
    EXPECT_TRUE(info->awaitCellLeftToStation(forever, "Station")) << "the cell is free";
}

TEST(CalendarDays, AddAndCountAcrossMonthsAndLeapYears)
{
    datetime::setDefaultLocal(false);
    EXPECT_EQ(ContextHelper::addDaysToDate(datetime(2024, 2, 28, 7, 30, 5), 2),
              datetime(2024, 3, 1, 7, 30, 5));
    EXPECT_EQ(ContextHelper::addDaysToDate(datetime(2024, 1, 1, 0, 0, 0), -1),
              datetime(2023, 12, 31, 0, 0, 0));
    EXPECT_EQ(ContextHelper::daysBetween(datetime(2023, 12, 31, 23, 59, 0), datetime(2024, 1, 1, 0, 1, 0)),
              1);
    EXPECT_EQ(ContextHelper::daysBetween(datetime(2024, 3, 1, 0, 0, 0), datetime(2024, 2, 1, 12, 0, 0)), -29);
}

TEST(UsbStick, PathsAndFreeSpace)
{
    SystemInfo* info = SystemInfo::instance();
    testsupport::TempDir stick;
    info->setRootPath(stick.path() + "usb");
    EXPECT_EQ(info->getMethodExportFileTemplate(), stick.path() + "usb/export_method_{0}.xml");
    EXPECT_EQ(info->getInstrumentFolderPath(), stick.path() + "usb/KovaPlusVUVIZ/");
    // No stick mounted there: no disk information.
    info->setUsbDiskReady(false);
    EXPECT_FALSE(info->checkDiskFreeSpace());
    EXPECT_FALSE(info->isUsbDiskReady());

    info->setRootPath(stick.path());
    std::uint32_t type = 0;
    std::uint64_t total = 0;
    std::uint64_t available = 0;
    EXPECT_TRUE(info->getDiskInformation(info->getRootPath(), type, total, available));
    EXPECT_TRUE(info->isUsbDiskReady());
    EXPECT_GT(total, 0u);
    EXPECT_LE(available, total);

    EXPECT_TRUE(SystemInfo::isFreeSpaceEnough(104857600));
    EXPECT_FALSE(SystemInfo::isFreeSpaceEnough(104857599));
    info->setRootPath("");
    EXPECT_EQ(info->getRootPath(), "/");
}

// Screen saver on the UV model (no lamp handling) with a clock the test sets.
class ScreenSaverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_ApplicationMode = 0;
        g_JobActivity = 1;
        edition.set(2);
        SystemInfo::instance()->resetScreenFlags();
        SystemInfo::instance()->m_startupLock = false;
        saver.setClock([this] { return clock; });
        QObject::connect(&saver, &setup::ScreenSaver::singalScreenSaver,
                         [this](bool on) { shown.push_back(on); });
        log = captured([&] { saver.init(nullptr); });
        saver.start();
    }
    void TearDown() override { g_ApplicationMode = kApplicationModeStart; }

    testsupport::EditionFor edition;

    template <typename Body> static std::string captured(Body body)
    {
        testing::internal::CaptureStdout();
        body();
        return testing::internal::GetCapturedStdout();
    }
    // Ticks once at the given time.
    std::string tickAt(std::uint32_t ms)
    {
        clock = ms;
        return captured([&] { saver.onTimerTick(); });
    }

    std::uint32_t clock = 1000;
    setup::ScreenSaver saver;
    std::vector<bool> shown;
    std::string log;
};

TEST_F(ScreenSaverTest, DimsOnceAfterMoreThanTenIdleMinutesAndWakesOnActivity)
{
    EXPECT_NE(log.find("withheld: echo 8 > /sys/class/backlight/backlight/brightness\n"), std::string::npos)
        << log;
    EXPECT_EQ(tickAt(1000 + 600000), "");
    EXPECT_TRUE(saver.m_bright);
    const std::string dimmed = tickAt(1000 + 600001);
    EXPECT_NE(dimmed.find("withheld: echo 1 > /sys/class/backlight/backlight/brightness\n"),
              std::string::npos)
        << dimmed;
    EXPECT_FALSE(saver.m_bright);
    EXPECT_EQ(tickAt(1000 + 900000), "");
    EXPECT_EQ(shown, std::vector<bool>{true});

    const std::string woken = captured([&] { saver.onUserActivity(); });
    EXPECT_NE(woken.find("withheld: echo 8 > /sys/class/backlight/backlight/brightness\n"),
              std::string::npos);
    EXPECT_TRUE(saver.m_bright);
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    // The next tick sees the activity and restarts the idle time.
    tickAt(2000000);
    tickAt(2000000 + 600000);
    EXPECT_TRUE(saver.m_bright);
    tickAt(2000000 + 600001);
    EXPECT_FALSE(saver.m_bright);
}

TEST_F(ScreenSaverTest, NothingDimsWhileBlocked)
{
    SystemInfo* info = SystemInfo::instance();
    const std::vector<std::function<void(bool)>> blockers = {
        [](bool on) { g_ApplicationMode = on ? 1 : 0; },
        [](bool on) { g_ApplicationMode = on ? 2 : 0; },
        [](bool on) { g_ApplicationMode = on ? 3 : 0; },
        [](bool on) { g_JobActivity = on ? 2 : 1; },
        [info](bool on) { info->m_startupLock = on; },
        [info](bool on) { info->m_measurementActive = on; },
        [info](bool on) { info->m_spectrumThreadActive = on; },
        [this](bool on) { on ? saver.stop() : saver.start(); },
    };
    for (std::size_t i = 0; i < blockers.size(); ++i) {
        SCOPED_TRACE(i);
        clock = 5000;
        saver.start();
        blockers[i](true);
        tickAt(5000 + 700000);
        EXPECT_TRUE(saver.m_bright);
        blockers[i](false);
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(ScreenSaverTest, ClockWrapWaitsForTheNextActivity)
{
    clock = 0xFFFFF000u;
    saver.start();
    tickAt(700000); // wrapped: now is below the last activity
    EXPECT_TRUE(saver.m_bright);
}

} // namespace
