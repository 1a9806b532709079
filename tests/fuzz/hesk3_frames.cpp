// Bytes of the remote link as the serial line delivers them, through the
// telegram reader. A payload it returns fits the receive limit; one that
// fits the send limit frames again to bytes that read back to it.

#include "support/fuzz_support.h"

#include "qdhesk3/transport/CobsFrameEncoder.h"
#include "qdhesk3/transport/ComReader.h"
#include "qdhesk3/transport/SerialTransport.h"

#include <string>
#include <vector>

namespace {

using qdhesk3::transport::BytesReader;
using qdhesk3::transport::CobsFrameEncoder;
using qdhesk3::transport::SerialTransport;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    BytesReader line(data, size);
    std::string payload;
    while (line.consumed() < size) {
        const std::size_t before = line.consumed();
        if (!SerialTransport::readTelegramFrom(line, payload)) {
            FUZZ_CHECK(line.consumed() - before <= SerialTransport::kMaxBytesPerRead);
            if (line.consumed() == before)
                break;
            continue;
        }
        FUZZ_CHECK(payload.size() <= 6140);
        std::vector<std::uint8_t> frame;
        if (CobsFrameEncoder().encode(payload, frame)) {
            FUZZ_CHECK(frame.size() <= CobsFrameEncoder::kSizeLimit + 1);
            BytesReader again(frame.data(), frame.size());
            std::string back;
            FUZZ_CHECK(SerialTransport::readTelegramFrom(again, back) && back == payload);
            FUZZ_CHECK(again.consumed() == frame.size());
        }
    }
    return 0;
}
