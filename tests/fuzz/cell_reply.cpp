// Reply frames of the measuring cell as the line delivers them, and the
// field parsers of the cell adapter over every payload that parses. A frame
// that parses must rebuild to the same bytes; every parse step consumes
// bytes or asks for more; the list parsers end within one field per comma.

#include "support/fuzz_support.h"

#include "device/MeasureCellFrame.h"
#include "device/component/cell/MeasureCellVDDAdapter.h"

#include <algorithm>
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
    parseList<SwaveValue>(inner, MeasureCellVDDAdapter::parseValuePair);
    parseList<SwaveValue>(inner, MeasureCellVDDAdapter::parseRawValue);
    parseList<SwaveEnergy>(inner, MeasureCellVDDAdapter::parseEnergyRecord);
    parseList<SwaveBlank>(inner, [](std::string& rest, SwaveBlank& blank) {
        return MeasureCellVDDAdapter::parseBlankRecord(rest, blank, false);
    });
    parseList<SwaveBlank>(inner, [](std::string& rest, SwaveBlank& blank) {
        return MeasureCellVDDAdapter::parseBlankRecord(rest, blank, true);
    });
    MeasureCellVDDAdapter::SdeviceInfo info;
    adapter.parseDeviceInfo(inner, info);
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
