// The final-inspection command set: frames, the dispatcher with its command
// table, the parameter readers, and the mode, identity, clock and system
// commands.

#include "remoteservice/PcFinialInspection.h"

#include "PcFinialInspectionDetail.h"
#include "PcKovaDirectDetail.h"
#include "context/shared/ContextHelper.h"
#include "core/datetime.h"
#include "core/log.h"
#include "core/util/Process.h"
#include "core/whole_number.h"
#include "device/component/DeviceVDDProxyProvider.h"
#include "device/component/peripherals/EEPROMProxy.h"
#include "hmi/ContextManager.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "methods/helper/MethodHelper.h"
#include "remoteservice/FIFields.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "util/TextConversions.h"
#include "util/crc16.h"

#include <QDebug>

#include <algorithm>
#include <iterator>

namespace remoteservice {

using namespace pcfinialinspection_detail;

// A handler, and whether it acts outside final-inspection mode; a command
// that does not is answered "<-1>" there.
struct PcFinialInspection::Command
{
    std::int32_t id;
    Payloads (PcFinialInspection::*handler)(FICommand&);
    bool anyMode;
};

namespace {

using Inspection = PcFinialInspection;
// The commands the dispatcher serves itself; every other id is a cell
// command (PcFinialInspectionCell.cpp). "@SBLK" and "@SSPL" come through
// handleScanCommand.
constexpr const char* kLogPrefix = "PcFinialInspection::DataReceived";

std::string textOf(const std::string& text, std::size_t limit)
{
    return text.substr(0, limit);
}

} // namespace

PcFinialInspection::PcFinialInspection(device::component::UsbgadgetVDDProxyProvider* provider)
    : m_proxyProvider(provider)
{
}

PcFinialInspection::~PcFinialInspection() = default;

std::shared_ptr<resource::component::ResourceServiceProxy> PcFinialInspection::resourceService() const
{
    if (m_pContextManager != nullptr)
        if (const auto* project = m_pContextManager->getProxyProvider())
            if (auto resources = project->getResourceServiceProxy())
                return resources;
    return m_proxyProvider != nullptr ? m_proxyProvider->getResourceServiceProxy() : nullptr;
}

std::string PcFinialInspection::buildFrame(const char* code, std::uint16_t count, std::uint16_t number,
                                           const std::string& payload)
{
    const auto length = static_cast<std::uint32_t>(payload.size());
    std::string frame(code, 5);
    auto put = [&frame](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            frame.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    put(count, 2);
    put(number, 2);
    put(length, 4);
    frame += payload;
    const std::uint32_t crc = util::crc16Modbus(reinterpret_cast<const std::uint8_t*>(frame.data()),
                                                static_cast<std::int32_t>(frame.size()));
    put(crc, 2);
    frame.push_back('\n');
    return frame;
}

void PcFinialInspection::DataReceived(const FICommand& received, std::string& reply)
{
    static constexpr Command kCommands[] = {
        {util::eFICommand_GTFA, &Inspection::enterProduction, true},
        {util::eFICommand_RTUS, &Inspection::leaveProduction, true},
        {util::eFICommand_RSNR, &Inspection::readSerialNumber, true},
        {util::eFICommand_WSNR, &Inspection::writeSerialNumber, false},
        {util::eFICommand_STIM, &Inspection::setInitialClock, true},
        {util::eFICommand_RUDF, &Inspection::usbTestFile, true},
        {util::eFICommand_REPR, &Inspection::readEeprom, true},
        {util::eFICommand_WEPR, &Inspection::writeEeprom, false},
        {util::eFICommand_RSEE, &Inspection::resetEeprom, false},
        {util::eFICommand_RBOT, &Inspection::reboot, false},
        {util::eFICommand_RBCD, &Inspection::readBarcode, true},
        {util::eFICommand_MBLK, &Inspection::measureBlankList, true},
        {util::eFICommand_MSPL, &Inspection::measureSampleList, true},
        {util::eFICommand_MENG, &Inspection::measureEnergyList, true},
        {util::eFICommand_SSBK, &Inspection::singleBlank, true},
        {util::eFICommand_SSSP, &Inspection::singleSample, true},
        {util::eFICommand_SSEN, &Inspection::singleEnergy, true},
    };
    reply.clear();
    const std::int32_t id = received.m_id;
    if (id < 0 || id >= static_cast<std::int32_t>(std::size(util::kFinalInspectionCommands)) ||
        id == util::eFICommand_SBLK || id == util::eFICommand_SSPL)
        return;
    FICommand command = received;
    Payloads payloads;
    const auto row = std::find_if(std::begin(kCommands), std::end(kCommands),
                                  [id](const Command& c) { return c.id == id; });
    if (row == std::end(kCommands))
        payloads = cellCommand(command);
    else if (!row->anyMode && !inFinalInspectionMode())
        payloads = {flag(false)};
    else
        payloads = (this->*row->handler)(command);
    // Lists are bounded (kMaxListEntries), so the count always fits.
    const auto count = static_cast<std::uint16_t>(payloads.size());
    std::uint16_t number = 0;
    for (const std::string& payload : payloads)
        reply += buildFrame(util::kFinalInspectionCommands[id].code, count, ++number, payload);
}

void PcFinialInspection::handleScanCommand(device::component::UsbgadgetProxy& port, const FICommand& command)
{
    const FICommand copy = command;
    if (copy.m_id == util::eFICommand_SBLK)
        runScanBlank(port, copy);
    else if (copy.m_id == util::eFICommand_SSPL)
        runScanSample(port, copy);
}

bool PcFinialInspection::leaveProductionMode()
{
    g_ApplicationMode = 0;
    return true;
}

bool PcFinialInspection::checkUsbTestFile() const
{
    if (!inFinalInspectionMode())
        return false;
    // Only what stands on the stick itself, never where a link leads.
    setup::SystemInfo* info = setup::SystemInfo::instance();
    return info->stickHolds(info->getUsbTestFilePath());
}

PcFinialInspection::Payloads PcFinialInspection::enterProduction(FICommand& /*command*/)
{
    qDebug() << "1!!!!!!!!!!!!!!!!!!!!!!!!!!!case util::eFICommand_enterProduction://FI command starts ";
    g_ApplicationMode = kModeFinalInspection;
    // The station drives the cell from now on: a warm-up waiting for the
    // chamber check lets go of it first.
    setup::SystemInfo::instance()->awaitCellLeftToStation(pckovadirect_detail::kCellLeftWaitMs, kLogPrefix);
    // The final-inspection flag goes only into a record that could be read.
    const auto resources = resourceService();
    device::component::EepromData data;
    if (MethodHelper::getEepromData(resources, data).isOK()) {
        data.firstStart = true;
        if (MethodHelper::setEepromData(resources, data).isError())
            CORE_LOG(ALWAYS, core::log::kLevelAny, "%s set final inspection flag failed\n", kLogPrefix);
    } else {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "%s read eeprom data error\n", kLogPrefix);
    }
    return {flag(true)};
}

PcFinialInspection::Payloads PcFinialInspection::leaveProduction(FICommand& /*command*/)
{
    return {flag(leaveProductionMode())};
}

PcFinialInspection::Payloads PcFinialInspection::readSerialNumber(FICommand& /*command*/)
{
    device::component::EepromData data;
    if (MethodHelper::getEepromData(resourceService(), data).isError())
        return {flag(false)};
    qDebug() << "!!!!!!!!!!!!!!!!!snrStr is : " << data.instrumentSNR.c_str();
    return {"<" + data.instrumentSNR + ">"};
}

PcFinialInspection::Payloads PcFinialInspection::writeSerialNumber(FICommand& command)
{
    qDebug() << "!!!!!!!!!!!!!!!!!newCmd.m_content is : " << command.m_content.c_str();
    const auto resources = resourceService();
    device::component::EepromData data;
    if (MethodHelper::getEepromData(resources, data).isError())
        return {flag(false)};
    // The EEPROM keeps ten characters of it.
    data.instrumentSNR = textOf(command.m_content, 10);
    return {flag(MethodHelper::setEepromData(resources, data).isOK())};
}

PcFinialInspection::Payloads PcFinialInspection::setInitialClock(FICommand& command)
{
    qDebug() << "!!!!!!!!!!!!!!!!!newCmd.m_content is : " << command.m_content.c_str();
    if (!inFinalInspectionMode())
        return {};
    const std::vector<std::string> parts = splitFields(command.m_content);
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    // Checked as the PC software's date and time commands check theirs.
    if (parts.size() < 6 ||
        !pckovadirect_detail::parseDate(parts[0] + " " + parts[1] + " " + parts[2], day, month, year) ||
        !pckovadirect_detail::parseTime(parts[3] + " " + parts[4] + " " + parts[5], hour, minute, second))
        return {flag(false)};
    pckovadirect_detail::SettingsLease<resource::GeneralSettingsRecord_EditSession> settings(
        resourceService(), "GeneralSettings");
    if (!settings.isActive())
        return {std::string()};
    const core::datetime value(year, month, day, hour, minute, second);
    if (!ContextHelper::setHardwareClock(value))
        return {flag(false)};
    settings.record().m_datetime = value;
    return {flag(settings.commit())};
}

PcFinialInspection::Payloads PcFinialInspection::usbTestFile(FICommand& /*command*/)
{
    return {flag(checkUsbTestFile())};
}

PcFinialInspection::Payloads PcFinialInspection::readEeprom(FICommand& /*command*/)
{
    device::component::EepromData data;
    if (MethodHelper::getEepromData(resourceService(), data).isError()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "%s read eeprom data error\n", kLogPrefix);
        return {flag(false)};
    }
    CORE_LOG(ALWAYS, core::log::kLevelAny, "%s read eeprom data successful\n", kLogPrefix);
    // The record has four version texts; the fifth position stays empty.
    return {"<" + data.mainBoardId + "," + data.instrumentSNR + "," + data.instrumentVersion + "," +
            data.opticalUnitVersion + "," + data.spectroVersion + "," + data.cpuVersion + ",," +
            std::to_string(static_cast<std::uint32_t>(data.instrumentType)) + "," +
            std::to_string(data.firstStart ? 1u : 0u) + "," + std::to_string(data.auxValue) + ">"};
}

PcFinialInspection::Payloads PcFinialInspection::writeEeprom(FICommand& command)
{
    // By position: an empty part is an empty text. The instrument type is
    // one digit, the flag 0 or 1, the last number at most four digits; a
    // part that holds no such number refuses the record before the EEPROM
    // is touched.
    const std::vector<std::string> parts = splitFields(command.m_content);
    std::optional<std::int64_t> type, first, last;
    if (parts.size() >= 10) {
        type = core::leadingDigit(parts[7]);
        first = fifields::leadingField(parts[8], {0, 1});
        last = fifields::leadingField(parts[9].substr(0, 4), fifields::kNatural);
    }
    const auto resources = resourceService();
    device::component::EepromData data;
    if (!type || !first || !last || MethodHelper::getEepromData(resources, data).isError()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "%s set eeprom data error\n", kLogPrefix);
        return {flag(false)};
    }
    data.mainBoardId = textOf(parts[0], 16);
    data.instrumentSNR = textOf(parts[1], 10);
    data.instrumentVersion = textOf(parts[2], 16);
    data.opticalUnitVersion = textOf(parts[3], 16);
    data.spectroVersion = textOf(parts[4], 16);
    data.cpuVersion = textOf(parts[5], 16);
    data.instrumentType = static_cast<std::int32_t>(*type);
    data.firstStart = *first != 0;
    data.auxValue = static_cast<std::uint32_t>(*last);
    const bool ok = MethodHelper::setEepromData(resources, data).isOK();
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             ok ? "%s set eeprom data successful\n" : "%s set eeprom data error\n", kLogPrefix);
    return {flag(ok)};
}

PcFinialInspection::Payloads PcFinialInspection::resetEeprom(FICommand& /*command*/)
{
    const bool ok = MethodHelper::resetEepromData(resourceService()).isOK();
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             ok ? "%s reset eeprom data successful\n" : "%s reset eeprom data error\n", kLogPrefix);
    return {flag(ok)};
}

PcFinialInspection::Payloads PcFinialInspection::reboot(FICommand& /*command*/)
{
    // Outside the target build the command is withheld and logged.
    std::string output;
    const bool ok = core::util::Process::execute("reboot", " ", output) == 0;
    CORE_LOG(ALWAYS, core::log::kLevelAny, ok ? "%s reboot successful\n" : "%s reboot failed\n", kLogPrefix);
    return {flag(ok)};
}

} // namespace remoteservice
