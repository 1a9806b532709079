// Reply frames of the measuring cell as the line delivers them, and the
// field parsers of the cell adapter over every payload that parses. A frame
// that parses must rebuild to the same bytes; every parse step consumes
// bytes or asks for more; the list parsers end within one field per comma;
// the readers' whole-answer lists hand on only finite numbers, or nothing;
// a saved blank text hands the cell only finite numbers; the holder position
// and the device information's numbers are taken within their types or the
// reply is refused with nothing handed on; and a list taken is made of whole
// records, each wavelength the whole number of 32 bits its field holds.

#include "support/fuzz_support.h"

#include "core/whole_number.h"
#include "device/MeasureCellFrame.h"
#include "device/component/cell/MeasureCellVDDAdapter.h"
#include "methods/steps/BlankDataText.h"
#include "util/TextConversions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using device::component::MeasureCellVDDAdapter;
namespace cellframe = device::cellframe;

// Runs one list parser over the text the way the adapter's readers do.
template <typename Record, typename Parse> void parseList(const std::string& text, Parse parse)
{
    std::string rest = text;
    const std::size_t limit = static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1;
    std::size_t records = 0;
    bool more = true;
    while (more) {
        Record record;
        more = parse(rest, record);
        FUZZ_CHECK(++records <= limit);
    }
}

// A value handed on: a finite number (or, for a measured value, two joined by '/').
bool finite(const std::string& text, bool pair = false)
{
    const std::string::size_type bar = pair ? text.find('/') : std::string::npos;
    if (bar != std::string::npos)
        return finite(text.substr(0, bar)) && finite(text.substr(bar + 1));
    if (text.empty())
        return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value);
}

// A list taken: every field of the text in a record of `stride` fields, each
// record's wavelength the whole 32-bit number of its first field (its angle
// brackets dropped).
template <typename Record>
void wholeRecords(const std::string& inner, const std::vector<Record>& records, std::size_t stride)
{
    const std::vector<std::string> fields = splitFields(inner);
    FUZZ_CHECK(fields.size() == records.size() * stride);
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::string wavelength = fields[i * stride];
        MeasureCellVDDAdapter::stripAngleBrackets(wavelength);
        FUZZ_CHECK(core::wholeNumber(wavelength, 0, UINT32_MAX) ==
                   std::optional<int64_t>(records[i]._wavelength));
    }
}

// The readers' lists: whole, every value finite, or refused with nothing.
void readLists(const std::string& inner)
{
    using Adapter = MeasureCellVDDAdapter;
    std::vector<Adapter::SwaveValue> values{{1, "left"}};
    if (Adapter::parseValueList(inner, values)) {
        for (const auto& value : values)
            FUZZ_CHECK(finite(value._value, true));
        wholeRecords(inner, values, 2);
    } else {
        FUZZ_CHECK(values.empty());
    }
    values = {{1, "left"}};
    if (Adapter::parseRawValueList(inner, values)) {
        for (const auto& value : values)
            FUZZ_CHECK(finite(value._value, true));
        wholeRecords(inner, values, 2);
    } else {
        FUZZ_CHECK(values.empty());
    }
    std::vector<Adapter::SwaveEnergy> energies{{1, "left", "left"}};
    if (Adapter::parseEnergyList(inner, energies)) {
        for (const auto& energy : energies)
            FUZZ_CHECK(finite(energy._sampleEnergy) && finite(energy._referEnergy));
        wholeRecords(inner, energies, 3);
    } else {
        FUZZ_CHECK(energies.empty());
    }
    for (const bool oneValue : {false, true}) {
        std::vector<Adapter::SwaveBlank> blanks{{1, "left", "left"}};
        if (Adapter::parseBlankList(inner, blanks, oneValue)) {
            for (const auto& blank : blanks)
                FUZZ_CHECK((oneValue || finite(blank._sampleBlank)) && finite(blank._referBlank));
            wholeRecords(inner, blanks, oneValue ? 2 : 3);
        } else {
            FUZZ_CHECK(blanks.empty());
        }
    }
    // The same text as a saved blank ("nm,value,gain;" entries).
    for (const auto& blank : method::blankdatatext::toBlanks(inner))
        FUZZ_CHECK(finite(blank._referBlank) && (blank._sampleBlank.empty() || finite(blank._sampleBlank)));
}

void parseFields(MeasureCellVDDAdapter& adapter, const std::string& payload)
{
    const std::string inner = cellframe::innerText(payload);
    FUZZ_CHECK(inner.size() <= payload.size());
    std::string stripped = payload;
    MeasureCellVDDAdapter::stripAngleBrackets(stripped);
    FUZZ_CHECK(stripped.find_first_of("<>") == std::string::npos);

    using SwaveValue = MeasureCellVDDAdapter::SwaveValue;
    using SwaveBlank = MeasureCellVDDAdapter::SwaveBlank;
    using SwaveEnergy = MeasureCellVDDAdapter::SwaveEnergy;
    parseList<SwaveValue>(inner, [](std::string& rest, SwaveValue& value) {
        return MeasureCellVDDAdapter::parseValuePair(rest, value);
    });
    parseList<SwaveValue>(inner, [](std::string& rest, SwaveValue& value) {
        return MeasureCellVDDAdapter::parseRawValue(rest, value);
    });
    parseList<SwaveEnergy>(inner, [](std::string& rest, SwaveEnergy& energy) {
        return MeasureCellVDDAdapter::parseEnergyRecord(rest, energy);
    });
    parseList<SwaveBlank>(inner, [](std::string& rest, SwaveBlank& blank) {
        return MeasureCellVDDAdapter::parseBlankRecord(rest, blank, false);
    });
    parseList<SwaveBlank>(inner, [](std::string& rest, SwaveBlank& blank) {
        return MeasureCellVDDAdapter::parseBlankRecord(rest, blank, true);
    });
    readLists(inner);
    MeasureCellVDDAdapter::SdeviceInfo info;
    info._field5 = "kept";
    if (!adapter.parseDeviceInfo(inner, info) && info._field5 == "kept")
        FUZZ_CHECK(info._deviceCode.empty() && info._number5 == 0);
    else
        FUZZ_CHECK(info._field5 == std::to_string(info._number5) &&
                   info._field6 == std::to_string(info._number6) &&
                   info._field7 == std::to_string(info._number7));
    std::uint8_t position = 7;
    if (!MeasureCellVDDAdapter::parseHolderPosition(payload, position))
        FUZZ_CHECK(position == 7);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static MeasureCellVDDAdapter adapter(nullptr);
    std::size_t pos = 0;
    while (pos < size) {
        cellframe::ReplyFrame frame;
        const cellframe::ParseResult result = cellframe::parseReply(data + pos, size - pos, frame);
        if (result.status == cellframe::ParseStatus::NeedMore) {
            FUZZ_CHECK(result.consumed == 0);
            break;
        }
        FUZZ_CHECK(result.consumed > 0 && result.consumed <= size - pos);
        if (result.status == cellframe::ParseStatus::Frame) {
            FUZZ_CHECK(result.consumed <= cellframe::kMaxFrameSize);
            const std::string rebuilt =
                cellframe::buildReply(frame.code, frame.count, frame.number, frame.payload);
            FUZZ_CHECK(rebuilt == std::string(reinterpret_cast<const char*>(data + pos), result.consumed));
            parseFields(adapter, frame.payload);
        }
        pos += result.consumed;
    }
    // The plain text of the boot loader's answer and of collected packages.
    parseFields(adapter, std::string(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 4096)));
    return 0;
}
