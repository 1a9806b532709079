// The parameter text of a final-inspection command as the commands read it:
// fields taken off its front, numbers from leading or whole parts, lists
// with and without empty parts; and the reply frame built around a payload.

#include "support/fuzz_support.h"

#include "remoteservice/FIFields.h"
#include "remoteservice/PcFinialInspection.h"
#include "util/TextConversions.h"
#include "util/crc16.h"

#include <string>

using namespace remoteservice::fifields;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The parts between "," put back together give the text.
    const std::vector<std::string> parts = splitFields(text);
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i)
        joined += (i ? "," : "") + parts[i];
    FUZZ_CHECK(joined == text);
    for (const std::string& part : splitList(text)) {
        FUZZ_CHECK(!part.empty() && part.find(',') == std::string::npos);
        wholeNumber(part);
    }

    // Taking fields off the front always ends: the text shrinks or has no ",".
    std::string content = text;
    for (;;) {
        const std::size_t before = content.size();
        const std::string field = splitFirstField(content);
        FUZZ_CHECK(field.find(',') == std::string::npos);
        leadingNumber(field);
        if (content.size() == before)
            break;
        FUZZ_CHECK(content.size() == before - field.size() - 1);
    }

    // A frame of any payload: sized to it, checksum over all but its end.
    const std::string frame = remoteservice::PcFinialInspection::buildFrame("@RSNR", 1, 1, text);
    FUZZ_CHECK(frame.size() == text.size() + 16);
    FUZZ_CHECK(frame.compare(13, text.size(), text) == 0 && frame.back() == '\n');
    const std::uint32_t crc = util::crc16Modbus(reinterpret_cast<const std::uint8_t*>(frame.data()),
                                                static_cast<std::int32_t>(frame.size() - 3));
    FUZZ_CHECK(static_cast<unsigned char>(frame[frame.size() - 3]) == (crc & 0xFF) &&
               static_cast<unsigned char>(frame[frame.size() - 2]) == (crc >> 8));
    return 0;
}
