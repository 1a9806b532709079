#include "errorhandling/ErrorHandler.h"
#include "job/JobExecutionContext.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

using errorhandling::ErrInfo;
using errorhandling::ErrorHandler;

namespace {

// Records what the handler asks of the layers above it.
struct RecordingReactions : errorhandling::ErrorReactions
{
    std::vector<std::string> calls;
    std::deque<uint16_t> messages;

    void cancelJobInteractions(job::JobExecutionContext&) override { calls.push_back("cancel"); }
    void beep(job::JobExecutionContext&, int pattern) override
    {
        calls.push_back("beep" + std::to_string(pattern));
    }
    void showJobErrorPopup(job::JobExecutionContext&, const ErrInfo& err) override
    {
        calls.push_back("popup" + std::to_string(err.getGroup()));
    }
    bool pollJobMessage(job::JobExecutionContext&, job::JobMessage* msg, uint16_t& id) override
    {
        if (messages.empty())
            return false;
        id = messages.front();
        messages.pop_front();
        if (msg != nullptr)
            *msg = job::JobMessage(0, 1, id);
        return true;
    }
    void cancelScreenInteractions(const std::shared_ptr<hmi::component::HmiProxy>&) override
    {
        calls.push_back("screen-cancel");
    }
    void showScreenErrorPopup(const std::shared_ptr<hmi::component::HmiProxy>&, const ErrInfo& err) override
    {
        calls.push_back("screen-popup" + std::to_string(err.getGroup()));
    }
};

class ErrorHandlerTest : public testing::Test
{
protected:
    void SetUp() override { errorhandling::setErrorReactions(&reactions); }
    void TearDown() override { errorhandling::setErrorReactions(nullptr); }

    static ErrInfo error(uint32_t group, uint16_t sub = 1)
    {
        ErrInfo e;
        e.SetErrInfo(group, sub);
        return e;
    }

    RecordingReactions reactions;
    job::JobExecutionContext ctx;
    ErrorHandler handler;
};

} // namespace

TEST_F(ErrorHandlerTest, StepFormReactsByErrorType)
{
    struct Case
    {
        uint32_t group;
        bool show;
        errorhandling::EErrorType type;
        std::vector<std::string> calls;
        uint32_t status;
        std::size_t pending;
    };
    const Case cases[] = {
        {0, true, errorhandling::eErrorType_OK, {}, 0, 0},
        {13, true, errorhandling::eErrorType_HARDWARE, {"cancel", "beep3", "popup13"}, 1, 1},
        {13, false, errorhandling::eErrorType_HARDWARE, {}, 1, 1},
        {14, true, errorhandling::eErrorType_INTERNAL_SW_ERROR, {"cancel", "beep3", "popup14"}, 1, 1},
        {19, true, errorhandling::eErrorType_USER_ABORT, {"cancel", "popup19"}, 2, 1},
        {40, true, errorhandling::eErrorType_WARNING, {"cancel", "beep3", "popup40"}, 0, 1},
        {77, true, errorhandling::eErrorType_INTERNAL_SW_ERROR, {"cancel", "beep3", "popup77"}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        handler.reset();
        reactions.calls.clear();
        EXPECT_EQ(handler.handleError(ctx, error(c.group), c.show), c.type);
        EXPECT_EQ(reactions.calls, c.calls);
        EXPECT_EQ(handler.getStatus(), c.status);
        EXPECT_EQ(handler.hasError(), (c.status & 1) != 0);
        EXPECT_EQ(handler.getPendingErrors().size(), c.pending);
    }
}

TEST_F(ErrorHandlerTest, ScreenFormNeverBeeps)
{
    EXPECT_EQ(handler.handleError(std::shared_ptr<hmi::component::HmiProxy>(), error(3), true),
              errorhandling::eErrorType_HARDWARE);
    EXPECT_EQ(reactions.calls, (std::vector<std::string>{"screen-cancel", "screen-popup3"}));
    EXPECT_TRUE(handler.hasError());
}

TEST_F(ErrorHandlerTest, StatusGrowsUntilReset)
{
    handler.handleError(ctx, error(19), false);
    handler.handleError(ctx, error(13), false);
    EXPECT_EQ(handler.getEarlierError(), 0u);
    handler.handleError(ctx, error(5), false);
    EXPECT_EQ(handler.getEarlierError(), 1u);
    EXPECT_EQ(handler.getStatus(), 3u);
    const auto pending = handler.getPendingErrors();
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_EQ(pending.front().getGroup(), 19u);
    EXPECT_EQ(pending.back().getGroup(), 5u);

    handler.reset();
    EXPECT_EQ(handler.getStatus(), 0u);
    EXPECT_EQ(handler.getEarlierError(), 0u);
    EXPECT_TRUE(handler.getPendingErrors().empty());
}

TEST_F(ErrorHandlerTest, JobMessagesBecomeErrors)
{
    bool aborted = true;
    job::JobMessage msg;
    EXPECT_FALSE(handler.handleErrorAndCheckAbort(ctx, aborted, msg));
    EXPECT_FALSE(aborted);

    reactions.messages = {8087, 8082, 1234, 8080};
    EXPECT_TRUE(handler.handleErrorAndCheckAbort(ctx, aborted, msg));
    EXPECT_FALSE(aborted);
    EXPECT_TRUE(handler.hasError()); // 8087: a job error, nothing shown
    EXPECT_TRUE(reactions.calls.empty());
    EXPECT_TRUE(handler.getPendingErrors().back().equals(43, 96));

    EXPECT_TRUE(handler.handleErrorAndCheckAbort(ctx, aborted, msg));
    EXPECT_TRUE(handler.message8082Polled());
    EXPECT_EQ(handler.getPendingErrors().size(), 1u);

    EXPECT_TRUE(handler.handleErrorAndCheckAbort(ctx, aborted, msg));
    EXPECT_EQ(msg.getMessageId(), 1234); // left for the caller
    EXPECT_FALSE(aborted);

    // User stop: open popups closed, no beep, the abort bit.
    EXPECT_TRUE(handler.handleErrorAndCheckAbort(ctx, aborted, msg));
    EXPECT_TRUE(aborted);
    EXPECT_EQ(msg.getMessageId(), 8080);
    EXPECT_EQ(reactions.calls, (std::vector<std::string>{"cancel", "popup19"}));
    EXPECT_TRUE(handler.getPendingErrors().back().equals(19, 257));

    // The abort stays until reset, also without a message.
    EXPECT_TRUE(handler.handleStepError(ctx));
    handler.reset();
    EXPECT_FALSE(handler.handleStepError(ctx));
    EXPECT_TRUE(handler.message8082Polled());
}

TEST(ErrorHandler, WithoutReactionsOnlyKeepsStatus)
{
    errorhandling::setErrorReactions(nullptr);
    job::JobExecutionContext ctx;
    ErrorHandler handler;
    ErrInfo e;
    e.SetErrInfo(13, 0);
    EXPECT_EQ(handler.handleError(ctx, e, true), errorhandling::eErrorType_HARDWARE);
    EXPECT_TRUE(handler.hasError());
    EXPECT_FALSE(handler.handleStepError(ctx));
}
