// The production commands of the PC-software set: production mode (YM, YMQ),
// restart (YR), the identity fields of the EEPROM record (PF05, PF09, PF06,
// PF101, PF102, PF103, PF08), the first start (PF12), the optical unit's
// serial number (PF105) and the instrument history's initial entry
// (PFSHIE). Apart from YM and YMQ they are served only in production mode.
// A write stores only into a record it could read.

#include "PcKovaDirectDetail.h"
#include "core/datetime.h"
#include "core/log.h"
#include "core/thread.h"
#include "core/whole_number.h"
#include "device/component/DeviceResource.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "device/component/peripherals/EEPROMProxy.h"
#include "hesk3/Hesk3Help.h"
#include "methods/helper/MethodHelper.h"
#include "remoteservice/PcKovaDirect.h"
#include "setup/LampChange.h"
#include "setup/RunMode.h"
#include "setup/SystemInfo.h"
#include "util/TextConversions.h"
#include "util/WatertestMethodFiles.h"

#include <QDebug>

#include <algorithm>

namespace remoteservice {

using namespace pckovadirect_detail;

namespace {

using CellLease = device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession>;

} // namespace

// One identity field: its read and write ids, where a read answers from,
// the record's field (none: the instrument type) and how much a write keeps.
struct PcKovaDirect::IdentityField
{
    enum Source
    {
        eRecord,
        eInstrumentFirmware,
        eOpticalUnitFirmware,
        eWatertestTag,
    };
    std::int32_t readId;
    std::int32_t writeId;
    const char* code;
    const char* enumerator;
    const char* name; // in the failure texts
    std::string device::component::EepromData::*field;
    std::size_t limit;
    Source source;
};

namespace {

using IdentityField = PcKovaDirect::IdentityField;

const IdentityField kIdentityFields[] = {
    {util::eQDProduction_PF05_MainBoardId, util::eQDProduction_PF05_MainBoardId_Write, "PF05",
     "util::eQDProduction_PF05_MainBoardId", "mainboardID", &device::component::EepromData::mainBoardId, 16,
     IdentityField::eRecord},
    {util::eQDProduction_PF09_SNR, util::eQDProduction_PF09_SNR_Write, "PF09", "util::eQDProduction_PF09_SNR",
     "instrument snr", &device::component::EepromData::instrumentSNR, 10, IdentityField::eRecord},
    {util::eQDProduction_PF06_InstruVers, util::eQDProduction_PF06_InstruVers_Write, "PF06",
     "util::eQDProduction_PF06_InstruVers", "InstrumentVersion",
     &device::component::EepromData::instrumentVersion, 16, IdentityField::eInstrumentFirmware},
    {util::eQDProduction_PF101_OpUnitVers, util::eQDProduction_PF101_OpUnitVers_Write, "PF101",
     "util::eQDProduction_PF101_OpUnitVers", "opticalUnitVersion",
     &device::component::EepromData::opticalUnitVersion, 16, IdentityField::eOpticalUnitFirmware},
    {util::eQDProduction_PF102_SpectroVers, util::eQDProduction_PF102_SpectroVers_Write, "PF102",
     "util::eQDProduction_PF102_SpectroVers", "spectroVersion",
     &device::component::EepromData::spectroVersion, 16, IdentityField::eWatertestTag},
    {util::eQDProduction_PF103_CpuVers, util::eQDProduction_PF103_CpuVers_Write, "PF103",
     "util::eQDProduction_PF103_CpuVers", "cpuVersion", &device::component::EepromData::cpuVersion, 16,
     IdentityField::eRecord},
    {util::eQDProduction_PF08_InstruType, util::eQDProduction_PF08_InstruType_Write, "PF08",
     "util::eQDProduction_PF08_InstruType", "instrumentType", nullptr, 1, IdentityField::eRecord},
};

// The baseline text of the initial history entry: each value's leading
// number (0 for none or beyond 32 bits), joined by ",".
std::string baselineText(const std::vector<device::component::IOpticalUnit::SwaveValue>& values)
{
    std::string text;
    for (const auto& value : values)
        text += (text.empty() ? "" : ",") +
                std::to_string(core::leadingInteger(value._value, INT32_MIN, INT32_MAX));
    return text;
}

} // namespace

bool PcKovaDirect::production(const PcCommand& command, std::string& reply)
{
    const std::int32_t id = command.m_id;
    if (id == util::eQDProduction_YM) {
        Q_EMIT updateProductionState();
        core::thread::sleep(200);
        if (g_JobActivity != kIdle) {
            reply = "YM EL The instrument is not in idle state.";
            return true;
        }
        CORE_LOG(ALWAYS, core::log::kLevelAny, "!!!!!!!!!!!!!!!!!!!!!!!!!!!util::eQDProduction_YM");
        g_ApplicationMode = kModeProduction;
        // The station drives the cell from now on: a warm-up waiting for the
        // chamber check lets go of it first.
        setup::SystemInfo::instance()->awaitCellLeftToStation(kCellLeftWaitMs, "PcKovaDirect::production");
        reply = "YMOK";
        return true;
    }
    if (id == util::eQDProduction_YMQ) {
        if (g_ApplicationMode != kModeProduction) {
            reply = "YMQ EL The instrument is not in production mode.";
            return true;
        }
        CORE_LOG(ALWAYS, core::log::kLevelAny, "!!!!!!!!!!!!!!!!!!!!!!!!!!!util::eQDProduction_YMQ");
        g_ApplicationMode = kModeNormal;
        Q_EMIT updateProductionState();
        reply = "YMQOK";
        return true;
    }
    // Everything else only in production mode, and silently.
    if (g_ApplicationMode != kModeProduction)
        return false;
    switch (id) {
    case util::eQDProduction_YR:
        // The interpreter restarts once "YROK" has gone out.
        qDebug() << "!!!!!!!!!!!!!!!!!!!!!!!!!!!util::eQDProduction_YR ";
        reply = "YROK";
        return true;
    case util::eQDProduction_PF12_IsFirstStart:
        reply = armFirstStart(command);
        return true;
    case util::eQDProduction_PF105:
        reply = opticalUnitSerial();
        return true;
    case util::eQDProduction_PF_ServiceHistoryInitialEntry:
        reply = initialHistoryEntry() ? "PFSHIE A" : "PFSHIE Failed";
        return true;
    default:
        break;
    }
    const auto field =
        std::find_if(std::begin(kIdentityFields), std::end(kIdentityFields),
                     [id](const IdentityField& f) { return f.readId == id || f.writeId == id; });
    if (field == std::end(kIdentityFields))
        return false;
    reply = field->writeId == id ? writeIdentity(*field, command) : readIdentity(*field);
    return true;
}

std::string PcKovaDirect::readIdentity(const IdentityField& field)
{
    const std::string code = field.code;
    const std::string failed = code + " EL Failed to read " + field.name;
    std::string value;
    switch (field.source) {
    case IdentityField::eInstrumentFirmware:
        value = g_InstrumentFirmwareVersion.get();
        break;
    case IdentityField::eOpticalUnitFirmware:
        value = g_OpticalUnitFirmwareVersion.get();
        break;
    case IdentityField::eWatertestTag:
        value = toStdString(getWatertestMethodFiles());
        break;
    case IdentityField::eRecord: {
        device::component::EepromData data;
        const bool read = MethodHelper::getEepromData(resourceService(), data).isOK();
        value = field.field != nullptr ? data.*field.field
                                       : std::to_string(static_cast<std::uint32_t>(data.instrumentType));
        qDebug() << (field.field == &device::component::EepromData::instrumentSNR
                         ? "!!!!!!!!!!!!!!!!!snrStr is : "
                         : "!!!!!!!!!!!!!!!!!responseStr is : ")
                 << value.c_str();
        // An empty field is no failure.
        return read ? code + " A " + value : failed;
    }
    }
    qDebug() << "!!!!!!!!!!!!!!!!!responseStr is : " << value.c_str();
    return value.empty() ? failed : code + " A " + value;
}

std::string PcKovaDirect::writeIdentity(const IdentityField& field, const PcCommand& command)
{
    qDebug()
        << (std::string("!!!!!!!!!!!!!!!!!!!!!!!!!!") + field.enumerator + " newCmd.m_content is : ").c_str()
        << command.m_content.c_str();
    const std::string code = field.code;
    const std::string value = command.m_content.substr(0, field.limit);
    // The instrument type is the digit the text begins with; a text that
    // begins with none is refused, the EEPROM left alone.
    const std::optional<int> type = core::leadingDigit(value);
    if (field.field == nullptr && !type)
        return code + " EL Failed to write " + field.name;
    const auto resources = resourceService();
    device::component::EepromData data;
    if (MethodHelper::getEepromData(resources, data).isError())
        return code + " EL Failed to write " + field.name;
    if (field.field != nullptr)
        data.*field.field = value;
    else
        data.instrumentType = *type;
    if (MethodHelper::setEepromData(resources, data).isError())
        return code + " EL Failed to write " + field.name;
    if (field.field == &device::component::EepromData::instrumentSNR)
        g_InstrumentSerialNumber = value;
    return code + " A";
}

std::string PcKovaDirect::armFirstStart(const PcCommand& command)
{
    qDebug() << "!!!!!!!!!!!!!!!!!!!!!!!!!!util::eQDProduction_PF12_IsFirstStart newCmd.m_content is : "
             << command.m_content.c_str();
    const auto resources = resourceService();
    device::component::EepromData data;
    // An unread record is never written back, nor is anything else of the
    // EEPROM touched then.
    if (MethodHelper::getEepromData(resources, data).isError())
        return "PF12 EL Failed to write isFirstStart";
    data.firstStart = true;
    const bool stored = MethodHelper::setEepromData(resources, data).isOK();
    MethodHelper::resetInitialDateEepromData(resources);
    Hesk3Help::update_intial_history_entry_for_QD_Production(resources);
    return stored ? "PF12 A" : "PF12 EL Failed to write isFirstStart";
}

std::string PcKovaDirect::opticalUnitSerial()
{
    qDebug() << "!!!!!!!!!!!!!!!!!!!!!!!!!!!util::eQDProduction_PF105 ";
    const auto resources = resourceService();
    CellLease lease(resources.get(), "RES_MEASURECELL");
    const auto cell = lease.isActive() ? lease.proxy() : nullptr;
    if (!cell)
        return "PF105 EL Failed to read optical unit snr";
    std::string serial;
    cell->readPSN(serial);
    qDebug() << "!!!!!!!!!!!!!!!!!snrStr is : " << serial.c_str();
    return "PF105 A " + serial;
}

bool PcKovaDirect::initialHistoryEntry()
{
    const auto resources = resourceService();
    const bool vis = g_InstrumentType.type() == 1;
    std::string lampUsage, darkCurrents, baseline;
    {
        CellLease lease(resources.get(), "RES_MEASURECELL");
        const auto cell = lease.isActive() ? lease.proxy() : nullptr;
        if (!cell) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "PcKovaDirect::%s(%d) measurecellSession not active.",
                     "DataReceived", __LINE__);
        } else {
            device::component::IOpticalUnit::SlampStatus lamp;
            if (setup::LampChange::readCounters(resources, *cell, vis ? 1 : 2, lamp))
                lampUsage = std::to_string(std::min<std::uint64_t>(lamp._lastUsage, 2147483647u));
            if (vis) {
                bool ok = false;
                cell->getDarkCurrent(darkCurrents, ok);
                if (!ok) {
                    CORE_LOG(ALWAYS, core::log::kLevelAny, "PcKovaDirect::%s(%d) getDarkCurrent failed.",
                             "DataReceived", __LINE__);
                    darkCurrents.clear();
                }
            }
            std::vector<device::component::IOpticalUnit::SwaveValue> values;
            bool ok = false;
            cell->readRSBLRange(values, static_cast<std::uint16_t>(vis ? 3300 : 1900),
                                static_cast<std::uint16_t>(10000), ok);
            if (ok)
                baseline = baselineText(values);
            else
                CORE_LOG(ALWAYS, core::log::kLevelAny, "PcKovaDirect::%s(%d) get System Baseline failed.",
                         "DataReceived", __LINE__);
        }
    }
    InstrumentHistoryOperationRecord entry;
    entry.m_operation_type = eInstrumentHistoryOperationType_Initial;
    entry.m_operation_datetime = core::datetime();
    entry.m_instrument_FW = g_InstrumentFirmwareVersion.get();
    entry.m_opticalUnit_FW = g_OpticalUnitFirmwareVersion.get();
    entry.m_tervalin_version = toStdString(getWatertestMethodFiles());
    entry.m_instrument_SNR = g_InstrumentSerialNumber.get();
    entry.m_opticalUnit_SNR = g_OpticalUnitSerialNumber.get();
    entry.m_old_lampUsage = lampUsage;
    entry.m_new_lampUsage = lampUsage;
    entry.m_darkCurrent_adjust_value = darkCurrents;
    entry.m_baseline_adjust_value = baseline;
    Hesk3Help::empty_serviceHistory_for_production(resources);
    return Hesk3Help::write_serviceHistory_operation(resources, eInstrumentHistoryOperationType_Initial,
                                                     entry);
}

} // namespace remoteservice
