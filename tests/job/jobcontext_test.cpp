// What the steps see of their job through the execution context.
#include "job/Job.h"
#include "job/JobExecutionContext.h"
#include "result/ResultRack.h"
#include "result/sample/Sample.h"
#include "result/sample/SampleList.h"

#include <gtest/gtest.h>

using namespace job;

TEST(JobExecutionContext, SampleIndexAndResultSlots)
{
    Job owner(17, 0);
    EXPECT_EQ(owner.getName(), "job17");
    JobExecutionContext& ctx = *owner.getExecutionContext();
    EXPECT_EQ(ctx.getJob(), &owner);

    ctx.setCurrentSampleIndex(4);
    EXPECT_EQ(ctx.getCurrentSampleIndex(), 0u); // no samples
    result::ResultRack rack;
    ctx.addResultRack(&rack, "");
    EXPECT_EQ(ctx.getResultSlot(""), nullptr); // no samples, no current slot

    sample::SampleList samples;
    samples.addSample(std::make_unique<sample::Sample>("S1"));
    samples.addSample(std::make_unique<sample::Sample>("S2"));
    ctx.setSamples(&samples);
    ctx.setCurrentSampleIndex(9);
    EXPECT_EQ(ctx.getCurrentSampleIndex(), 1u); // clamped to the last sample
    result::ResultSlot* slot = ctx.getResultSlot("");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot, rack.getSlot("S2"));
    EXPECT_EQ(ctx.getResultSlot(""), slot);

    EXPECT_TRUE(ctx.isResultRackDiscarded("other"));
    EXPECT_FALSE(ctx.isResultRackDiscarded(""));
    ctx.setResultRackDiscarded(true, "");
    EXPECT_TRUE(ctx.isResultRackDiscarded(""));
    EXPECT_EQ(ctx.removeResultRack(""), &rack);
    EXPECT_EQ(ctx.getResultRack(""), nullptr);
}

TEST(JobExecutionContext, InterruptsWithoutWaitingAndMessagesWithoutWaiting)
{
    Job owner(1, 0);
    JobExecutionContext& ctx = *owner.getExecutionContext();
    EXPECT_EQ(ctx.processInterrupts(false), eJobSignalUnknown); // nothing waiting: no block
    JobMessage message;
    EXPECT_FALSE(ctx.receiveJobMessage(message, false, 100000));
    EXPECT_FALSE(ctx.peekJobMessage(message));

    // As the job service puts them: through a second handle on each queue.
    core::future<JobMessage> messages = *owner.getJobFutures().messagesIn;
    core::future<EJobSignal> signals = *owner.getJobFutures().signalsIn;
    ASSERT_TRUE(messages.set(JobMessage(0, 1, 8114)));
    EXPECT_TRUE(ctx.peekJobMessage(message));
    EXPECT_EQ(message.getMessageId(), 8114);
    EXPECT_TRUE(ctx.receiveJobMessage(message, true, 0));
    EXPECT_FALSE(ctx.peekJobMessage(message));

    // A pending Terminate ends a blocking wait at once and stays for processInterrupts.
    ASSERT_TRUE(signals.set(eJobSignalTerminate));
    EXPECT_FALSE(ctx.receiveJobMessage(message, true, AbstractJob::kNoLimit));
    EXPECT_EQ(ctx.processInterrupts(false), eJobSignalTerminate);
    EXPECT_EQ(ctx.getJobStatus(), JobExecutionContext::kJobStatusTerminated);

    // Another signal is handed to the caller unchanged and consumed.
    ASSERT_TRUE(signals.set(eJobSignalContinueBlocked));
    EXPECT_EQ(ctx.processInterrupts(true), eJobSignalContinueBlocked);
    EXPECT_EQ(ctx.processInterrupts(false), eJobSignalUnknown);

    JobExecutionContext orphan;
    EXPECT_EQ(orphan.processInterrupts(true), eJobSignalUnknown);
}
