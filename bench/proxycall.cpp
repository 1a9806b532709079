// A queued proxy call that returns a value through core::future on a call
// scheduler thread, against a bare mutex/condition-variable hand-off between
// two threads. Each runs at least half a second, nine times, after a warm-up; the
// program prints the ratio of the medians of the two round trips (goal: at
// most 1.2).
#include "core/future.h"
#include "core/mfcall_scheduler.h"
#include "coreex/CBoundProxy.h"
#include "coreex/MethodRequest.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

namespace benchproxy {

class EchoDelegate
{
public:
    void echoImpl(const int& value, int& result) { result = value + 1; }
};

namespace EchoProxy_namespace {
COREEX_VALUE_REQUEST(echo, EchoDelegate, int, int);
}

class EchoProxy : public coreex::CBoundProxy<EchoDelegate>
{
public:
    core::future<int> echo(const int& value) { return queue<EchoProxy_namespace::CechoMethodRequest>(value); }
};

} // namespace benchproxy

static void BM_ProxyRoundTrip(benchmark::State& state)
{
    core::mfcall_scheduler scheduler("BenchScheduler");
    scheduler.start();
    benchproxy::EchoDelegate delegate;
    benchproxy::EchoProxy proxy;
    proxy.bind("ECHO", &delegate, &scheduler);
    int value = 0;
    for (auto _ : state) {
        core::future<int> f = proxy.echo(value);
        int out = 0;
        f.get(out, core::future<int>::kNoLimit);
        value = out;
    }
    benchmark::DoNotOptimize(value);
    scheduler.stop();
}
BENCHMARK(BM_ProxyRoundTrip)->UseRealTime()->MinWarmUpTime(0.2)->MinTime(0.5)->Repetitions(9);

// The same round trip with one mutex and two condition variables.
static void BM_BareHandoff(benchmark::State& state)
{
    std::mutex mutex;
    std::condition_variable toWorker, toCaller;
    bool request = false, reply = false, stop = false;
    int slot = 0;
    std::thread worker([&] {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            toWorker.wait(lock, [&] { return request || stop; });
            if (stop)
                return;
            request = false;
            slot += 1;
            reply = true;
            toCaller.notify_one();
        }
    });
    int value = 0;
    for (auto _ : state) {
        std::unique_lock<std::mutex> lock(mutex);
        slot = value;
        request = true;
        toWorker.notify_one();
        toCaller.wait(lock, [&] { return reply; });
        reply = false;
        value = slot;
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        stop = true;
    }
    toWorker.notify_one();
    worker.join();
    benchmark::DoNotOptimize(value);
}
BENCHMARK(BM_BareHandoff)->UseRealTime()->MinWarmUpTime(0.2)->MinTime(0.5)->Repetitions(9);

int main(int argc, char** argv)
{
    return benchsupport::RatioReporter::runInterleavedAndPrint(
        argc, argv, {{"BM_ProxyRoundTrip", "BM_BareHandoff", "proxy round trip / bare hand-off", 1.2}});
}
