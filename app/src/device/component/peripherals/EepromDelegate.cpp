#include "device/component/peripherals/EEPROMProxy.h"

#include "core/crc16.h"
#include "core/log.h"
#include "device/component/DeviceResource.h"
#include "device/component/peripherals/E2promProxy.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace device::component {

namespace eeprom_detail {

std::uint16_t crcOf(const std::uint8_t* bytes, std::size_t n)
{
    core::crc16 crc;
    crc.update(bytes, n);
    return crc.value();
}

void putCrc(std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t covered)
{
    const std::uint16_t crc = crcOf(bytes.data(), covered);
    bytes[at] = static_cast<std::uint8_t>(crc & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(crc >> 8);
}

bool crcMatches(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t covered)
{
    const std::uint16_t crc = crcOf(bytes.data(), covered);
    return bytes[at] == (crc & 0xFF) && bytes[at + 1] == (crc >> 8);
}

void putText(std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t size, const std::string& text)
{
    std::memcpy(bytes.data() + at, text.data(), std::min(size, text.size()));
}

std::string getText(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t size)
{
    const char* begin = reinterpret_cast<const char*>(bytes.data() + at);
    return std::string(begin, ::strnlen(begin, size));
}

template <typename T> void putNumber(std::vector<std::uint8_t>& bytes, std::size_t at, T value)
{
    auto u = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[at + i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
}

template <typename T> T getNumber(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    std::make_unsigned_t<T> u = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        u |= static_cast<std::make_unsigned_t<T>>(bytes[at + i]) << (8 * i);
    return static_cast<T>(u);
}

// Dates come back as UTC instants; the stored nanoseconds are not restored.
core::datetime makeDate(std::int64_t seconds, std::int32_t)
{
    const auto t = static_cast<std::time_t>(seconds);
    return core::datetime(&t);
}

} // namespace eeprom_detail

using namespace eeprom_detail;

bool EepromData::operator==(const EepromData& o) const
{
    return mainBoardId == o.mainBoardId && instrumentSNR == o.instrumentSNR &&
           instrumentType == o.instrumentType && auxFlag == o.auxFlag && firstStart == o.firstStart &&
           enabledLanguages == o.enabledLanguages && instrumentVersion == o.instrumentVersion &&
           opticalUnitVersion == o.opticalUnitVersion && spectroVersion == o.spectroVersion &&
           cpuVersion == o.cpuVersion && auxValue == o.auxValue;
}

void EEPROMProxy::readInitialDate(core::datetime& date, bool& ok)
{
    ok = false;
    if (direct(__func__))
        m_delegate->readInitialDateImpl(date, ok);
}

void EEPROMProxy::readServiceHistory(std::vector<ServiceHistoryEntry>& entries, bool& ok)
{
    ok = false;
    if (direct(__func__))
        m_delegate->readServiceHistoryImpl(entries, ok);
}

void EEPROMProxy::readUpgradeData(std::uint8_t& type, bool& ok)
{
    ok = false;
    if (direct(__func__))
        m_delegate->readUpgradeDataImpl(type, ok);
}

std::vector<std::uint8_t> EepromDelegate::encodeRecord(const EepromData& r)
{
    std::vector<std::uint8_t> b(kRecordSize, 0);
    b[0] = 'B';
    b[1] = 'R';
    b[2] = 1;
    putText(b, 3, 16, r.mainBoardId);
    putText(b, 19, 10, r.instrumentSNR);
    putNumber<std::int32_t>(b, 29, r.instrumentType);
    b[33] = r.auxFlag ? 1 : 0;
    b[34] = r.firstStart ? 1 : 0;
    putNumber<std::uint32_t>(b, 35, r.enabledLanguages);
    putText(b, 39, 16, r.instrumentVersion);
    putText(b, 55, 16, r.opticalUnitVersion);
    putText(b, 71, 16, r.spectroVersion);
    putText(b, 87, 16, r.cpuVersion);
    putNumber<std::uint32_t>(b, 103, r.auxValue);
    putCrc(b, 137, 137);
    return b;
}

bool EepromDelegate::decodeRecord(const std::vector<std::uint8_t>& b, EepromData& r, std::uint16_t& sub)
{
    if (b.size() != kRecordSize || b[0] != 'B' || b[1] != 'R') {
        sub = kSubNoRecord;
        return false;
    }
    if (b[2] != 1) {
        sub = kSubBadVersion;
        return false;
    }
    if (!crcMatches(b, 137, 137)) {
        sub = kSubBadChecksum;
        return false;
    }
    r.mainBoardId = getText(b, 3, 16);
    r.instrumentSNR = getText(b, 19, 10);
    r.instrumentType = getNumber<std::int32_t>(b, 29);
    r.auxFlag = b[33] != 0;
    r.firstStart = b[34] != 0;
    r.enabledLanguages = getNumber<std::uint32_t>(b, 35);
    r.instrumentVersion = getText(b, 39, 16);
    r.opticalUnitVersion = getText(b, 55, 16);
    r.spectroVersion = getText(b, 71, 16);
    r.cpuVersion = getText(b, 87, 16);
    r.auxValue = getNumber<std::uint32_t>(b, 103);
    return true;
}

EepromDelegate::Access EepromDelegate::chipRead(const char* operation, std::uint32_t offset,
                                                std::uint32_t length, std::vector<std::uint8_t>& bytes)
{
    DeviceLease<resource::E2promProxy_ExecuteSession> lease(m_service, "E2PROM");
    if (!lease.isActive()) {
        CORE_LOG_ERROR(DEVICE, core::log::kLevelError, "EepromDelegate::%s(%d) session is not active!",
                       operation, __LINE__);
        return Access::notReachable;
    }
    E2promProxy::Sread answer;
    if (!lease.proxy()->read(offset, length).get(answer, kDeviceWaitMs) || !answer.success)
        return Access::failed;
    bytes = std::move(answer.data);
    return Access::ok;
}

EepromDelegate::Access EepromDelegate::chipWrite(const char* operation, std::uint32_t offset,
                                                 const std::vector<std::uint8_t>& bytes)
{
    DeviceLease<resource::E2promProxy_ExecuteSession> lease(m_service, "E2PROM");
    if (!lease.isActive()) {
        CORE_LOG_ERROR(DEVICE, core::log::kLevelError, "EepromDelegate::%s(%d) session is not active!",
                       operation, __LINE__);
        return Access::notReachable;
    }
    bool written = false;
    if (!lease.proxy()->write(offset, bytes).get(written, kDeviceWaitMs))
        return Access::failed;
    return written ? Access::ok : Access::failed;
}

bool EepromDelegate::loadRecord(EepromData& record, errorhandling::ErrInfo& err)
{
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        if (m_cache) {
            record = *m_cache;
            return true;
        }
    }
    std::vector<std::uint8_t> bytes;
    switch (chipRead(__func__, kRecordOffset, kRecordSize, bytes)) {
    case Access::notReachable:
        err.SetErrInfo(errorhandling::errEeprom, kSubNotReachable);
        return false;
    case Access::failed:
        err.SetErrInfo(errorhandling::errEeprom, kSubReadFailed);
        return false;
    case Access::ok:
        break;
    }
    std::uint16_t sub = 0;
    if (!decodeRecord(bytes, record, sub)) {
        err.SetErrInfo(errorhandling::errEeprom, sub);
        return false;
    }
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    m_cache = record;
    return true;
}

bool EepromDelegate::storeRecord(const EepromData& record, errorhandling::ErrInfo& err)
{
    const std::vector<std::uint8_t> bytes = encodeRecord(record);
    const bool ok = chipWrite(__func__, kRecordOffset, bytes) == Access::ok;
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    if (ok) {
        // The copy is the record as the chip holds it (texts cut to their fields).
        EepromData stored;
        std::uint16_t sub = 0;
        decodeRecord(bytes, stored, sub);
        m_cache = stored;
    } else {
        m_cache.reset();
        err.SetErrInfo(errorhandling::errEeprom, kSubWriteFailed);
    }
    return ok;
}

void EepromDelegate::getEepromDataImpl(EEPROMProxy_namespace::SgetEepromData& result)
{
    loadRecord(result.eepromData, result.errInfo);
}

void EepromDelegate::setEepromDataImpl(EepromData& record, errorhandling::ErrInfo& err)
{
    storeRecord(record, err);
}

void EepromDelegate::resetEepromDataImpl(errorhandling::ErrInfo& err)
{
    const bool ok =
        chipWrite(__func__, kRecordOffset, std::vector<std::uint8_t>(kRecordSize, 0)) == Access::ok;
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        m_cache.reset();
    }
    if (!ok)
        err.SetErrInfo(errorhandling::errEeprom, kSubResetFailed);
}

void EepromDelegate::setSerialNumberImpl(std::string& serial, errorhandling::ErrInfo& err)
{
    if (serial.size() != 10) {
        err.SetErrInfo(errorhandling::errEeprom, kSubBadSerial);
        return;
    }
    EepromData record;
    if (!loadRecord(record, err))
        return;
    record.instrumentSNR = serial;
    storeRecord(record, err);
}

void EepromDelegate::getEnabledLanguagesImpl(EEPROMProxy_namespace::SgetEnabledLanguages& result)
{
    EepromData record;
    if (loadRecord(record, result.errInfo))
        result.enabledLanguages = record.enabledLanguages;
}

void EepromDelegate::setEnabledLanguagesImpl(std::uint32_t& value, errorhandling::ErrInfo& err)
{
    EepromData record;
    if (!loadRecord(record, err))
        return;
    record.enabledLanguages = value;
    storeRecord(record, err);
}

std::vector<std::uint8_t> EepromDelegate::encodeInitialDate(const core::datetime& date)
{
    std::vector<std::uint8_t> b(kInitialDateSize, 0);
    putNumber<std::int64_t>(b, 0, date.seconds());
    putNumber<std::int32_t>(b, 8, date.nanoseconds());
    putCrc(b, 12, 12);
    return b;
}

bool EepromDelegate::decodeInitialDate(const std::vector<std::uint8_t>& b, core::datetime& date)
{
    if (b.size() != kInitialDateSize || !crcMatches(b, 12, 12))
        return false;
    const auto seconds = getNumber<std::int64_t>(b, 0);
    if (seconds == 0)
        return false;
    date = makeDate(seconds, getNumber<std::int32_t>(b, 8));
    return true;
}

std::vector<std::uint8_t>
EepromDelegate::encodeServiceHistory(const std::vector<ServiceHistoryEntry>& entries)
{
    std::vector<std::uint8_t> b(kHistorySize, 0);
    const std::size_t first = entries.size() > kHistoryEntries ? entries.size() - kHistoryEntries : 0;
    b[0] = static_cast<std::uint8_t>(entries.size() - first);
    for (std::size_t i = first; i < entries.size(); ++i) {
        const std::size_t at = 1 + (i - first) * kHistoryEntrySize;
        putText(b, at, kHistoryTextSize - 1, entries[i].text);
        putNumber<std::int64_t>(b, at + kHistoryTextSize, entries[i].date.seconds());
        putNumber<std::int32_t>(b, at + kHistoryTextSize + 8, entries[i].date.nanoseconds());
    }
    putCrc(b, kHistorySize - 2, kHistorySize - 2);
    return b;
}

bool EepromDelegate::decodeServiceHistory(const std::vector<std::uint8_t>& b,
                                          std::vector<ServiceHistoryEntry>& entries)
{
    entries.clear();
    if (b.size() != kHistorySize || !crcMatches(b, kHistorySize - 2, kHistorySize - 2) ||
        b[0] > kHistoryEntries)
        return false;
    for (std::size_t i = 0; i < b[0]; ++i) {
        const std::size_t at = 1 + i * kHistoryEntrySize;
        entries.push_back({getText(b, at, kHistoryTextSize),
                           makeDate(getNumber<std::int64_t>(b, at + kHistoryTextSize),
                                    getNumber<std::int32_t>(b, at + kHistoryTextSize + 8))});
    }
    return true;
}

std::vector<std::uint8_t> EepromDelegate::encodeUpgrade(std::uint8_t type)
{
    std::vector<std::uint8_t> b{type, 0, 0};
    putCrc(b, 1, 1);
    return b;
}

bool EepromDelegate::decodeUpgrade(const std::vector<std::uint8_t>& b, std::uint8_t& type)
{
    if (b.size() != kUpgradeSize || !crcMatches(b, 1, 1))
        return false;
    type = b[0];
    return true;
}

void EepromDelegate::writeInitialDateImpl(core::datetime& date, bool& ok)
{
    ok = chipWrite(__func__, kInitialDateOffset, encodeInitialDate(date)) == Access::ok;
}

void EepromDelegate::resetInitialDateImpl(bool& ok)
{
    ok =
        chipWrite(__func__, kInitialDateOffset, std::vector<std::uint8_t>(kInitialDateSize, 0)) == Access::ok;
}

void EepromDelegate::readInitialDateImpl(core::datetime& date, bool& ok)
{
    std::vector<std::uint8_t> b;
    ok = chipRead(__func__, kInitialDateOffset, kInitialDateSize, b) == Access::ok &&
         decodeInitialDate(b, date);
}

void EepromDelegate::writeServiceHistoryImpl(std::vector<ServiceHistoryEntry>& entries, bool& ok)
{
    ok = chipWrite(__func__, kHistoryOffset, encodeServiceHistory(entries)) == Access::ok;
}

void EepromDelegate::resetServiceHistoryDataImpl(bool& ok)
{
    ok = chipWrite(__func__, kHistoryOffset, std::vector<std::uint8_t>(kHistorySize, 0)) == Access::ok;
}

void EepromDelegate::readServiceHistoryImpl(std::vector<ServiceHistoryEntry>& entries, bool& ok)
{
    std::vector<std::uint8_t> b;
    entries.clear();
    ok =
        chipRead(__func__, kHistoryOffset, kHistorySize, b) == Access::ok && decodeServiceHistory(b, entries);
}

void EepromDelegate::writeUpgradeDataImpl(std::uint8_t& type, bool& ok)
{
    ok = chipWrite(__func__, kUpgradeOffset, encodeUpgrade(type)) == Access::ok;
    if (!ok)
        CORE_LOG_ERROR(DEVICE, core::log::kLevelError, "EepromDelegate::%s(%d)write UPGRADE date error.",
                       __func__, __LINE__);
}

void EepromDelegate::resetUpgradeDataImpl(bool& ok)
{
    ok = chipWrite(__func__, kUpgradeOffset, std::vector<std::uint8_t>(kUpgradeSize, 0)) == Access::ok;
    if (!ok)
        CORE_LOG_ERROR(DEVICE, core::log::kLevelError, "EepromDelegate::%s(%d)reset UPGRADE date error.",
                       __func__, __LINE__);
}

void EepromDelegate::readUpgradeDataImpl(std::uint8_t& type, bool& ok)
{
    std::vector<std::uint8_t> b;
    ok = chipRead(__func__, kUpgradeOffset, kUpgradeSize, b) == Access::ok && decodeUpgrade(b, type);
}

} // namespace device::component
