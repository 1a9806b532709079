// The measuring cell's reply path: checking and filing the frames of a long
// answer (a system-baseline calibration, 82 frames of about 130 bytes). The
// line carries 115200 baud, about 11.5 kB/s; collecting must stay far below
// the time the bytes need on the line so that the 50 ms collecting pass never
// falls behind.
#include "device/MeasureCellFrame.h"
#include "device/MeasureCellProtocol.h"
#include "util/crc16.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::string baselineAnswer()
{
    std::vector<std::string> packages;
    std::string inner;
    int inPackage = 0;
    for (int wl = 1900; wl <= 10000; wl += 10) {
        inner += (inPackage ? "," : "") + std::to_string(wl) + ",1.05263";
        if (++inPackage == 10) {
            packages.push_back("<" + inner + ">");
            inner.clear();
            inPackage = 0;
        }
    }
    if (!inner.empty())
        packages.push_back("<" + inner + ">");
    packages.push_back("<1>");
    std::string bytes;
    for (std::size_t i = 0; i < packages.size(); ++i)
        bytes += device::cellframe::buildReply("CSBL", static_cast<uint16_t>(packages.size()),
                                               static_cast<uint16_t>(i + 1), packages[i]);
    return bytes;
}

// Hands out a fixed byte string in serial-sized reads.
class ReplayDevice : public device::MeasureCellDevice
{
public:
    explicit ReplayDevice(const std::string& bytes) : m_bytes(bytes) {}
    int write(const uint8_t*, int length) override { return length; }
    int read(uint8_t* buffer, int capacity) override
    {
        const int n = std::min<int>(capacity, static_cast<int>(m_bytes.size() - m_at));
        std::copy(m_bytes.begin() + m_at, m_bytes.begin() + m_at + n, buffer);
        m_at += n;
        return n;
    }
    void rewind() { m_at = 0; }

private:
    std::string m_bytes;
    std::size_t m_at = 0;
};

void BM_ModbusCrcOfFullFrame(benchmark::State& state)
{
    const std::string frame(252, 'x');
    for (auto _ : state)
        benchmark::DoNotOptimize(util::crc16Modbus(reinterpret_cast<const uint8_t*>(frame.data()),
                                                   static_cast<int32_t>(frame.size())));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * frame.size()));
}
BENCHMARK(BM_ModbusCrcOfFullFrame);

void BM_CollectBaselineAnswer(benchmark::State& state)
{
    const std::string bytes = baselineAnswer();
    ReplayDevice dev(bytes);
    device::MeasureCellProtocol protocol(2);
    protocol.setDevice(&dev);
    device::MeasureCellCommandInfo info;
    info.commandId = 42; // CSBL
    for (auto _ : state) {
        dev.rewind();
        protocol.sendMessage(info);
        std::string text;
        for (int pass = 0; pass < 4; ++pass)
            protocol.collectOnce();
        protocol.receiveCollected(42, text);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_CollectBaselineAnswer);

} // namespace

BENCHMARK_MAIN();
