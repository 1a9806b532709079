// A client's job message through the job service to a job that waits for it,
// against the same two hand-offs done with bare mutexes and condition
// variables. In both, the receiver acknowledges through one bare hand-off back
// to the client. Each runs at least half a second, nine times, after a warm-up;
// the program prints the ratio of the medians (goal: at most 2).
#include "core/mfcall_scheduler.h"
#include "job/AbstractJob.h"
#include "job/JobExecutionTarget.h"
#include "job/JobFactory.h"
#include "job/JobUserContext.h"
#include "job/component/JobService.h"
#include "job/component/JobServiceProxy.h"
#include "job/component/JobServiceProxyProvider.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

namespace benchjob {

constexpr std::uint16_t kStop = 0xFFFF;

// The client waits here for the receiver's acknowledgement.
struct Acknowledgement
{
    void give()
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++count;
        condition.notify_one();
    }
    void await(std::uint64_t n)
    {
        std::unique_lock<std::mutex> lock(mutex);
        condition.wait(lock, [&] { return count >= n; });
    }
    std::mutex mutex;
    std::condition_variable condition;
    std::uint64_t count = 0;
};

// Receives messages until the stop message, acknowledging each.
class EchoJob : public job::AbstractJob
{
public:
    EchoJob(std::uint64_t id, Acknowledgement& ack) : AbstractJob(id, 9), m_ack(ack) {}
    int32_t run() override
    {
        signalStarted();
        job::JobMessage message;
        while (receiveJobMessage(message, true, kNoLimit) && message.getMessageId() != kStop)
            m_ack.give();
        signalTerminated();
        return 0;
    }

private:
    Acknowledgement& m_ack;
};

} // namespace benchjob

static void BM_JobMessageToWaitingJob(benchmark::State& state)
{
    using namespace job::component;
    core::mfcall_scheduler scheduler("JobService_Scheduler");
    JobServiceProxyProvider provider(nullptr);
    JobService service(&provider);
    auto proxy = std::make_shared<JobServiceProxy>(&scheduler, &service);
    auto internal = std::make_shared<JobServiceInternalProxy>(&scheduler, &service);
    provider.setJobServiceProxy(proxy);
    provider.setJobServiceInternalProxy(internal);
    scheduler.start();
    benchjob::Acknowledgement ack;
    auto factory = std::make_shared<job::JobFactory>();
    factory->registerCreator(
        9, [&ack](std::uint64_t id) { return std::make_shared<benchjob::EchoJob>(id, ack); });
    bool ok = false;
    proxy->registerJobFactory(factory);
    proxy->systemStartInProgress().get(ok, 10000);
    proxy->systemStarted().get(ok, 10000);
    auto target = std::make_shared<job::JobExecutionTarget>(method::Method(), sample::SampleList(), false);
    JobServiceProxy::ScreateJob created;
    proxy->createJob(9, target, std::make_shared<job::JobUserContext>(0, "bench", 0)).get(created, 10000);

    std::uint64_t sent = 0;
    for (auto _ : state) {
        proxy->sendJobMessage(created.jobId, 8114, nullptr); // the answer is not waited for
        ack.await(++sent);
    }
    proxy->sendJobMessage(created.jobId, benchjob::kStop, nullptr);
    proxy->systemShutdownInProgress().get(ok, 10000);
    proxy->systemShutdown().get(ok, 10000);
    scheduler.stop();
}
BENCHMARK(BM_JobMessageToWaitingJob)->UseRealTime()->MinWarmUpTime(0.2)->MinTime(0.5)->Repetitions(9);

// Client to relay to receiver with two mutex/condition-variable pairs, then
// the same acknowledgement back.
static void BM_TwoBareHandoffs(benchmark::State& state)
{
    struct Stage
    {
        std::mutex mutex;
        std::condition_variable condition;
        std::uint64_t posted = 0;
        bool stop = false;
        void post()
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++posted;
            condition.notify_one();
        }
        // False once stopped.
        bool take(std::uint64_t& taken)
        {
            std::unique_lock<std::mutex> lock(mutex);
            condition.wait(lock, [&] { return stop || posted > taken; });
            if (stop)
                return false;
            ++taken;
            return true;
        }
        void halt()
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
            condition.notify_one();
        }
    } toRelay, toReceiver;
    benchjob::Acknowledgement ack;
    std::thread relay([&] {
        std::uint64_t taken = 0;
        while (toRelay.take(taken))
            toReceiver.post();
    });
    std::thread receiver([&] {
        std::uint64_t taken = 0;
        while (toReceiver.take(taken))
            ack.give();
    });
    std::uint64_t sent = 0;
    for (auto _ : state) {
        toRelay.post();
        ack.await(++sent);
    }
    toRelay.halt();
    toReceiver.halt();
    relay.join();
    receiver.join();
}
BENCHMARK(BM_TwoBareHandoffs)->UseRealTime()->MinWarmUpTime(0.2)->MinTime(0.5)->Repetitions(9);

int main(int argc, char** argv)
{
    return benchsupport::RatioReporter::runInterleavedAndPrint(
        argc, argv,
        {{"BM_JobMessageToWaitingJob", "BM_TwoBareHandoffs", "job message / two bare hand-offs", 2}});
}
