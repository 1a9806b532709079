// Bytes of the remote link as the serial line delivers them, through the
// telegram reader. A payload it returns fits the receive limit; one that
// fits the send limit frames again to bytes that read back to it.

#include "support/fuzz_support.h"

#include "qdhesk3/transport/CobsFrameEncoder.h"
#include "qdhesk3/transport/SerialTransport.h"

#include <string>
#include <vector>

namespace {

using qdhesk3::transport::CobsFrameEncoder;
using qdhesk3::transport::SerialTransport;

// A byte source that fails once it runs dry, like a silent line.
struct BytesReader : qdhesk3::transport::Reader
{
    BytesReader(const std::uint8_t* bytes, std::size_t count) : data(bytes), size(count) {}
    bool read(std::uint8_t* buffer, std::size_t n) override
    {
        if (size - pos < n)
            return false;
        std::copy(data + pos, data + pos + n, buffer);
        pos += n;
        return true;
    }
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    BytesReader line(data, size);
    std::string payload;
    while (line.pos < size) {
        const std::size_t before = line.pos;
        if (!SerialTransport::readTelegramFrom(line, payload)) {
            FUZZ_CHECK(line.pos - before <= SerialTransport::kMaxBytesPerRead);
            if (line.pos == before)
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
            FUZZ_CHECK(again.pos == frame.size());
        }
    }
    return 0;
}
