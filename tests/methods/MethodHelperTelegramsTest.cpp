// MethodHelper's telegrams to the PC: a job's rack goes through the result
// telegram sender and the USB device port to a PC on a pseudo-terminal.

#include "remoteservice/pclink_rig.h"

#include "job/JobExecutionContext.h"
#include "job/JobServiceProxies.h"
#include "methods/MFStepClasses.h"
#include "methods/helper/MethodHelper.h"
#include "remoteservice/transferhelper/TelegramBuilder.h"
#include "result/ResultGroup.h"
#include "result/ResultRack.h"
#include "result/sample/Sample.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <future>
#include <optional>

namespace {

// A series of three samples S1, S2, S3 with a value each and its statistics
// slot, its method with statistics, in a job's context that reaches the PC
// link's sender.
struct MethodHelperTelegrams : pclinktest::PcLinkRig
{
    std::optional<pclinktest::TelegramSender> sender;
    job::JobServiceProxies proxies;
    job::JobExecutionContext ctx;
    result::ResultRack rack;
    sample::SampleList samples;

    void SetUp() override
    {
        PcLinkRig::SetUp();
        ASSERT_NE(method::stepExchangeRegistrar(), nullptr); // the methods carry their steps
        sender.emplace(serviceProxy);
        proxies.setTransferHelperProxy(sender->proxy);
        ctx.setServiceProxies(&proxies);
        rack.setMethod(pclinktest::makeMethod("101", "Iron", 1, true));
        for (const char* name : {"S1", "S2", "S3"}) {
            rack.getSamples().addSample(std::make_unique<sample::Sample>(name));
            samples.addSample(std::make_unique<sample::Sample>(name));
            rack.createSlot(name)
                ->createGroup("Abs", result::eResultTypeDecimal, 0)
                ->addDecimal(decfloat(std::string("0.") + name[1]), false);
        }
        rack.createSlot("Statistics")
            ->createGroup("Mean", result::eResultTypeDecimal, 0)
            ->addDecimal(decfloat("0.2"), false);
        ctx.addResultRack(&rack, std::string());
        ctx.setSamples(&samples);
    }
    void TearDown() override
    {
        sender.reset(); // every queued telegram has gone before the rack does
        PcLinkRig::TearDown();
    }

    // The next message the PC receives, whole.
    std::string nextMessage(std::size_t size) { return pc->receive(size, 20000); }

    static std::string endOfSeries(result::ResultRack& rack, const std::vector<std::string>& slots)
    {
        std::string text;
        transferhelper::TelegramBuilder().buildEndOfSeriesTelegram(&rack, slots, text);
        return "SM " + text;
    }
    static std::string analysis(result::ResultRack& rack, const std::string& slot, bool withoutMethod)
    {
        std::string text;
        transferhelper::TelegramBuilder().buildAnalysisTelegram(&rack, {slot}, text, withoutMethod);
        return "SM " + text;
    }
};

// Holds the sender's thread until opened, so that a telegram queued behind it
// goes out only after the caller has moved on.
class SenderGate : public core::mfcall_request
{
public:
    explicit SenderGate(std::shared_future<void> open) : m_open(std::move(open)) {}
    bool execute() override
    {
        m_open.wait_for(std::chrono::seconds(60));
        return false;
    }

private:
    std::shared_future<void> m_open;
};

} // namespace

TEST_F(MethodHelperTelegrams, ATelegramSentWithoutWaitingCarriesTheRackAsItWasAtTheCall)
{
    auto own = std::make_unique<result::ResultRack>();
    own->setMethod(rack.getMethod());
    own->getSamples().addSample(std::make_unique<sample::Sample>("S1"));
    own->createSlot("S1")
        ->createGroup("Abs", result::eResultTypeDecimal, 0)
        ->addDecimal(decfloat("0.7"), false);
    const std::string expected = analysis(*own, "S1", false);
    ctx.removeResultRack(std::string());
    ctx.addResultRack(own.get(), std::string());
    ctx.setCurrentSampleIndex(0);

    std::promise<void> open;
    ASSERT_TRUE(sender->scheduler.post(new SenderGate(open.get_future().share())));
    EXPECT_FALSE(MethodHelper::sendAnalysisToPC(ctx, nullptr, true, false, 0).isError());
    // The job goes on before the sender has run: the rack changes, then goes.
    own->getSlot("S1")
        ->createGroup("Conc", result::eResultTypeDecimal, 0)
        ->addDecimal(decfloat("1.5"), false);
    ctx.removeResultRack(std::string());
    own.reset();
    open.set_value();
    EXPECT_EQ(nextMessage(expected.size()), expected);
}

TEST_F(MethodHelperTelegrams, EndOfSeriesNamesEverySampleInOrderThenTheStatistics)
{
    const std::string series = endOfSeries(rack, {"S1", "S2", "S3", "Statistics"});
    ASSERT_NE(series, endOfSeries(rack, {"S1", "S3", "S2", "Statistics"})); // the order shows
    ASSERT_NE(series, endOfSeries(rack, {"S1", "S2", "S3"}));               // and the statistics
    EXPECT_FALSE(MethodHelper::sendEndOfSeriesToPC(ctx, true).isError());
    EXPECT_EQ(nextMessage(series.size()), series);

    sample::SampleList none;
    ctx.setSamples(&none);
    const std::string statisticsOnly = endOfSeries(rack, {"Statistics"});
    EXPECT_FALSE(MethodHelper::sendEndOfSeriesToPC(ctx, true).isError());
    EXPECT_EQ(nextMessage(statisticsOnly.size()), statisticsOnly);
}

TEST_F(MethodHelperTelegrams, AnalysisCarriesTheCurrentSampleAndTheMethodUnlessLeftOut)
{
    ctx.setCurrentSampleIndex(1);
    const std::string withMethod = analysis(rack, "S2", false);
    const std::string withoutMethod = analysis(rack, "S2", true);
    ASSERT_NE(withMethod.find("<method>"), std::string::npos);
    ASSERT_EQ(withoutMethod.find("<method>"), std::string::npos);

    EXPECT_FALSE(MethodHelper::sendAnalysisToPC(ctx, nullptr, true, true, 0).isError());
    EXPECT_EQ(nextMessage(withMethod.size()), withMethod);
    EXPECT_FALSE(MethodHelper::sendAnalysisToPC(ctx, nullptr, false, true, 1).isError());
    EXPECT_EQ(nextMessage(withoutMethod.size()), withoutMethod);
}

TEST_F(MethodHelperTelegrams, AFailedSendIsLoggedWithItsGroupAndNeverAnsweredAsAnError)
{
    std::string log;
    {
        // The PC link answers a command: the port is leased, the sender refuses.
        device::component::DeviceLease<resource::UsbgadgetProxy_ExecuteSession> held(serviceProxy.get(),
                                                                                     "DeviceUsbGadget");
        ASSERT_TRUE(held.isActive());
        log = testsupport::stdoutLogOf(
            core::log::log_channel_ALWAYS(),
            [&] {
                // Without waiting the outcome is not looked at; the waiting
                // call queued behind runs after it.
                EXPECT_FALSE(MethodHelper::sendAnalysisToPC(ctx, nullptr, true, false, 0).isError());
                EXPECT_FALSE(MethodHelper::sendAnalysisToPC(ctx, nullptr, true, true, 0).isError());
                EXPECT_FALSE(MethodHelper::sendEndOfSeriesToPC(ctx, false).isError());
                EXPECT_FALSE(MethodHelper::sendEndOfSeriesToPC(ctx, true).isError());
            },
            core::log::kLevelErrorOrAny);
    }
    const auto count = [&](const std::string& line) {
        std::size_t n = 0;
        for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("MethodHelper::sendAnalysisToPC error (35)"), 1u) << log;
    EXPECT_EQ(count("MethodHelper::sendEndOfSeriesToPC error (35)"), 1u) << log;
    EXPECT_EQ(pc->receive(1 << 16, 500), "");

    // Without the rack nothing is sent, and still no error.
    ctx.removeResultRack(std::string());
    EXPECT_FALSE(MethodHelper::sendEndOfSeriesToPC(ctx, true).isError());
    EXPECT_FALSE(MethodHelper::sendAnalysisToPC(ctx, nullptr, true, true, 0).isError());
    EXPECT_EQ(pc->receive(1 << 16, 500), "");
}
