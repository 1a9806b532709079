// The parameter text of a final-inspection command as the commands read it:
// fields taken off its front, numbers from leading or whole parts, lists
// with and without empty parts, the blank records of "@MSPL" and the fields
// of the scans, each taken whole with every number in its range or refused
// with nothing filled; the one reader of whole numbers, whose two readings
// agree with each other and with what they read; and the reply frame built
// around a payload.

#include "support/fuzz_support.h"

#include "core/whole_number.h"
#include "remoteservice/FIFields.h"
#include "remoteservice/PcFinialInspection.h"
#include "util/TextConversions.h"
#include "util/crc16.h"
#include "util/fieldtext.h"

#include <algorithm>
#include <string>

using namespace remoteservice::fifields;

namespace {

// The digits of a whole number's text, without its sign and leading zeros.
std::string digitsOf(std::string text)
{
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        text.erase(0, 1);
    text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
    return text;
}

// A part read both ways: a whole number is its leading number too, written
// back it is the part itself (but for a '+' and leading zeros), the unsigned
// reading agrees where the value has no sign, and the narrow ranges take
// exactly the values within them.
void oneReader(const std::string& part)
{
    const auto whole = core::wholeNumber(part, INT64_MIN, INT64_MAX);
    if (core::isWholeNumber(part) && digitsOf(part).size() <= 18)
        FUZZ_CHECK(whole.has_value());
    if (whole) {
        FUZZ_CHECK(core::isWholeNumber(part));
        FUZZ_CHECK(core::leadingNumber(part, INT64_MIN, INT64_MAX) == whole);
        FUZZ_CHECK(digitsOf(std::to_string(*whole)) == digitsOf(part));
        const auto unsignedWhole = core::wholeUnsigned(part);
        if (part[0] == '-')
            FUZZ_CHECK(!unsignedWhole);
        else
            FUZZ_CHECK(unsignedWhole && *unsignedWhole == static_cast<uint64_t>(*whole));
        FUZZ_CHECK(core::wholeNumber(part, 0, UINT32_MAX).has_value() ==
                   (*whole >= 0 && *whole <= UINT32_MAX));
        FUZZ_CHECK(core::wholeNumber(part, INT32_MIN, INT32_MAX).has_value() ==
                   (*whole >= INT32_MIN && *whole <= INT32_MAX));
    } else {
        FUZZ_CHECK(!core::wholeNumber(part, 0, 255) && !core::wholeUnsigned(part, 255));
    }
    if (const auto leading = core::leadingNumber(part, INT32_MIN, INT32_MAX))
        FUZZ_CHECK(core::leadingInteger(part, INT32_MIN, INT32_MAX) == *leading);
    if (const auto digit = core::leadingDigit(part))
        FUZZ_CHECK(*digit >= 0 && *digit <= 9 && part[0] == '0' + *digit);
    else
        FUZZ_CHECK(part.empty() || part[0] < '0' || part[0] > '9');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    oneReader(text);

    // The parts between "," put back together give the text.
    const std::vector<std::string> parts = splitFields(text);
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i)
        joined += (i ? "," : "") + parts[i];
    FUZZ_CHECK(joined == text);
    for (const std::string& part : splitList(text)) {
        FUZZ_CHECK(!part.empty() && part.find(',') == std::string::npos);
        oneReader(part);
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
        if (const auto number = leadingField(field))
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
