// The queued proxies of the print and export service and of the result
// telegram sender, on their own running schedulers.

#include "device/component/LinePrinterProxy.h"
#include "remoteservice/transferhelper/TransferHelperDelegate.h"
#include "remoteservice/transferhelper/TransferHelperProxy.h"
#include "result/protocolservice/ProtocolService.h"
#include "result/protocolservice/ProtocolServiceProxy.h"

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

    // Export target 0 is refused; without the report layer everything else
    // is "not available".
    const Outcome refused = outcomeOf(proxy.exportAnalysis(nullptr, sample, skip, target));
    EXPECT_EQ(refused.group, ProtocolService::kErrorGroup);
    EXPECT_EQ(refused.sub, ProtocolService::kErrorExportTarget);
    target = 2;
    const std::vector<core::future<errorhandling::ErrInfo>> answers = {
        proxy.exportAnalysis(nullptr, sample, skip, target),
        proxy.exportHistoryAnalysis(nullptr, sample, skip, target, flag),
        proxy.exportAnalysisFinalizeMultiDetermination(nullptr, target),
        proxy.printAnalysis(nullptr, sample, skip, printer),
        proxy.printHistoryAnalysis(nullptr, sample, skip, printer, flag),
        proxy.printAnalysisFinalizeMultiDetermination(nullptr, printer),
        proxy.printAppData(items, printer),
    };
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const Outcome outcome = outcomeOf(answers[i]);
        EXPECT_EQ(outcome.group, ProtocolService::kErrorGroup) << i;
        EXPECT_EQ(outcome.sub, ProtocolService::kErrorNotAvailable) << i;
    }
    // The display runs in the caller's thread and leaves what it cannot fill.
    protocolservice::component::PrintoutRows rows = {{"kept"}};
    protocolservice::component::PrintoutPoints points;
    proxy.displayHistoryAnalysis(nullptr, sample, rows, points, flag);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "kept");
    EXPECT_TRUE(points.empty());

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
