// The EEPROM file as the peripheral controller's EEPROM delegate reads it:
// the identity record, the initial date, the upgrade marker and the service
// history at their offsets (an area the file does not reach fails to read).
// Whatever decodes encodes to bytes that decode into the same values and
// encode the same bytes again.

#include "support/fuzz_support.h"

#include "device/component/peripherals/EEPROMProxy.h"

#include <vector>

using device::component::EepromData;
using device::component::EepromDelegate;
using device::component::ServiceHistoryEntry;

namespace {

bool area(const std::uint8_t* data, std::size_t size, std::uint32_t offset, std::uint32_t length,
          std::vector<std::uint8_t>& bytes)
{
    if (size < offset || size - offset < length)
        return false;
    bytes.assign(data + offset, data + offset + length);
    return true;
}

bool sameHistory(const std::vector<ServiceHistoryEntry>& a, const std::vector<ServiceHistoryEntry>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].text != b[i].text || a[i].date.seconds() != b[i].date.seconds())
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> bytes;
    if (area(data, size, EepromDelegate::kRecordOffset, EepromDelegate::kRecordSize, bytes)) {
        EepromData record;
        std::uint16_t sub = 0;
        if (EepromDelegate::decodeRecord(bytes, record, sub)) {
            const auto encoded = EepromDelegate::encodeRecord(record);
            EepromData again;
            FUZZ_CHECK(EepromDelegate::decodeRecord(encoded, again, sub));
            FUZZ_CHECK(again == record);
            FUZZ_CHECK(EepromDelegate::encodeRecord(again) == encoded);
        }
    }
    if (area(data, size, EepromDelegate::kInitialDateOffset, EepromDelegate::kInitialDateSize, bytes)) {
        core::datetime date;
        if (EepromDelegate::decodeInitialDate(bytes, date)) {
            const auto encoded = EepromDelegate::encodeInitialDate(date);
            core::datetime again;
            FUZZ_CHECK(EepromDelegate::decodeInitialDate(encoded, again));
            FUZZ_CHECK(again.seconds() == date.seconds());
        }
    }
    if (area(data, size, EepromDelegate::kUpgradeOffset, EepromDelegate::kUpgradeSize, bytes)) {
        std::uint8_t type = 0;
        if (EepromDelegate::decodeUpgrade(bytes, type))
            FUZZ_CHECK(EepromDelegate::encodeUpgrade(type) == bytes);
    }
    if (area(data, size, EepromDelegate::kHistoryOffset, EepromDelegate::kHistorySize, bytes)) {
        std::vector<ServiceHistoryEntry> entries;
        if (EepromDelegate::decodeServiceHistory(bytes, entries)) {
            FUZZ_CHECK(entries.size() <= EepromDelegate::kHistoryEntries);
            const auto encoded = EepromDelegate::encodeServiceHistory(entries);
            std::vector<ServiceHistoryEntry> again;
            FUZZ_CHECK(EepromDelegate::decodeServiceHistory(encoded, again));
            FUZZ_CHECK(sameHistory(entries, again));
            FUZZ_CHECK(EepromDelegate::encodeServiceHistory(again) == encoded);
        }
    }
    return 0;
}
