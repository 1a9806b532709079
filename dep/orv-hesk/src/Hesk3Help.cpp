#include "hesk3/Hesk3Help.h"

#include "core/io/folder_steps.h"
#include "core/io/whole_file.h"
#include "core/log.h"
#include "core/platform.h"
#include "core/whole_number.h"
#include "device/component/DeviceResource.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/SystemInfo.h"
#include "util/NonTranslationStr.h"
#include "util/Spreadsheet.h"
#include "util/WatertestMethodFiles.h"

#include <QDebug>

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <limits>
#include <utility>

namespace Hesk3Help {

namespace {
constexpr const char* kHistoryName = "InstrumentHistory";
constexpr std::int32_t kVisEdition = 1;
constexpr std::int32_t kUvEdition = 2;

void logNotActive(const char* operation, int line)
{
    CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                   "Hesk3Help::%s(%d) InstrumentHistoryRecord_EditSession not active!", operation, line);
}

// What a body did to the history's entries.
enum class Edit
{
    kRead,    // looked only: nothing to store
    kChanged, // to be stored
    kRefused, // left as they were: the operation fails
};

// Runs body on the history's entries under its own edit session and stores
// a change. False when the session was not granted (logged), the body
// refused or the commit failed.
template <typename Body>
bool withHistory(const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy,
                 const char* operation, Body body)
{
    resource::InstrumentHistoryRecord_EditSession session(kHistoryName);
    if (proxy)
        proxy->requestSession(session);
    bool done = false;
    if (session.isActive()) {
        const Edit edit = body(session.getRecord().OperationList);
        done = edit == Edit::kRead || (edit == Edit::kChanged && session.commit());
    } else {
        logNotActive(operation, __LINE__);
    }
    if (proxy)
        proxy->releaseSession(session);
    return done;
}
// One entry more: the oldest after the initial one makes room.
void append(std::vector<InstrumentHistoryOperationRecord>& operations,
            const InstrumentHistoryOperationRecord& entry)
{
    if (operations.size() >= kMaxHistoryEntries)
        operations.erase(operations.begin() + 1);
    operations.push_back(entry);
}
} // namespace

bool write_serviceHistory_operation(const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy,
                                    std::int32_t /*operationType*/,
                                    const InstrumentHistoryOperationRecord& entry)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "Hesk3Help::%s(%d)", "write_serviceHistory_operation", __LINE__);
    return withHistory(proxy, "write_serviceHistory_operation", [&entry](auto& operations) {
        append(operations, entry);
        return Edit::kChanged;
    });
}

bool write_serviceHistory_operation_once(
    const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy,
    const InstrumentHistoryOperationRecord& entry)
{
    return withHistory(proxy, "write_serviceHistory_operation_once", [&entry](auto& operations) {
        const auto same = [&entry](const InstrumentHistoryOperationRecord& held) {
            if (held.m_operation_datetime.seconds() != entry.m_operation_datetime.seconds())
                return false;
            InstrumentHistoryOperationRecord other = held;
            other.m_operation_datetime = entry.m_operation_datetime;
            return other == entry;
        };
        if (std::any_of(operations.begin(), operations.end(), same))
            return Edit::kRead;
        append(operations, entry);
        return Edit::kChanged;
    });
}

namespace {

// A kept entry's file: the prefix, then the type, the time in seconds and
// each text in hex, in the record's order, joined by '.'.
constexpr char kKeptPrefix[] = "history_entry_";
constexpr std::size_t kMaxNameLength = 255;

std::vector<std::string*> keptTexts(InstrumentHistoryOperationRecord& entry)
{
    return {&entry.m_instrument_FW,  &entry.m_opticalUnit_FW,           &entry.m_tervalin_version,
            &entry.m_instrument_SNR, &entry.m_opticalUnit_SNR,          &entry.m_old_lampUsage,
            &entry.m_new_lampUsage,  &entry.m_darkCurrent_adjust_value, &entry.m_baseline_adjust_value};
}

std::string keptName(InstrumentHistoryOperationRecord entry)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name = kKeptPrefix + std::to_string(static_cast<int>(entry.m_operation_type)) + '.' +
                       std::to_string(static_cast<long long>(entry.m_operation_datetime.seconds()));
    for (const std::string* text : keptTexts(entry)) {
        name += '.';
        for (const unsigned char c : *text) {
            name += kHex[c >> 4];
            name += kHex[c & 0x0F];
        }
    }
    return name;
}

bool hexDigit(char c, int& value)
{
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else
        return false;
    return true;
}

bool number(const std::string& text, long long& value)
{
    const auto read = core::wholeUnsigned(text, INT64_MAX);
    if (read)
        value = static_cast<long long>(*read);
    return read.has_value();
}

bool keptEntry(const std::string& name, InstrumentHistoryOperationRecord& entry)
{
    const std::size_t prefix = std::char_traits<char>::length(kKeptPrefix);
    if (name.compare(0, prefix, kKeptPrefix) != 0)
        return false;
    std::vector<std::string> parts(1);
    for (std::size_t i = prefix; i < name.size(); ++i) {
        if (name[i] == '.')
            parts.emplace_back();
        else
            parts.back() += name[i];
    }
    const std::vector<std::string*> texts = keptTexts(entry);
    long long type = 0;
    long long seconds = 0;
    if (parts.size() != texts.size() + 2 || !number(parts[0], type) ||
        type > eInstrumentHistoryOperationType_Initial || !number(parts[1], seconds) || seconds <= 0)
        return false;
    entry.m_operation_type = static_cast<EInstrumentHistoryOperationType>(type);
    std::time_t time = static_cast<std::time_t>(seconds);
    entry.m_operation_datetime = core::datetime(&time);
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const std::string& hex = parts[t + 2];
        if (hex.size() % 2 != 0)
            return false;
        texts[t]->clear();
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            int high = 0;
            int low = 0;
            if (!hexDigit(hex[i], high) || !hexDigit(hex[i + 1], low))
                return false;
            *texts[t] += static_cast<char>(high << 4 | low);
        }
    }
    return true;
}

} // namespace

bool write_serviceHistory_operation_or_keep(
    const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy,
    const InstrumentHistoryOperationRecord& entry)
{
    if (write_serviceHistory_operation(proxy, entry.m_operation_type, entry))
        return true;
    const std::string name = keptName(entry);
    const bool kept =
        name.size() + core::io::whole_file::temporary_name("").size() <= kMaxNameLength &&
        core::io::write_time_mark(core::platform::dataPath(name),
                                  static_cast<std::time_t>(entry.m_operation_datetime.seconds()));
    if (kept)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "Hesk3Help::%s(%d) entry kept for the next start: %s",
                 "write_serviceHistory_operation_or_keep", __LINE__, name.c_str());
    else
        CORE_LOG_ERROR(
            ALWAYS, core::log::kLevelError, "Hesk3Help::%s(%d) entry neither stored nor kept (type %d, %s)",
            "write_serviceHistory_operation_or_keep", __LINE__, static_cast<int>(entry.m_operation_type),
            entry.m_operation_datetime.toString().c_str());
    return kept;
}

bool keep_serviceHistory_operation(const InstrumentHistoryOperationRecord& entry)
{
    const std::string name = keptName(entry);
    if (name.size() + core::io::whole_file::temporary_name("").size() <= kMaxNameLength &&
        core::io::write_time_mark(core::platform::dataPath(name),
                                  static_cast<std::time_t>(entry.m_operation_datetime.seconds())))
        return true;
    CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "Hesk3Help::%s(%d) entry not kept (type %d, %s)",
                   "keep_serviceHistory_operation", __LINE__, static_cast<int>(entry.m_operation_type),
                   entry.m_operation_datetime.toString().c_str());
    return false;
}

void forget_kept_serviceHistory_operation(const InstrumentHistoryOperationRecord& entry)
{
    if (::unlink(core::platform::dataPath(keptName(entry)).c_str()) == 0)
        core::io::sync_folder(core::platform::dataPath(""));
}

void enter_kept_serviceHistory_operations(
    const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy)
{
    const std::string root = core::platform::dataPath("");
    core::io::whole_file::remove_stale_parts(root, std::string(kKeptPrefix) + "*");
    std::vector<std::pair<InstrumentHistoryOperationRecord, std::string>> kept;
    std::error_code error;
    for (std::filesystem::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, std::char_traits<char>::length(kKeptPrefix), kKeptPrefix) != 0 ||
            !it->is_regular_file(error) || it->is_symlink(error))
            continue;
        InstrumentHistoryOperationRecord entry;
        if (keptEntry(name, entry)) {
            kept.emplace_back(entry, name);
            continue;
        }
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "Hesk3Help::%s(%d) '%s' is no kept entry: removed",
                       "enter_kept_serviceHistory_operations", __LINE__, name.c_str());
        ::unlink((root + name).c_str());
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        return a.first.m_operation_datetime.seconds() < b.first.m_operation_datetime.seconds();
    });
    bool removed = false;
    for (const auto& [entry, name] : kept) {
        if (!write_serviceHistory_operation_once(proxy, entry)) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "Hesk3Help::%s(%d) kept entries wait for the next start",
                     "enter_kept_serviceHistory_operations", __LINE__);
            break;
        }
        removed = ::unlink((root + name).c_str()) == 0 || removed;
    }
    if (removed)
        core::io::sync_folder(root);
}

bool empty_serviceHistory_for_production(
    const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "Hesk3Help::%s(%d)", "empty_serviceHistory_for_production",
             __LINE__);
    return withHistory(proxy, "empty_serviceHistory_for_production", [](auto& operations) {
        operations.clear();
        return Edit::kChanged;
    });
}

bool update_intial_history_entry_for_QD_Production(
    const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy)
{
    return withHistory(proxy, "update_intial_history_entry_for_QD_Production", [](auto& operations) {
        if (operations.size() != 1 ||
            operations.front().m_operation_type != eInstrumentHistoryOperationType_Initial) {
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "Hesk3Help::%s(%d) Initial entry wrong!",
                           "update_intial_history_entry_for_QD_Production", __LINE__);
            return Edit::kRefused;
        }
        operations.front().m_instrument_SNR = g_InstrumentSerialNumber.get();
        return Edit::kChanged;
    });
}

namespace {

// The lamp usage of the edition's lamp as decimal text, capped at the
// largest 32-bit signed count; empty when the cell cannot be leased or the
// edition is undefined.
bool readLampUsage(resource::component::ResourceServiceProxy* proxy, std::int32_t instrumentType,
                   std::string& usage)
{
    device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession> cell(proxy, "RES_MEASURECELL");
    if (!cell.isActive() || !cell.proxy()) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "Hesk3Help::%s(%d) measurecellSession not active!",
                       "check_intial_history_entry_exist", __LINE__);
        return false;
    }
    device::component::IOpticalUnit::SlampStatus status;
    bool read = false;
    if (instrumentType == kVisEdition)
        read = cell.proxy()->getTLampStatus(status);
    else if (instrumentType == kUvEdition)
        read = cell.proxy()->getXLampStatus(status);
    if (read) {
        constexpr std::uint64_t kMaxCount = std::numeric_limits<std::int32_t>::max();
        usage = std::to_string(std::min(status._totalUsage, kMaxCount));
    }
    return true;
}

void addTitles(std::vector<QString>& titles, const QString& pattern, int first, int last)
{
    for (int i = first; i <= last; ++i)
        titles.push_back(pattern.arg(i));
}

std::string joined(const std::vector<QString>& titles)
{
    QString text;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        text += titles[i];
    }
    return text.toStdString();
}

// The row of one entry, or false when the entry has no row on the edition.
bool historyRow(const InstrumentHistoryOperationRecord& e, std::int32_t instrumentType, std::string& row)
{
    if (instrumentType != kVisEdition && instrumentType != kUvEdition)
        return false;
    const bool vis = instrumentType == kVisEdition;
    row = e.m_operation_datetime.toString() + ',' + e.m_instrument_FW + ',' + e.m_opticalUnit_FW + ',' +
          e.m_tervalin_version + ',' + e.m_instrument_SNR + ',' + e.m_opticalUnit_SNR + ',' +
          e.m_old_lampUsage + ',' + e.m_new_lampUsage;
    switch (e.m_operation_type) {
    case eInstrumentHistoryOperationType_General:
        return true;
    case eInstrumentHistoryOperationType_DarkCurrentAdjustment:
        if (!vis)
            return false;
        row += ',' + e.m_darkCurrent_adjust_value;
        return true;
    case eInstrumentHistoryOperationType_BaselineAdjustment:
        // On the VIS edition past the fourteen dark-current columns.
        row += (vis ? std::string(15, ',') : std::string(",")) + e.m_baseline_adjust_value;
        return true;
    case eInstrumentHistoryOperationType_Initial:
        if (vis)
            row += ',' + e.m_darkCurrent_adjust_value;
        row += ',' + e.m_baseline_adjust_value;
        return true;
    default:
        return false;
    }
}

} // namespace

bool check_intial_history_entry_exist(const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy)
{
    bool empty = false;
    if (!withHistory(proxy, "check_intial_history_entry_exist", [&empty](const auto& operations) {
            empty = operations.empty();
            return Edit::kRead;
        }))
        return false;
    if (!empty) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "Hesk3Help::%s(%d) initial history entry exists.",
                       "check_intial_history_entry_exist", __LINE__);
        return true;
    }

    const std::int32_t instrumentType = g_InstrumentType;
    std::string usage;
    const bool cellRead = readLampUsage(proxy.get(), instrumentType, usage);

    InstrumentHistoryOperationRecord entry;
    entry.m_operation_type = eInstrumentHistoryOperationType_Initial;
    entry.m_operation_datetime = setup::SystemInfo::instance()->m_initialDate;
    entry.m_instrument_FW = g_InstrumentFirmwareVersion.get();
    entry.m_opticalUnit_FW = g_OpticalUnitFirmwareVersion.get();
    entry.m_instrument_SNR = g_InstrumentSerialNumber.get();
    entry.m_opticalUnit_SNR = g_OpticalUnitSerialNumber.get();
    entry.m_tervalin_version = getWatertestMethodFiles().toStdString();
    entry.m_old_lampUsage = usage;
    entry.m_new_lampUsage = usage;
    write_serviceHistory_operation(proxy, eInstrumentHistoryOperationType_Initial, entry);
    return cellRead;
}

void prepareInstrumentHistory_Head_Data(const std::shared_ptr<util::Spreadsheet>& table)
{
    using Texts = util::NonTranslationStr;
    std::vector<QString> titles{Texts::getDateAndTimeStr(),   Texts::getInstrumentFWStr(),
                                Texts::getOpticalUnitFWStr(), Texts::getTervalinVersionStr(),
                                Texts::getInstrumentSNRStr(), Texts::getOpticalUnitSNRStr()};
    const std::int32_t instrumentType = g_InstrumentType;
    if (instrumentType == kVisEdition) {
        titles.push_back(Texts::getLampUsageHoursOldStr());
        titles.push_back(Texts::getLampUsageHoursNewStr());
        addTitles(titles, Texts::getDarkCurrentAdjustmentSampleGainStr(), 0, 6);
        addTitles(titles, Texts::getDarkCurrentAdjustmentReferenceGainStr(), 0, 6);
        addTitles(titles, Texts::getBaselineAdjustmentNmStr(), 330, 1000);
    } else if (instrumentType == kUvEdition) {
        titles.push_back(Texts::getLampUsageFlashesOldStr());
        titles.push_back(Texts::getLampUsageFlashesNewStr());
        addTitles(titles, Texts::getBaselineAdjustmentNmStr(), 190, 1000);
    } else {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "HeskServicePlugin::%s(%d) instrument type undefined!",
                       "prepareInstrumentHistory_Head_Data", __LINE__);
    }
    if (table)
        table->addRow({joined(titles)});
}

bool prepareInstrumentHistory_Section_Data(
    const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy,
    const std::shared_ptr<util::Spreadsheet>& table)
{
    std::vector<InstrumentHistoryOperationRecord> entries;
    if (!withHistory(proxy, "prepareInstrumentHistory_Section_Data", [&entries](const auto& operations) {
            entries = operations;
            return Edit::kRead;
        }))
        return false;
    CORE_LOG(ALWAYS, core::log::kLevelAny, "Hesk3Help::%s(%d) InstrumentHistory total record %d",
             "prepareInstrumentHistory_Section_Data", __LINE__, static_cast<int>(entries.size()));
    const std::int32_t instrumentType = g_InstrumentType;
    std::string row;
    for (const InstrumentHistoryOperationRecord& entry : entries)
        if (table && historyRow(entry, instrumentType, row))
            table->addRow({row});
    return true;
}

void print_serviceHistory_test(const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy)
{
    withHistory(proxy, "print_serviceHistory_test", [](const auto& operations) {
        qDebug() << "test......GeneralOperationList size " << operations.size();
        int position = 0;
        for (const InstrumentHistoryOperationRecord& e : operations) {
            qDebug() << "test......[" << ++position << "]";
            qDebug() << "test......m_operation_type " << e.m_operation_type;
            qDebug() << "test......m_operation_datetime" << e.m_operation_datetime.toString().c_str();
            qDebug() << "test......m_Instrument_SNR" << e.m_instrument_SNR.c_str();
            qDebug() << "test......m_OpticalUnit_SNR" << e.m_opticalUnit_SNR.c_str();
            qDebug() << "test......m_instrument_FW" << e.m_instrument_FW.c_str();
            qDebug() << "test......m_opticalUnit_FW" << e.m_opticalUnit_FW.c_str();
            qDebug() << "test......m_tervalin_version" << e.m_tervalin_version.c_str();
            qDebug() << "test......m_old_lampUsage" << e.m_old_lampUsage.c_str();
            qDebug() << "test......m_new_lampUsage" << e.m_new_lampUsage.c_str();
            qDebug() << "test......m_darkCurrent_adjust_value" << e.m_darkCurrent_adjust_value.c_str();
            qDebug() << "test......m_baseline_adjust_value" << e.m_baseline_adjust_value.c_str();
        }
        return Edit::kRead;
    });
}

} // namespace Hesk3Help
