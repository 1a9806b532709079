// The final-inspection commands that pass one operation to the measuring
// cell: optical-unit identity, lamps, filter disc and grating, gain, lid,
// cell holder, dark currents, calibrations, single-mode parameters and the
// single-wavelength readings. Each leases the cell for its own length and
// acts only in final-inspection mode.

#include "remoteservice/PcFinialInspection.h"

#include "PcFinialInspectionDetail.h"
#include "core/log.h"
#include "core/whole_number.h"
#include "methods/steps/StepCell.h"
#include "remoteservice/FIFields.h"
#include "setup/InstrumentEdition.h"
#include "setup/LampChange.h"
#include "util/TextConversions.h"
#include "util/fieldtext.h"

#include <QDebug>

#include <algorithm>

namespace remoteservice {

using namespace pcfinialinspection_detail;

namespace {

using fifields::kNatural;
using fifields::kUnsigned;

using device::component::EInitialState;
using SlampStatus = device::component::IOpticalUnit::SlampStatus;

std::string bracketed(const std::string& text)
{
    return "<" + text + ">";
}

// The instrument edition of the optical unit (1 VIS, 2 UV, 0 unknown).
std::uint32_t edition()
{
    return g_InstrumentType.type();
}

// Field `index` of the command as a number in the range; nothing, logged,
// when it holds none: the command is refused and the cell hears nothing.
std::optional<std::int64_t> field(const FICommand& command, std::size_t index,
                                  fifields::Range range = fifields::kInteger)
{
    auto value = fifields::numberField(command.m_content, index, range);
    if (!value)
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "PcFinialInspection: field %zu of %s is no number in its range: refused", index + 1,
                 util::kFinalInspectionCommands[command.m_id].code);
    return value;
}

} // namespace

PcFinialInspection::Payloads PcFinialInspection::cellCommand(FICommand& command)
{
    using Handler = Payloads (*)(PcFinialInspection&, FICommand&);
    struct Row
    {
        std::int32_t id;
        Handler handler;
    };
    static const Row kRows[] = {
        {util::eFICommand_RDVC,
         [](PcFinialInspection& self, FICommand&) {
             std::string text;
             self.withCell([&](Cell& cell) {
                 bool ok = false;
                 device::component::IOpticalUnit::SdeviceInfo info;
                 cell.getDeviceCode(ok, info);
                 if (ok)
                     text = info._deviceCode + "," + info._field2 + "," + info._field3 + "," + info._field4 +
                            "," + info._field5 + "," + info._field6 + "," + info._field7 + "," +
                            info._field8 + "," + info._field9 + "," + info._field10 + "," + info._field11 +
                            "," + info._field12;
                 return true;
             });
             qDebug() << "!!!!!!!!!!!!!!!!getSettings is : " << text.c_str();
             return Payloads{bracketed(text)};
         }},
        {util::eFICommand_RPSN,
         [](PcFinialInspection& self, FICommand&) {
             std::string text;
             self.withCell([&](Cell& cell) { return cell.readPSN(text), true; });
             return Payloads{bracketed(text)};
         }},
        {util::eFICommand_WPSN,
         [](PcFinialInspection& self, FICommand& c) {
             return Payloads{flag(self.withCell([&](Cell& cell) {
                 bool ok = false;
                 cell.writePSN(c.m_content, ok);
                 return ok;
             }))};
         }},
        {util::eFICommand_ROEM,
         [](PcFinialInspection& self, FICommand&) {
             std::string text;
             self.withCell([&](Cell& cell) { return cell.readOEM(text), true; });
             return Payloads{bracketed(text)};
         }},
        {util::eFICommand_WOEM,
         [](PcFinialInspection& self, FICommand& c) {
             const std::string text = splitFirstField(c.m_content);
             return Payloads{flag(self.withCell([&](Cell& cell) {
                 bool ok = false;
                 cell.writeOEM(text, ok);
                 return ok;
             }))};
         }},
        {util::eFICommand_OITL,
         [](PcFinialInspection& self, FICommand& c) {
             const auto on = field(c, 0);
             return Payloads{flag(on && self.withCell([&](Cell& cell) {
                 bool ok = false;
                 if (edition() == 1)
                     cell.switchLamp(*on != 0, ok);
                 return ok;
             }))};
         }},
        {util::eFICommand_OIXL,
         [](PcFinialInspection& self, FICommand& c) {
             const auto on = field(c, 0);
             return Payloads{flag(on && self.withCell([&](Cell& cell) {
                 bool ok = false;
                 if (edition() == 2)
                     cell.switchXLamp(*on != 0, ok);
                 return ok;
             }))};
         }},
        {util::eFICommand_RTLS, [](PcFinialInspection& self, FICommand&) { return self.lampStatus(1); }},
        {util::eFICommand_RXLS, [](PcFinialInspection& self, FICommand&) { return self.lampStatus(2); }},
        {util::eFICommand_TCLS, [](PcFinialInspection& self, FICommand&) { return self.lampReset(1); }},
        {util::eFICommand_XCLS, [](PcFinialInspection& self, FICommand&) { return self.lampReset(2); }},
        {util::eFICommand_PFLW,
         [](PcFinialInspection& self, FICommand&) {
             return Payloads{
                 flag(self.withCell([](Cell& cell) { return initialised(cell.filterDiscPosition()); }))};
         }},
        {util::eFICommand_RFLW,
         [](PcFinialInspection& self, FICommand&) {
             std::int32_t position = 0;
             const bool ok = self.withCell([&](Cell& cell) {
                 bool read = false;
                 cell.getFilterPos(position, read);
                 return read;
             });
             return ok ? Payloads{bracketed(std::to_string(position))} : Payloads{};
         }},
        {util::eFICommand_PGRT,
         [](PcFinialInspection& self, FICommand&) {
             return Payloads{
                 flag(self.withCell([](Cell& cell) { return initialised(cell.gratingPosition()); }))};
         }},
        {util::eFICommand_RFLS,
         [](PcFinialInspection& self, FICommand&) {
             const bool ok = self.withCell([](Cell& cell) {
                 bool set = false;
                 cell.readRFLS(set);
                 return set;
             });
             return Payloads{ok ? "<1>" : "<0>"};
         }},
        {util::eFICommand_GMFL,
         [](PcFinialInspection& self, FICommand& c) {
             const auto steps = field(c, 0);
             return Payloads{flag(steps && self.withCell([&](Cell& cell) {
                 return succeeded(cell.rotateFilterMoto(static_cast<std::int32_t>(*steps)));
             }))};
         }},
        {util::eFICommand_GFLW,
         [](PcFinialInspection& self, FICommand& c) {
             const auto position = field(c, 0, kNatural);
             return Payloads{flag(position && self.withCell([&](Cell& cell) {
                 return succeeded(cell.switchFilterDisc(static_cast<std::uint32_t>(*position)));
             }))};
         }},
        {util::eFICommand_GTWL,
         [](PcFinialInspection& self, FICommand& c) {
             const auto wavelength = field(c, 0, kNatural);
             return Payloads{flag(wavelength && self.withCell([&](Cell& cell) {
                 return succeeded(cell.switchWavelength(static_cast<std::uint32_t>(*wavelength)));
             }))};
         }},
        {util::eFICommand_RDWL,
         [](PcFinialInspection& self, FICommand&) {
             std::int32_t wavelength = 0;
             const bool ok = self.withCell([&](Cell& cell) {
                 bool read = false;
                 cell.getCurrentWavelength(wavelength, read);
                 return read;
             });
             return ok ? Payloads{bracketed(std::to_string(static_cast<std::uint32_t>(wavelength)))}
                       : Payloads{};
         }},
        {util::eFICommand_RWLS,
         [](PcFinialInspection& self, FICommand&) {
             const bool ok = self.withCell([](Cell& cell) {
                 bool set = false;
                 cell.readRWLS(set);
                 return set;
             });
             return Payloads{ok ? "<1>" : "<0>"};
         }},
        {util::eFICommand_GMWL,
         [](PcFinialInspection& self, FICommand& c) {
             const auto steps = field(c, 0);
             return Payloads{flag(steps && self.withCell([&](Cell& cell) {
                 return succeeded(cell.rotateGratingMoto(static_cast<std::int32_t>(*steps)));
             }))};
         }},
        // "@SBCT" and "@GGAN" pass the low 8 bits of their integer on.
        {util::eFICommand_SBCT,
         [](PcFinialInspection& self, FICommand& c) {
             const auto value = field(c, 0);
             return Payloads{flag(value && self.withCell([&](Cell& cell) {
                 bool ok = false;
                 cell.sendSBCT(static_cast<std::uint8_t>(*value), ok);
                 return ok;
             }))};
         }},
        {util::eFICommand_RGAN,
         [](PcFinialInspection& self, FICommand&) {
             std::uint8_t gain = 0;
             const bool ok = self.withCell([&](Cell& cell) { return cell.getGain(gain); });
             return ok ? Payloads{bracketed(std::to_string(gain))} : Payloads{};
         }},
        {util::eFICommand_GGAN,
         [](PcFinialInspection& self, FICommand& c) {
             const auto gain = field(c, 0);
             return Payloads{flag(gain && self.withCell([&](Cell& cell) {
                 bool ok = false;
                 cell.setGain(static_cast<std::uint8_t>(*gain), ok);
                 return ok;
             }))};
         }},
        {util::eFICommand_RSLS,
         [](PcFinialInspection& self, FICommand&) {
             bool open = false;
             const bool read =
                 self.withCell([&](Cell& cell) { return open = method::lid::readOpen(cell), true; });
             if (!read)
                 return Payloads{flag(false)};
             return Payloads{open ? "<0>" : "<1>"};
         }},
        {util::eFICommand_RSCT,
         [](PcFinialInspection& self, FICommand&) {
             std::uint8_t holder = 0;
             const bool ok = self.withCell([&](Cell& cell) {
                 bool read = false;
                 cell.getCuvettePos(read, holder);
                 return read;
             });
             return ok ? Payloads{bracketed(std::to_string(holder))} : Payloads{};
         }},
        {util::eFICommand_RDKC,
         [](PcFinialInspection& self, FICommand&) {
             std::string text;
             bool listed = false;
             self.withCell([&](Cell& cell) {
                 bool ok = false;
                 cell.getDarkCurrent(text, ok);
                 // A reply refused (a value that is no number) lists nothing.
                 return listed = ok;
             });
             // Every part of the cell's text (each a number: the adapter
             // refuses a reply with one that is none), as the signed 32-bit
             // number it begins with (the cell writes tenths); one beyond
             // that lists nothing.
             std::string values;
             for (const std::string& part : listed ? splitFields(text) : std::vector<std::string>()) {
                 const auto value = core::leadingNumber(part, INT32_MIN, INT32_MAX);
                 if (!value) {
                     values.clear();
                     break;
                 }
                 values += (values.empty() ? "" : ",") + std::to_string(static_cast<std::uint32_t>(*value));
             }
             qDebug() << "!!!!!!!!!!!!!!!!!!!!!!!!!!!!getDarkCurrent darkcurrents is : " << values.c_str();
             return Payloads{bracketed(values)};
         }},
        {util::eFICommand_CDKC,
         [](PcFinialInspection& self, FICommand&) {
             return Payloads{flag(self.withCell([](Cell& cell) {
                 Cell::SdarkcurCalib result;
                 return awaitValue(cell.darkcurCalib(), result) && result._ok;
             }))};
         }},
        {util::eFICommand_CAWL,
         [](PcFinialInspection& self, FICommand&) {
             return Payloads{
                 flag(self.withCell([](Cell& cell) { return initialised(cell.wavelengthCalib()); }))};
         }},
        {util::eFICommand_SSPA,
         [](PcFinialInspection& self, FICommand& c) {
             const auto first = field(c, 0, kNatural);
             const auto second = first ? field(c, 1, kNatural) : std::nullopt;
             return Payloads{flag(second && self.withCell([&](Cell& cell) {
                 return succeeded(cell.singleModeParamSet(static_cast<std::uint32_t>(*first),
                                                          static_cast<std::uint32_t>(*second)));
             }))};
         }},
        {util::eFICommand_SSEP,
         [](PcFinialInspection& self, FICommand& c) {
             const auto value = field(c, 0, kNatural);
             const auto second = value ? field(c, 1, kUnsigned) : std::nullopt;
             // The cell takes the low 8 bits of the second value as a switch.
             return Payloads{flag(second && self.withCell([&](Cell& cell) {
                 return succeeded(cell.singleModeEnergyScanParamSet(static_cast<std::uint32_t>(*value),
                                                                    static_cast<std::uint8_t>(*second) != 0));
             }))};
         }},
    };
    const auto row =
        std::find_if(std::begin(kRows), std::end(kRows), [&](const Row& r) { return r.id == command.m_id; });
    return row == std::end(kRows) ? Payloads{} : row->handler(*this, command);
}

PcFinialInspection::Payloads PcFinialInspection::lampStatus(int lamp)
{
    SlampStatus status;
    const bool ok = withCell([&](Cell& cell) {
        if (edition() != static_cast<std::uint32_t>(lamp))
            return false;
        return setup::LampChange::readCounters(resourceService(), cell, static_cast<std::uint8_t>(lamp),
                                               status);
    });
    if (!ok)
        return {};
    qDebug() << "!!!!!!!!!!!!!!!!onoffstatus is : " << status._onoffStatus;
    qDebug() << "!!!!!!!!!!!!!!!!totalUsage is : " << static_cast<qulonglong>(status._totalUsage);
    qDebug() << "!!!!!!!!!!!!!!!!lastUsage is : " << static_cast<qulonglong>(status._lastUsage);
    return {"<" + std::to_string(status._onoffStatus) + "," + std::to_string(status._totalUsage) + "," +
            std::to_string(status._lastUsage) + ">"};
}

PcFinialInspection::Payloads PcFinialInspection::lampReset(int lamp)
{
    // The wrong edition's lamp is refused without a cell exchange.
    if (!inFinalInspectionMode() || edition() != static_cast<std::uint32_t>(lamp))
        return {flag(false)};
    const setup::LampChange::Result change = setup::LampChange::change(
        resourceService(), static_cast<std::uint8_t>(lamp), -1, setup::LampChange::Usage::NoRecord);
    if (!change.kept.empty())
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "PcFinialInspection: an earlier lamp change settled first; the blanks of %zu method(s) kept",
                 change.kept.size());
    return {flag(change.done())};
}

// The single-wavelength readings answer a failed one with the requested
// wavelength and empty values; one whose wavelength is no number with an
// empty wavelength too.
PcFinialInspection::Payloads PcFinialInspection::singleBlank(FICommand& command)
{
    const auto wavelength = field(command, 0, kNatural);
    if (!wavelength)
        return {"<,>"};
    SwaveBlank out;
    out._wavelength = static_cast<std::uint32_t>(*wavelength);
    scanBaselineSingleWL(out._wavelength, out);
    qDebug() << "!!!!!!!!!!!!!!!!_blank is : " << out._referBlank.c_str();
    return {"<" + std::to_string(out._wavelength) + "," + out._referBlank + ">"};
}

PcFinialInspection::Payloads PcFinialInspection::singleSample(FICommand& command)
{
    qDebug() << "!!!!!!!!!!!!!!!!!newCmd.m_content is : " << command.m_content.c_str();
    const auto wavelength = field(command, 0, kNatural);
    if (!wavelength)
        return {"<,>"};
    SwaveBlank blank;
    blank._wavelength = static_cast<std::uint32_t>(*wavelength);
    // The blank value is the second field, a number as the cell writes one.
    const std::vector<std::string> parts = splitFields(command.m_content);
    SwaveValue out;
    if (parts.size() >= 2 && util::isFiniteNumber(parts[1])) {
        blank._referBlank = parts[1];
        scanSampleSingleWL(blank, out);
    } else {
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "PcFinialInspection: the blank value of @SSSP is no number: refused");
    }
    return {"<" + std::to_string(blank._wavelength) + "," + out._value + ">"};
}

PcFinialInspection::Payloads PcFinialInspection::singleEnergy(FICommand& command)
{
    const auto wavelength = field(command, 0, kNatural);
    if (!wavelength)
        return {"<,,>"};
    SwaveEnergy out;
    out._wavelength = static_cast<std::uint32_t>(*wavelength);
    scanEnergySingleWL(out._wavelength, out);
    const std::string payload =
        "<" + std::to_string(out._wavelength) + "," + out._sampleEnergy + "," + out._referEnergy + ">";
    qDebug() << "!!!!!!!!!!!!!!!!payload is : " << payload.c_str();
    return {payload};
}

bool PcFinialInspection::scanBaselineSingleWL(std::uint32_t wavelength, SwaveBlank& out)
{
    return withCell([&](Cell& cell) {
        Cell::SscanBaselineSingleWL result;
        if (!awaitValue(cell.scanBaselineSingleWL(wavelength), result))
            return false;
        qDebug() << "!!!!!!!!!!!!!!!!scanBaselineSingleWLFuture read";
        out = result._blank;
        return true;
    });
}

bool PcFinialInspection::scanSampleSingleWL(const SwaveBlank& blank, SwaveValue& out)
{
    return withCell([&](Cell& cell) {
        Cell::SscanSampleSingleWL result;
        if (!awaitValue(cell.scanSampleSingleWL(blank), result))
            return false;
        qDebug() << "!!!!!!!!!!!!!!!!_newValue is : " << result._newValue.c_str();
        out._wavelength = result._wavelength;
        out._value = result._newValue;
        return true;
    });
}

bool PcFinialInspection::scanEnergySingleWL(std::uint32_t wavelength, SwaveEnergy& out)
{
    return withCell([&](Cell& cell) {
        Cell::SscanEnergySingleWL result;
        if (!awaitValue(cell.scanEnergySingleWL(wavelength), result) || result._err.isError())
            return false;
        qDebug() << "!!!!!!!!!!!!!!!!_sampleEnergy is : " << result._energy._sampleEnergy.c_str();
        qDebug() << "!!!!!!!!!!!!!!!!_referEnergy is : " << result._energy._referEnergy.c_str();
        out = result._energy;
        return true;
    });
}

} // namespace remoteservice
