// The parameter text of a final-inspection command as the commands read it:
// fields taken off its front, numbers from leading or whole parts, lists
// with and without empty parts, the blank records of "@MSPL" and the fields
// of the scans, each taken whole with every number in its range or refused
// with nothing filled; and the reply frame built around a payload.

#include "support/fuzz_support.h"

#include "remoteservice/FIFields.h"
#include "remoteservice/PcFinialInspection.h"
#include "util/TextConversions.h"
#include "util/crc16.h"
#include "util/fieldtext.h"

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
        if (const auto number = wholeNumber(part, kNatural))
            FUZZ_CHECK(*number >= 0 && *number <= INT32_MAX && leadingNumber(part, kNatural) == number);
    }
    for (std::size_t i = 0; i < 3; ++i)
        if (const auto number = numberField(text, i, kUnsigned))
            FUZZ_CHECK(*number >= 0 && *number <= UINT32_MAX && i < parts.size());

    // The lists, the blank records and the scans: whole or nothing.
    std::vector<std::uint32_t> numbers{7};
    if (numberList(text, kNatural, 1000, numbers))
        FUZZ_CHECK(numbers.size() == splitList(text).size());
    else
        FUZZ_CHECK(numbers == std::vector<std::uint32_t>{7});
    std::vector<device::component::IOpticalUnit::SwaveBlank> blanks{{7, "kept", "kept"}};
    if (blankRecords(text, 1000, blanks)) {
        FUZZ_CHECK(text.empty() || blanks.size() * 3 == parts.size());
        for (const auto& blank : blanks)
            FUZZ_CHECK(blank._wavelength <= INT32_MAX && util::isFiniteNumber(blank._sampleBlank) &&
                       util::isFiniteNumber(blank._referBlank));
    } else {
        FUZZ_CHECK(blanks.size() == 1 && blanks[0]._sampleBlank == "kept");
    }
    for (const std::size_t needed : {4u, 5u}) {
        std::vector<std::int32_t> fields;
        std::uint16_t count = 0;
        if (scanFields(text, needed, fields, count)) {
            FUZZ_CHECK(fields.size() == needed && fields[2] != 0 && count >= 1);
            FUZZ_CHECK(fields[3] >= 0 && (needed < 5 || fields[4] >= 0));
        } else {
            FUZZ_CHECK(fields.empty() && count == 0);
        }
    }

    // Taking fields off the front always ends: the text shrinks or has no ",".
    std::string content = text;
    for (;;) {
        const std::size_t before = content.size();
        const std::string field = splitFirstField(content);
        FUZZ_CHECK(field.find(',') == std::string::npos);
        if (const auto number = leadingNumber(field))
            FUZZ_CHECK(*number >= INT32_MIN && *number <= INT32_MAX);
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
