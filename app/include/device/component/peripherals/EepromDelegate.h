#pragma once
// Carries out the EEPROM proxy's operations on the chip, which it reaches by
// leasing the "E2PROM" device for each access (a refused lease fails the
// access). Included by EEPROMProxy.h.
//
// Chip layout (all numbers little-endian; CRC = CRC-16/XMODEM, low byte first):
//   0    identity record, 139 bytes:
//          0 marker 'B' 'R', 2 layout version 1,
//          3 main board id (16), 19 serial number (10), 29 instrument type (i32),
//          33 aux flag, 34 first-start flag, 35 enabled languages (u32),
//          39 instrument version (16), 55 optical-unit version (16),
//          71 spectrometer version (16), 87 CPU version (16), 103 aux value (u32),
//          107..136 zero, 137 CRC over bytes 0..136.
//        Texts are cut to their field and padded with zero bytes.
//   512  initial date, 14 bytes: seconds (i64), nanoseconds (i32), CRC over
//        the 12 bytes. Zero seconds means no date is stored.
//   768  upgrade marker, 3 bytes: type, CRC over the type byte.
//   1024 service history, 1763 bytes: count (0..40), 40 entries of text (32,
//        at most 31 characters and a zero byte), seconds (i64) and
//        nanoseconds (i32), CRC over count and entries. Of more than 40
//        entries the last 40 are kept.
// Zero bytes are a valid empty marker (type 0) and an empty history.
//
// Identity-record errors (group errEeprom): 265 chip not reachable (lease
// refused), 279 chip read failed, 280 no record (marker), 281 unknown layout
// version, 282 checksum mismatch, 267 write failed, 268 reset failed,
// 283 serial number not exactly 10 characters.

#include "device/component/AbstractDeviceDelegate.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace resource::component {
class ResourceServiceProxy;
}

namespace device::component {

class EepromDelegate : public device::TrivialDeviceDelegate
{
public:
    static constexpr std::uint32_t kRecordOffset = 0;
    static constexpr std::uint32_t kRecordSize = 139;
    static constexpr std::uint32_t kInitialDateOffset = 512;
    static constexpr std::uint32_t kInitialDateSize = 14;
    static constexpr std::uint32_t kUpgradeOffset = 768;
    static constexpr std::uint32_t kUpgradeSize = 3;
    static constexpr std::uint32_t kHistoryOffset = 1024;
    static constexpr std::uint32_t kHistoryEntries = 40;
    static constexpr std::uint32_t kHistoryTextSize = 32;
    static constexpr std::uint32_t kHistoryEntrySize = kHistoryTextSize + 12;
    static constexpr std::uint32_t kHistorySize = 1 + kHistoryEntries * kHistoryEntrySize + 2;

    static constexpr std::uint16_t kSubNotReachable = 265;
    static constexpr std::uint16_t kSubWriteFailed = 267;
    static constexpr std::uint16_t kSubResetFailed = 268;
    static constexpr std::uint16_t kSubReadFailed = 279;
    static constexpr std::uint16_t kSubNoRecord = 280;
    static constexpr std::uint16_t kSubBadVersion = 281;
    static constexpr std::uint16_t kSubBadChecksum = 282;
    static constexpr std::uint16_t kSubBadSerial = 283;

    EepromDelegate() = default;
    ~EepromDelegate() override = default;

    // The resource service through which the chip is leased.
    void setResourceService(resource::component::ResourceServiceProxy* service) { m_service = service; }

    template <typename Proxy>
    bool initProxy(Proxy& proxy, const std::string& name, core::mfcall_scheduler* scheduler)
    {
        return proxy.initFrom(this, name, scheduler);
    }

    // The record's byte form and back (errInfo's sub code on failure).
    static std::vector<std::uint8_t> encodeRecord(const EepromData& record);
    static bool decodeRecord(const std::vector<std::uint8_t>& bytes, EepromData& record, std::uint16_t& sub);
    // The other areas' byte forms and back. A decoder answers false for bytes
    // of another size, a checksum that does not match, an entry count above
    // kHistoryEntries, and an initial date of zero seconds (none stored).
    static std::vector<std::uint8_t> encodeInitialDate(const core::datetime& date);
    static bool decodeInitialDate(const std::vector<std::uint8_t>& bytes, core::datetime& date);
    static std::vector<std::uint8_t> encodeServiceHistory(const std::vector<ServiceHistoryEntry>& entries);
    static bool decodeServiceHistory(const std::vector<std::uint8_t>& bytes,
                                     std::vector<ServiceHistoryEntry>& entries);
    static std::vector<std::uint8_t> encodeUpgrade(std::uint8_t type);
    static bool decodeUpgrade(const std::vector<std::uint8_t>& bytes, std::uint8_t& type);

    void getEepromDataImpl(EEPROMProxy_namespace::SgetEepromData& result);
    void setEepromDataImpl(EepromData& record, errorhandling::ErrInfo& err);
    void resetEepromDataImpl(errorhandling::ErrInfo& err);
    void setSerialNumberImpl(std::string& serial, errorhandling::ErrInfo& err);
    void getEnabledLanguagesImpl(EEPROMProxy_namespace::SgetEnabledLanguages& result);
    void setEnabledLanguagesImpl(std::uint32_t& value, errorhandling::ErrInfo& err);
    void getHWVersionImpl(EEPROMProxy_namespace::SgetHWVersion&) {}
    void getEdidDataImpl(EEPROMProxy_namespace::SgetEdidData&) {}
    void setEdidDataImpl(EEPROMProxy_namespace::EdidBlock&, errorhandling::ErrInfo&) {}

    void writeInitialDateImpl(core::datetime& date, bool& ok);
    void resetInitialDateImpl(bool& ok);
    void readInitialDateImpl(core::datetime& date, bool& ok);
    void writeServiceHistoryImpl(std::vector<ServiceHistoryEntry>& entries, bool& ok);
    void resetServiceHistoryDataImpl(bool& ok);
    void readServiceHistoryImpl(std::vector<ServiceHistoryEntry>& entries, bool& ok);
    void writeUpgradeDataImpl(std::uint8_t& type, bool& ok);
    void resetUpgradeDataImpl(bool& ok);
    void readUpgradeDataImpl(std::uint8_t& type, bool& ok);

private:
    enum class Access
    {
        ok,
        notReachable,
        failed
    };
    Access chipRead(const char* operation, std::uint32_t offset, std::uint32_t length,
                    std::vector<std::uint8_t>& bytes);
    Access chipWrite(const char* operation, std::uint32_t offset, const std::vector<std::uint8_t>& bytes);
    // The record, from the kept copy or the chip.
    bool loadRecord(EepromData& record, errorhandling::ErrInfo& err);
    bool storeRecord(const EepromData& record, errorhandling::ErrInfo& err);

    resource::component::ResourceServiceProxy* m_service = nullptr; // not owned
    std::mutex m_cacheMutex;
    std::optional<EepromData> m_cache;
};

} // namespace device::component
