// The printer's answers as the line printer's reader frames them, in reads
// of the sizes the first bytes choose. Every line delivered is bounded and
// holds no CR, and an answer sent after the fuzzed bytes still arrives.

#include "support/fuzz_support.h"

#include "device/component/peripherals/LinePrinterLineFramer.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using device::component::LinePrinterLineFramer;
    fuzzsupport::InputReader input(data, size);
    const std::size_t chunk = 1 + input.byte();
    const char* bytes = reinterpret_cast<const char*>(input.rest());
    std::size_t left = input.restSize();

    LinePrinterLineFramer framer;
    std::vector<std::string> lines;
    const auto deliver = [&lines](const std::string& line) {
        FUZZ_CHECK(line.size() <= LinePrinterLineFramer::kMaxLineLength);
        FUZZ_CHECK(line.find('\r') == std::string::npos);
        lines.push_back(line);
    };
    while (left > 0) {
        const std::size_t n = left < chunk ? left : chunk;
        framer.feed(bytes, n, deliver);
        bytes += n;
        left -= n;
    }

    static const std::string kAnswer = "I2 A \"L-43\"";
    const std::string tail = "\r\n" + kAnswer + "\r\n";
    framer.feed(tail.data(), tail.size(), deliver);
    FUZZ_CHECK(!lines.empty() && lines.back() == kAnswer);
    return 0;
}
