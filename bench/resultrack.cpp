// Result racks: writing and reading the stored form of a rack as a job leaves
// it (three groups of each kind, 200 decimals in a circular buffer), adding
// results to a group without subscribers, and the message delivery to one
// direct subscriber.
#include "result/ResultRack.h"
#include "core/bytebuffer.h"
#include "result/DecfloatResult.h"
#include "result/IntegerResult.h"
#include "result/ResultFactory.h"
#include "result/ResultMessage.h"
#include "result/StringResult.h"
#include "result/sample/Sample.h"
#include "result/sample/SampleFactory.h"

#include <benchmark/benchmark.h>

namespace {

void registerCreators()
{
    auto& factory = result::ResultFactory::getInstance();
    factory.registerCreator(result::eResultTypeDecimal, &result::DecfloatResult::create);
    factory.registerCreator(result::eResultTypeInteger, &result::IntegerResult::create);
    factory.registerCreator(result::eResultTypeString, &result::StringResult::create);
    sample::SampleFactory::getInstance().registerCreator(sample::Sample::kType, &sample::Sample::create);
}

void fill(result::ResultRack& rack)
{
    rack.getMetaData().setValue("job.id", "17");
    rack.getMetaData().setValue("method.id", "M-1");
    for (int s = 0; s < 3; ++s)
        rack.getSamples().addSample(std::make_unique<sample::Sample>("S" + std::to_string(s)));
    result::ResultSlot* slot = rack.createSlot("Statistics");
    slot->createGroup("value", result::eResultTypeDecimal, result::eResultGroupSingle)
        ->addDecimal(decfloat("1.25"), true);
    result::ResultGroup* ring =
        slot->createGroup("curve", result::eResultTypeDecimal, result::eResultGroupCBuffer);
    ring->setCapacity(200);
    for (int i = 0; i < 250; ++i)
        ring->addDecimal(decfloat(i), true);
    result::ResultGroup* names =
        slot->createGroup("names", result::eResultTypeString, result::eResultGroupVector);
    names->setCapacity(20);
    for (int i = 0; i < 20; ++i)
        names->addString("sample " + std::to_string(i), true);
}

void BM_RackWrite(benchmark::State& state)
{
    registerCreators();
    result::ResultRack rack("R1");
    fill(rack);
    for (auto _ : state) {
        core::bytebuffer buffer;
        benchmark::DoNotOptimize(rack.serialize(buffer));
        state.counters["bytes"] = buffer.size();
    }
}

void BM_RackRead(benchmark::State& state)
{
    registerCreators();
    result::ResultRack rack("R1");
    fill(rack);
    core::bytebuffer stored;
    rack.serialize(stored);
    for (auto _ : state) {
        core::bytebuffer buffer = stored;
        result::ResultRack back;
        benchmark::DoNotOptimize(back.deserialize(buffer));
    }
}

void BM_AddToCircularBuffer(benchmark::State& state)
{
    result::ResultRack rack("R1");
    result::ResultGroup* ring =
        rack.createSlot("S")->createGroup("G", result::eResultTypeInteger, result::eResultGroupCBuffer);
    std::int64_t value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ring->addInteger(++value, true));
}

class Counter : public result::IResultMessageSubscriber
{
public:
    void onResultMessage(std::shared_ptr<result::ResultMessage> message) override { ++count; }
    std::int64_t count = 0;
};

void BM_AddWithDirectSubscriber(benchmark::State& state)
{
    result::ResultRack rack("R1");
    result::ResultGroup* single =
        rack.createSlot("S")->createGroup("G", result::eResultTypeInteger, result::eResultGroupSingle);
    Counter counter;
    rack.registerSubscriber(&counter, "G");
    std::int64_t value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(single->addInteger(++value, true));
    state.counters["messages"] = double(counter.count);
}

} // namespace

BENCHMARK(BM_RackWrite);
BENCHMARK(BM_RackRead);
BENCHMARK(BM_AddToCircularBuffer);
BENCHMARK(BM_AddWithDirectSubscriber);
BENCHMARK_MAIN();
