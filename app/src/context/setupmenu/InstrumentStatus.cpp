#include "context/setupmenu/InstrumentStatus.h"

#include "context/shared/ContextHelper.h"
#include "context/setupmenu/SetupSettingsContext.h"
#include "core/log.h"
#include "device/component/DeviceResource.h"
#include "device/component/cell/MeasureCellProxy.h"
#include "importexport/component/ImportExportProxy.h"
#include "methods/steps/MF_Adjustment.h"
#include "methods/steps/MF_FilterInitialization.h"
#include "methods/steps/MF_GratingInitialization.h"
#include "methods/steps/MF_LightSourceInitialization.h"
#include "methods/steps/MF_WavelengthCalibration.h"
#include "methods/helper/MethodHelper.h"
#include "resource/MethodSessions.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"
#include "util/Spreadsheet.h"

#include <QStringList>

#include <limits>
#include <optional>

namespace context {

namespace instrumentstatus_detail {

// The record of the first step of that type in the stored method; none when
// the method cannot be read or holds no such step.
template <typename Step>
std::optional<typename Step::RecordType> stepRecord(const InstrumentStatus::Resources& resources,
                                                    const char* methodName, const char* operation)
{
    std::optional<typename Step::RecordType> record;
    if (!resources)
        return record;
    resource::MethodReadSession session(methodName);
    resources->requestSession(session);
    if (!session.isActive()) {
        CORE_LOG(HESK3, core::log::kLevelAny, "SetupSettingsContext::%s(%d) MethodEditSession is not active.",
                 operation, __LINE__);
        return record;
    }
    std::shared_ptr<method::MFNode> step;
    MethodHelper::findMFByType(session.getMethod(), Step::kTypeId, step);
    if (const auto typed = std::dynamic_pointer_cast<Step>(step))
        record = typed->getRecord();
    resources->releaseSession(session);
    return record;
}

std::string stateText(EInitializationState state, bool lowKnown)
{
    if (state == eFinished)
        return "Passed";
    if (lowKnown && state == eLow)
        return "Low";
    return "Failed";
}

template <typename Step, typename Field>
std::string initialization(const InstrumentStatus::Resources& resources, const char* methodName,
                           const char* operation, Field field, bool lowKnown = false)
{
    const auto record = stepRecord<Step>(resources, methodName, operation);
    return record ? stateText((*record).*field, lowKnown) : InstrumentStatus::kUnread;
}

bool adjustment(const InstrumentStatus::Resources& resources, const GeneralSettingsRecord& settings,
                const char* methodName, const char* operation, std::string& date, std::string& results)
{
    const auto record = stepRecord<method::MF_Adjustment>(resources, methodName, operation);
    if (!record) {
        date = results = InstrumentStatus::kUnread;
        return false;
    }
    date = ContextHelper::formatDateTimeText(QString::fromStdString(record->m_measurementDoneTime), settings)
               .toStdString();
    results = record->m_str_results;
    return true;
}

std::string text(const QString& value)
{
    return value.toStdString();
}

// A text value as shown: "--" when it has not been read (empty or blanks).
std::string shown(const std::string& value)
{
    return value.find_first_not_of(' ') == std::string::npos ? InstrumentStatus::kUnread : value;
}

// A reading the cell did not give keeps this value.
constexpr int kUnreadNumber = std::numeric_limits<int>::min();

std::string number(int value)
{
    return value == kUnreadNumber ? InstrumentStatus::kUnread : std::to_string(value);
}

// The live readings, through the settings screen's read-outs on one lease.
struct CellReadings
{
    QString lid;
    QString holder;
    int filter = kUnreadNumber;
    QString wavelength = QString::fromLatin1(InstrumentStatus::kUnread);
    int sampleEnergy = kUnreadNumber;
    int referenceEnergy = kUnreadNumber;
    std::string gain = InstrumentStatus::kUnread;
};

CellReadings readCell(const InstrumentStatus::Resources& resources)
{
    CellReadings readings;
    device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession> lease(resources.get(),
                                                                                   "RES_MEASURECELL");
    if (!lease.isActive())
        CORE_LOG(HESK3, core::log::kLevelAny, "SetupSettingsContext::%s(%d) request resource failed!",
                 "getSystemInfoData", __LINE__);
    const auto& cell = lease.session();
    SetupSettingsContext::getLidStatusText(cell, readings.lid);
    SetupSettingsContext::getSampleHolderPosition(cell, readings.holder);
    SetupSettingsContext::getFilterPos(cell, readings.filter);
    SetupSettingsContext::getCurrentWavelength(cell, readings.wavelength);
    SetupSettingsContext::getCurrentEnergy(cell, readings.sampleEnergy, readings.referenceEnergy);
    if (readings.sampleEnergy == kUnreadNumber || readings.referenceEnergy == kUnreadNumber)
        readings.sampleEnergy = readings.referenceEnergy = kUnreadNumber;
    std::uint8_t gain = 0;
    if (SetupSettingsContext::getCurrentGain(cell, gain))
        readings.gain = std::to_string(gain);
    return readings;
}

} // namespace instrumentstatus_detail

using namespace instrumentstatus_detail;

std::string InstrumentStatus::getFilterInitialization(const Resources& resources)
{
    return initialization<method::MF_FilterInitialization>(resources, "X01", "getFilterInitialization",
                                                           &MFFilterInitializationRecord::m_filterInitialState);
}

std::string InstrumentStatus::getGratingInitialization(const Resources& resources)
{
    return initialization<method::MF_GratingInitialization>(resources, "X02", "getGratingInitialization",
                                                            &MFGratingInitializationRecord::m_gratingInitialState);
}

std::string InstrumentStatus::getWavelengthCalibration(const Resources& resources)
{
    return initialization<method::MF_WavelengthCalibration>(
        resources, "X03", "getWavelengthCalibration", &MFWavelengthCalibrationRecord::m_wavelengthCalibrationState);
}

std::string InstrumentStatus::getLightSourceInitialization(const Resources& resources)
{
    return initialization<method::MF_LightSourceInitialization>(
        resources, "X04", "getLightSourceInitialization", &MFLightSourceInitializationRecord::m_lightSourceInitialState,
        true);
}

bool InstrumentStatus::getDarkCurrentAdjustment(const Resources& resources, const GeneralSettingsRecord& settings,
                                                std::string& date, std::string& results)
{
    return adjustment(resources, settings, "Z01", "getDarkCurrentAdjustment", date, results);
}

bool InstrumentStatus::getBaselineAdjustment(const Resources& resources, const GeneralSettingsRecord& settings,
                                             std::string& date, std::string& results)
{
    return adjustment(resources, settings, "Y01", "getBaselineAdjustment", date, results);
}

void InstrumentStatus::getSystemInfoData(util::Spreadsheet& table, const Resources& resources,
                                         const ScreenValues& screen)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    const std::uint32_t edition = g_InstrumentType.type();
    const bool uv = edition == 2;
    const bool vis = edition == 1;

    const std::string filter = getFilterInitialization(resources);
    const std::string grating = getGratingInitialization(resources);
    const std::string calibration = getWavelengthCalibration(resources);
    const std::string lightSource = getLightSourceInitialization(resources);

    core::datetime lastService;
    if (!setup::SystemInfo::instance()->getLastServiceDate(lastService))
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupSettingsContext::%s(%d)read last service date time error.",
                 "getSystemInfoData", __LINE__);
    const std::string lastServiceText =
        text(ContextHelper::formatDateTimeText(QString::fromStdString(lastService.toString()), screen.settings));

    std::string darkDate;
    std::string darkResults;
    if (vis)
        getDarkCurrentAdjustment(resources, screen.settings, darkDate, darkResults);
    std::string baselineDate;
    std::string baselineResults;
    const bool baselineRead = getBaselineAdjustment(resources, screen.settings, baselineDate, baselineResults);

    const CellReadings cell = readCell(resources);

    table.addRow({text(tr.getCommonInstrumentTypeStr()), uv ? "KovaUV" : "KovaVIS"});
    table.addRow({text(tr.getSNRInstrumentStr()), shown(g_InstrumentSerialNumber.get())});
    table.addRow({text(tr.getFWInstrumentStr()), shown(g_InstrumentFirmwareVersion.get())});
    table.addRow({text(tr.getOSVersionStr()), "2.0"});
    table.addRow({text(tr.getSNROpticalUnitStr()), shown(g_OpticalUnitSerialNumber.get())});
    table.addRow({text(tr.getFWOpticalUnitStr()), shown(g_OpticalUnitFirmwareVersion.get())});
    if (uv)
        table.addRow({text(tr.getLampUsageFlashesStr()), shown(screen.lampFlashesValue)});
    else
        table.addRow({text(tr.getLampUsageHoursStr()), shown(screen.lampHoursValue)});
    table.addRow({text(tr.getFilterInitialText()), filter});
    table.addRow({text(tr.getGratingInitialText()), grating});
    table.addRow({text(tr.getWavelengthCaliText()), calibration});
    table.addRow({text(tr.getLightSourceInitialText()), lightSource});
    table.addRow({text(tr.get1149LidStatusStr()), text(cell.lid)});
    table.addRow({text(tr.get1150BarcodeStr()), text(SetupSettingsContext::getInnerBarcodeReaderText())});
    table.addRow({text(tr.get1151SampleHolderPositionStr()), text(cell.holder)});
    table.addRow({text(tr.get1152FilterPositionStr()), number(cell.filter)});
    table.addRow({text(tr.get1153CurrentWavelengthStr()), text(cell.wavelength)});
    table.addRow({text(tr.get1154CurrentSampleEnergyStr()), number(cell.sampleEnergy)});
    table.addRow({text(tr.get1155CurrentReferenceEnergyStr()), number(cell.referenceEnergy)});
    table.addRow({text(tr.get1156CurrentGainStr()), cell.gain});
    table.addRow({text(tr.getLastServiceStr()), lastServiceText});
    if (vis) {
        table.addRow({text(tr.getAdjustDarkcurrentTitleStr()), darkDate});
        for (const QString& item : QString::fromStdString(darkResults).split(QLatin1Char(',')))
            table.addRow({std::string(), item.toStdString()});
    }
    table.addRow({text(tr.get1148BaselineAdjustmentStr()), baselineDate});
    if (baselineRead) {
        QStringList entries = QString::fromStdString(baselineResults).split(QLatin1Char(';'));
        // The text ends with ";": the last part is no entry.
        entries.removeLast();
        for (const QString& entry : entries) {
            const int comma = entry.indexOf(QLatin1Char(','));
            // An entry without "," fills the label cell.
            table.addRow({(comma < 0 ? entry : entry.left(comma)).toStdString(),
                          comma < 0 ? std::string() : entry.mid(comma + 1).toStdString()});
        }
    }
}

bool InstrumentStatus::exportSystemInfoToUsb(
    const Resources& resources, const std::shared_ptr<importexport::component::ImportExportProxy>& exporter,
    const ScreenValues& screen, importexport::StickOutcome* outcome)
{
    auto table = std::make_shared<util::Spreadsheet>(std::string(), "\t");
    getSystemInfoData(*table, resources, screen);
    bool ok = false;
    if (exporter)
        exporter->exportSettings(table, ok, outcome);
    if (!ok)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "%s(%d): Export log file to USB flash drive Failed.",
                 "exportSystemInfoToUsb", __LINE__);
    return ok;
}

} // namespace context
