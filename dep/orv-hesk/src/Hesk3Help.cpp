#include "hesk3/Hesk3Help.h"

#include "core/log.h"
#include "device/component/DeviceResource.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/SystemInfo.h"
#include "util/NonTranslationStr.h"
#include "util/Spreadsheet.h"
#include "util/WatertestMethodFiles.h"

#include <QDebug>

#include <algorithm>
#include <limits>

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
            return held.m_operation_datetime.seconds() == entry.m_operation_datetime.seconds() &&
                   held.m_instrument_FW == entry.m_instrument_FW &&
                   held.m_opticalUnit_FW == entry.m_opticalUnit_FW &&
                   held.m_tervalin_version == entry.m_tervalin_version;
        };
        if (std::any_of(operations.begin(), operations.end(), same))
            return Edit::kRead;
        append(operations, entry);
        return Edit::kChanged;
    });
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
