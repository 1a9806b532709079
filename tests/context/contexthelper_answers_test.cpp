// Work on a pool thread answered in the GUI thread: the answer runs there
// while its receiver lives, and never once the receiver is gone, even when
// the receiver goes just as the work ends (an event posted to it then would
// reach a deleted object).

#include "context/shared/ContextHelper.h"
#include "support/qmlrig.h"
#include "support/screenshots.h"

#include <QObject>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

namespace contexthelperanswerstest {

// The answers travel through the event loop of the application.
class ContextHelperAnswers : public ::testing::Test
{
protected:
    ContextHelperAnswers() { testsupport::guiApplication(); }
};

} // namespace contexthelperanswerstest

using contexthelperanswerstest::ContextHelperAnswers;

TEST_F(ContextHelperAnswers, AnswerRunsInTheGuiThreadWhileTheReceiverLivesAndNeverAfter)
{
    QObject receiver;
    std::optional<bool> answer;
    Qt::HANDLE answeredIn = nullptr;
    ContextHelper::answerLater(
        &receiver, [] { return true; },
        [&](bool result) {
            answer = result;
            answeredIn = QThread::currentThreadId();
        });
    ASSERT_TRUE(testsupport::waitUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);
    EXPECT_EQ(answeredIn, QThread::currentThreadId());

    // The receiver deleted while the work ends, many times over: no answer,
    // and nothing delivered to the deleted receiver.
    constexpr int kRounds = 300;
    std::atomic<int> worked{0};
    int answered = 0;
    for (int round = 0; round < kRounds; ++round) {
        auto* gone = new QObject;
        std::atomic<bool> go{false};
        ContextHelper::answerLater(
            gone,
            [&] {
                while (!go)
                    std::this_thread::yield();
                ++worked;
                return true;
            },
            [&](bool) { ++answered; });
        go = true;
        delete gone;
        ASSERT_TRUE(testsupport::waitUntil([&] { return worked == round + 1; }));
    }
    testsupport::settle();
    EXPECT_EQ(answered, 0);
}
