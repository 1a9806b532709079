// The queued proxies of the print and export service and of the result
// telegram sender, on their own running schedulers.

#include "device/component/peripherals/LinePrinterProxy.h"
#include "protocolservice/ProtocolService.h"
#include "protocolservice/ProtocolServiceProxy.h"
#include "remoteservice/transferhelper/TransferHelperDelegate.h"
#include "remoteservice/transferhelper/TransferHelperProxy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using protocolservice::component::ProtocolService;
using protocolservice::component::ProtocolServiceProxy;
using transferhelper::component::TransferHelperDelegate;
using transferhelper::component::TransferHelperProxy;

constexpr std::uint32_t kWaitMs = 60000;

struct Outcome
{
    std::uint32_t group;
    std::uint16_t sub;
};

Outcome outcomeOf(const core::future<errorhandling::ErrInfo>& future)
{
    errorhandling::ErrInfo error;
    if (!future.get(error, kWaitMs))
        return {0xFFFFFFFFu, 0xFFFF};
    return {error.getGroup(), error.getSub()};
}

} // namespace

TEST(ProtocolServiceProxy, QueuedOperationsAnswerWithTheServicesRecord)
{
    core::mfcall_scheduler scheduler("ProtocolService_Scheduler");
    ASSERT_TRUE(scheduler.start());
    ProtocolService service(nullptr);
    ProtocolServiceProxy proxy(&scheduler, &service);

    std::int32_t sample = 0, target = 0;
    bool skip = false, flag = false;
    const resource::LinePrinterProxy_ExecuteSession printer("Line_Printer");
    auto items = std::make_shared<std::vector<std::shared_ptr<protocolservice::AbstractPrintoutData>>>();

    // Only CSV is exported; without a rack nothing is built (29/4), and the
    // closing requests of a series that never began do nothing.
    const Outcome refused = outcomeOf(proxy.exportAnalysis(nullptr, sample, skip, target));
    EXPECT_EQ(refused.group, ProtocolService::kErrorGroup);
    EXPECT_EQ(refused.sub, ProtocolService::kErrorExportTarget);
    target = 2;
    const std::pair<core::future<errorhandling::ErrInfo>, Outcome> answers[] = {
        {proxy.exportAnalysis(nullptr, sample, skip, target), {29, 4}},
        {proxy.exportHistoryAnalysis(nullptr, sample, skip, target, flag), {29, 4}},
        {proxy.exportAnalysisFinalizeMultiDetermination(nullptr, target), {0, 0}},
        {proxy.printAnalysis(nullptr, sample, skip, printer), {29, 4}},
        {proxy.printHistoryAnalysis(nullptr, sample, skip, printer, flag), {29, 4}},
        {proxy.printAnalysisFinalizeMultiDetermination(nullptr, printer), {0, 0}},
    };
    for (std::size_t i = 0; i < std::size(answers); ++i) {
        const Outcome outcome = outcomeOf(answers[i].first);
        EXPECT_EQ(outcome.group, answers[i].second.group) << i;
        EXPECT_EQ(outcome.sub, answers[i].second.sub) << i;
    }
    // The display runs in the caller's thread and leaves what it cannot fill.
    protocolservice::component::PrintoutRows rows = {{"kept"}};
    protocolservice::component::PrintoutPoints points;
    EXPECT_TRUE(proxy.displayHistoryAnalysis(nullptr, sample, rows, points, flag).equals(29, 4));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "kept");
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(outcomeOf(proxy.printAppData(items, printer)).group != 0xFFFFFFFFu);

    // A request is freed after it has set its future; once the scheduler has
    // ended, every copy of the items is gone.
    scheduler.stop();
    EXPECT_EQ(items.use_count(), 1);
}

TEST(TransferHelperProxy, HomeResultsTelegramComesBackWithAnEmptyGroupList)
{
    core::mfcall_scheduler scheduler("TransferHelper_Scheduler");
    ASSERT_TRUE(scheduler.start());
    TransferHelperDelegate delegate(nullptr);
    TransferHelperProxy proxy(&scheduler, &delegate);

    TransferHelperProxy::SsendHomeResultsTelegram home;
    home.groups = {"stale"};
    ASSERT_TRUE(proxy.sendHomeResultsTelegram(nullptr).get(home, kWaitMs));
    EXPECT_TRUE(home.groups.empty());
    EXPECT_EQ(home.err.getGroup(), TransferHelperDelegate::kErrorGroup);
    scheduler.stop();
}
