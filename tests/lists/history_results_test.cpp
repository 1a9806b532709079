// The stored normal results as the results history reads, deletes, exports
// and prints them, in a real store with the report service, the stick as a
// folder and the simulated line printer.

#include "lists/lists_rig.h"

#include "context/shared/ContextHelper.h"
#include "context/lists/HistoryResults.h"
#include "context/lists/MultiHistoryResultsContext.h"
#include "context/lists/SingleResultContext.h"
#include "methods/helper/MethodHelper.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "setup/SystemInfo.h"
#include "support/foreign_lease.h"
#include "support/scheduler_hold.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <thread>

using context::HistoryEntry;
using liststest::HistoryRig;
using liststest::StoredResult;

namespace {

class HistoryResults : public HistoryRig
{
protected:
    context::HistoryList read()
    {
        std::atomic<bool> stop{false};
        return context::readResultHistory(serviceProxy, stop);
    }
    context::ProtocolServiceProxyPtr reports()
    {
        return context::ProtocolServiceProxyPtr(proxy.get(), [](auto*) {});
    }
};

std::vector<std::string> namesOf(const std::vector<HistoryEntry>& entries)
{
    std::vector<std::string> names;
    for (const auto& e : entries)
        names.push_back(e.rackName);
    return names;
}

} // namespace

TEST_F(HistoryResults, TheNewest101NormalResultsNewestFirst)
{
    // 150 normal results stored oldest first, performance tests between them.
    std::vector<std::string> normal;
    for (int i = 0; i < 150; ++i) {
        normal.push_back(store({minutesBefore(150 - i)}));
        if (i % 50 == 0)
            store({minutesBefore(0), 6});
    }
    const context::HistoryList list = read();
    ASSERT_EQ(list.entries.size(), 101u);
    EXPECT_EQ(list.rackNames.size(), 153u) << "every stored rack, for Delete";
    for (std::size_t i = 0; i < 101; ++i)
        EXPECT_EQ(list.entries[i].rackName, normal[149 - i]) << i;
    EXPECT_EQ(list.entries.front().date.toStdString(), minutesBefore(1));

    // A stop request ends the reading with what it has.
    std::atomic<bool> stop{true};
    EXPECT_TRUE(context::readResultHistory(serviceProxy, stop).entries.empty());
}

TEST_F(HistoryResults, RowTextsNamesColoursAndOrder)
{
    const std::string sample = store({minutesBefore(5), 1, "Probe-ä", "Nitrate", "", 2, "FAIL"});
    const std::string method = store({minutesBefore(4), 3, "", "Ammonium", "", 0, "PASS"});
    const std::string kit = store({minutesBefore(3), 5, "", "", "$Zink", -1, "DONE"});
    const std::string plainKit = store({minutesBefore(3), 5, "", "", "Eigen", 1});
    store({minutesBefore(2), 0});  // no analysis type: not a normal result
    store({minutesBefore(1), 11}); // performance test
    const std::string badDate = store({"bad date", 2, "X"});
    const context::HistoryList list = read();
    // Unreadable dates first; equal times in the store's order, last first.
    ASSERT_EQ(namesOf(list.entries), (std::vector<std::string>{badDate, plainKit, kit, method, sample}));
    const auto& e = list.entries;
    EXPECT_EQ(e[4].name, QString::fromUtf8("Probe-ä"));
    EXPECT_EQ(e[4].colour, "Red");
    EXPECT_EQ(e[4].status, 2);
    EXPECT_EQ(e[4].historyStatus, "FAIL");
    EXPECT_EQ(e[4].typeText, "Photometric");
    EXPECT_EQ(e[3].name, "Ammonium") << "the method's name without a sample ID";
    EXPECT_EQ(e[3].colour, "Black");
    EXPECT_EQ(e[2].name, ContextHelper::getTestNameTranslation("$Zink"));
    EXPECT_NE(e[2].name, "$Zink");
    EXPECT_EQ(e[2].status, 0) << "no status stored";
    EXPECT_EQ(e[1].name, "Eigen");
    EXPECT_EQ(e[1].colour, "Red");
}

TEST_F(HistoryResults, DateTextsInTheUsersFormats)
{
    const struct
    {
        int dateFormat, timeFormat;
        const char* stored;
        const char* shown;
    } cases[] = {
        {0, 0, "2022-12-31 09:15:00", "31/12/2022 09:15:00"},
        {1, 1, "2022-12-31 21:15:00", "12/31/2022 09:15:00 pm"},
        {2, 0, "2022-12-31 09:15:00", "2022/12/31 09:15:00"},
        {0, 0, "2022-12-31", ""},
        {0, 0, "", ""},
    };
    for (const auto& c : cases) {
        GeneralSettingsRecord settings;
        settings.m_dateFormat = static_cast<EDateFormat>(c.dateFormat);
        settings.m_timeFormat = static_cast<ETimeFormat>(c.timeFormat);
        EXPECT_EQ(context::historyDateText(c.stored, settings), c.shown) << c.stored;
    }
}

TEST_F(HistoryResults, DeleteAllKeepsWhatIsNotANormalResult)
{
    const std::string a = store({minutesBefore(3)});
    const std::string performance = store({minutesBefore(2), 7});
    const std::string typeless = store({minutesBefore(2), 0});
    const std::string leased = store({minutesBefore(1), 4});
    const std::string b = store({minutesBefore(0), 2});
    const std::vector<std::string> all = read().rackNames;
    resource::ResultReadSession held(leased);
    held.setOwner("someone else");
    serviceProxy->requestSession(held);
    ASSERT_TRUE(held.isActive());
    const context::DeletedResults outcome = context::deleteResults(serviceProxy, all);
    serviceProxy->releaseSession(held);
    EXPECT_EQ(outcome.deleted, (std::vector<std::string>{a, b}));
    EXPECT_EQ(outcome.inUse, 1u) << "the leased result";
    EXPECT_EQ(outcome.kept(), 1u);
    std::vector<std::string> kept{performance, typeless, leased};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(storedNames(), kept);
}

TEST_F(HistoryResults, ExportWritesEachResultWithItsNumberAndStopsAtTheFirstFailure)
{
    const std::vector<std::string> three{store({minutesBefore(0), 1, "A"}), store({minutesBefore(1), 1, "B"}),
                                         store({minutesBefore(2), 1, "C"})};
    ASSERT_TRUE(context::MultiHistoryResultsContext::exportResults(serviceProxy, reports(), three));
    const std::vector<std::string> files = exported();
    ASSERT_EQ(files.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(files[i].rfind(std::to_string(i + 1) + "_History_", 0), 0u) << files[i];

    // The second is gone: the first is written again, the third is not.
    ASSERT_EQ(::system(("rm -rf '" + exportFolder() + "'").c_str()), 0);
    remove(three[1]);
    EXPECT_FALSE(context::MultiHistoryResultsContext::exportResults(serviceProxy, reports(), three));
    ASSERT_EQ(exported().size(), 1u);
    EXPECT_EQ(exported()[0].rfind("1_History_", 0), 0u);
    EXPECT_EQ(MethodHelper::getHistoryExportIndex(), 0);

    // Without a stick the first export already fails.
    usb->setUsbMemoryStickStatus(false);
    EXPECT_FALSE(context::MultiHistoryResultsContext::exportResults(serviceProxy, reports(), {three[0]}));
}

TEST_F(HistoryResults, ExportAndPrintErrorsAreErrorRecords)
{
    const std::string name = store({minutesBefore(0)});
    EXPECT_TRUE(context::exportStoredResult(serviceProxy, reports(), "R999").isError()) << "no such rack";
    {
        // A job writing to the stick holds its observer.
        testsupport::ForeignLease<resource::USBObserverProxy_ExecuteSession> job(serviceProxy, "USBObserver");
        ASSERT_TRUE(job.isActive());
        EXPECT_TRUE(context::exportStoredResult(serviceProxy, reports(), name)
                        .equals(protocolservice::component::ProtocolService::kErrorPrinterGroup,
                                protocolservice::component::ProtocolService::kErrorPrinterRefused));
        EXPECT_TRUE(exported().empty());
    }
    EXPECT_TRUE(context::exportStoredResult(serviceProxy, reports(), name).isOK());

    // No printer at all, then one of another type than the USB-L17: the
    // printout does not start, and the reason is kept.
    context::StoredPrintout printout = context::printStoredResult(serviceProxy, reports(), name, false);
    EXPECT_FALSE(printout.started);
    EXPECT_TRUE(printout.error.equals(protocolservice::component::ProtocolService::kErrorPrinterGroup,
                                      protocolservice::component::ProtocolService::kErrorPrinterRefused));
    ASSERT_NO_FATAL_FAILURE(connectPrinter("L-43"));
    printout = context::printStoredResult(serviceProxy, reports(), name, false);
    EXPECT_FALSE(printout.started || printout.failed());
    EXPECT_TRUE(printout.error.equals(protocolservice::component::ProtocolService::kErrorPrinterGroup,
                                      protocolservice::component::ProtocolService::kErrorPrinterSilent));
}

// While a stored result prints or exports, the activity word is busy, so
// that the screen saver stays out; idle again after.
TEST_F(HistoryResults, PrintoutAndExportHoldTheActivityWordBusy)
{
    const std::string name = store({minutesBefore(0)});
    ASSERT_NO_FATAL_FAILURE(connectPrinter("USB-L17"));
    const std::pair<const char*, std::function<bool()>> runs[] = {
        {"export", [&] { return context::exportStoredResult(serviceProxy, reports(), name).isOK(); }},
        {"printout",
         [&] { return context::printStoredResult(serviceProxy, reports(), name, false).printed(); }},
    };
    for (const auto& [what, run] : runs) {
        SCOPED_TRACE(what);
        ASSERT_EQ(g_JobActivity, 1);
        // The report service's queue is held: the run waits in it.
        std::promise<void> release;
        ASSERT_TRUE(protocolScheduler.post(new testsupport::HoldingRequest(release.get_future().share())));
        std::atomic<bool> ok{false};
        std::thread worker([&] { ok = run(); });
        EXPECT_TRUE(testsupport::waitUntil([] { return g_JobActivity == 2; }));
        release.set_value();
        worker.join();
        EXPECT_TRUE(ok);
        EXPECT_EQ(g_JobActivity, 1);
    }
}

TEST_F(HistoryResults, PrintedInTheFormatChosen)
{
    const std::string name = store({minutesBefore(0), 1, "A,1"});
    ASSERT_NO_FATAL_FAILURE(connectPrinter("USB-L17"));
    std::size_t shortSize = 0;
    for (bool longFormat : {false, true}) {
        const std::size_t before = settledRecord().size();
        EXPECT_TRUE(context::printStoredResult(serviceProxy, reports(), name, longFormat).printed());
        const std::size_t printed = settledRecord().size() - before;
        EXPECT_GT(printed, 0u);
        if (!longFormat)
            shortSize = printed;
        else
            EXPECT_GT(printed, shortSize) << "the long printout is longer";
    }
}

TEST(SingleResultTables, FormulaTextsWrapAt20Characters)
{
    const QString label = "Formula text";
    const QString f45 = QString("abcdefghij").repeated(4) + "klmno";
    const auto rows = context::SingleResultContext::wrapFormulaRows(
        {{"Unit", "mg/l"}, {label, f45}, {label, f45.left(40)}, {label, f45.left(20)}, {"Other", f45}},
        label);
    const std::vector<context::SingleResultContext::Row> expected{
        {"Unit", "mg/l"},        {label, f45.mid(0, 20)}, {"", f45.mid(20, 20)}, {"", "klmno"},
        {label, f45.mid(0, 20)}, {"", f45.mid(20, 20)},   {label, f45.left(20)}, {"Other", f45},
    };
    EXPECT_EQ(rows, expected);
}

TEST(SingleResultTables, ChartBoundsByUnitAndPoints)
{
    using Points = context::SingleResultContext::Points;
    const struct
    {
        Points points;
        int unit;
        double xMin, yMin, xMax, yMax;
    } cases[] = {
        {{{400, 5}, {500, 95}, {600, 50}}, 2, 400, -20, 600, 120},
        {{{400, 5}, {500, 130}, {600, 50}}, 2, 400, -20, 600, 150},
        {{{400, 0.1}, {500, 0.6}}, 1, 400, -0.2, 500, 0.7},
        {{{400, -0.5}, {500, 1.5}}, 1, 400, -0.7, 500, 1.7},
        {{}, 1, 0, -0.2, 0, 0.7},
        {{{400, 5}}, 3, 400, 0, 400, 0},
    };
    for (const auto& c : cases) {
        const auto b = context::SingleResultContext::chartBounds(c.points, c.unit);
        EXPECT_DOUBLE_EQ(b.xMin, c.xMin);
        EXPECT_DOUBLE_EQ(b.xMax, c.xMax);
        EXPECT_NEAR(b.yMin, c.yMin, 1e-9) << c.unit;
        EXPECT_NEAR(b.yMax, c.yMax, 1e-9) << c.unit;
    }
}
