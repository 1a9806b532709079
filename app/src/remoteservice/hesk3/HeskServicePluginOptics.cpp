// The remote service's optical-state and adjustment properties: live reads
// from the measuring cell, the built-in barcode reader and the states the
// initialisation and adjustment methods stored.

#include "core/decfloat.h"
#include "core/log.h"
#include "core/whole_number.h"
#include "device/component/peripherals/USBObserverPluginTfw.h"
#include "methods/MFStepHandle.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/MF_Adjustment.h"
#include "methods/steps/MF_FilterInitialization.h"
#include "methods/steps/MF_GratingInitialization.h"
#include "methods/steps/MF_LightSourceInitialization.h"
#include "methods/steps/MF_WavelengthCalibration.h"
#include "methods/steps/StepCell.h"
#include "remoteservice/hesk3/HeskServicePlugin.h"
#include "resource/MethodSessions.h"
#include "resource/component/ResourceServiceProxy.h"
#include "util/TextConversions.h"

namespace hesk3::component {

namespace {

// The texts of the cuvette holder codes 1 to 8.
constexpr const char* kHolders[] = {"10 mm",
                                    "\xC3\x98"
                                    "16 mm",
                                    "13 mm",
                                    "20 mm",
                                    "30 mm",
                                    "40 mm",
                                    "1 inch",
                                    "50 mm"};

void cellReadFailed(const char* caller, int line)
{
    CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "HeskServicePlugin::%s(%d) getFilterDisc() failed", caller,
                   line);
}

// Reads the record of the first step of the class in the stored method
// (through a copy of the step); false when the method cannot be leased or
// holds no such step.
template <typename Step, typename Read>
bool readStoredStep(const std::shared_ptr<resource::component::ResourceServiceProxy>& resources,
                    const char* methodName, const char* caller, Read read)
{
    resource::MethodEditSession session(methodName);
    if (resources)
        resources->requestSession(session);
    if (!session.isActive()) {
        CORE_LOG_ERROR(HESK3, core::log::kLevelError,
                       "HeskServicePlugin::%s(%d) MethodEditSession is not active.", caller, __LINE__);
        return false;
    }
    bool found = false;
    std::shared_ptr<method::MFNode> node;
    if (MethodHelper::findMFByType(session.getMethod(), Step::kTypeId, node) >= 0) {
        const method::MFStepHandle<Step> step(node);
        if (step.getCopy()) {
            read(step.getCopy()->getRecord());
            found = true;
        }
    }
    resources->releaseSession(session);
    return found;
}

// 1 when the stored state is finished, else 0.
template <typename Step, typename Record>
std::int32_t finishedState(const std::shared_ptr<resource::component::ResourceServiceProxy>& resources,
                           const char* methodName, const char* caller, EInitializationState Record::*field)
{
    EInitializationState state = eNotInProcess;
    readStoredStep<Step>(resources, methodName, caller, [&](const Record& record) { state = record.*field; });
    return state == eFinished ? 1 : 0;
}

// "<time>;1" after a passed adjustment, "<time>;0" otherwise.
std::string adjustmentText(const std::shared_ptr<resource::component::ResourceServiceProxy>& resources,
                           const char* methodName, const char* caller)
{
    std::string text;
    readStoredStep<method::MF_Adjustment>(
        resources, methodName, caller, [&](const MFAdjustmentRecord& record) {
            text = record.m_measurementDoneTime + ";" + (record.m_result == eRESULT_OK ? "1" : "0");
        });
    return text;
}

} // namespace

bool HeskServicePlugin::getLidStatus(std::int32_t& out, CellSession& cell) const
{
    if (!cell.isActive()) {
        out = 1;
        return false;
    }
    out = method::lid::readOpen(*cell.getProxy()) ? 1 : 0;
    return true;
}

void HeskServicePlugin::getSampleHolderPosition(std::string& out, CellSession& cell) const
{
    if (!cell.isActive()) {
        out = "none";
        return;
    }
    bool ok = false;
    std::uint8_t code = 0;
    cell.getProxy()->getCuvettePos(ok, code);
    if (!ok) {
        cellReadFailed(__func__, __LINE__);
        return;
    }
    out = code >= 1 && code <= std::size(kHolders) ? kHolders[code - 1] : "none";
}

void HeskServicePlugin::getFilterPos(std::int32_t& out, CellSession& cell) const
{
    if (!cell.isActive())
        return;
    bool ok = false;
    std::int32_t position = 0;
    cell.getProxy()->getFilterPos(position, ok);
    if (ok)
        out = position;
    else
        cellReadFailed(__func__, __LINE__);
}

void HeskServicePlugin::getCurrentWavelength(std::string& out, CellSession& cell) const
{
    if (!cell.isActive())
        return;
    bool ok = false;
    std::int32_t tenths = 0;
    cell.getProxy()->getCurrentWavelength(tenths, ok);
    if (!ok) {
        cellReadFailed(__func__, __LINE__);
        return;
    }
    decfloat nm(static_cast<std::uint32_t>(tenths) / 10.0);
    out = nm.rescale(-1).toString() + " nm";
}

void HeskServicePlugin::getCurrentEnergy(std::int32_t& sample, std::int32_t& reference,
                                         CellSession& cell) const
{
    if (!cell.isActive())
        return;
    bool ok = false;
    std::string reply;
    cell.getProxy()->getCurrentEnergy(reply, ok);
    if (!ok) {
        cellReadFailed(__func__, __LINE__);
        return;
    }
    parseEnergy(reply, sample, reference);
}

bool HeskServicePlugin::parseEnergy(const std::string& reply, std::int32_t& sample, std::int32_t& reference)
{
    const std::vector<std::string> parts = splitFields(reply);
    if (parts.size() != 2)
        return false;
    // Each part read whole; one that is no 32-bit number reads 0.
    sample = static_cast<std::int32_t>(core::wholeNumber(parts[0], INT32_MIN, INT32_MAX).value_or(0));
    reference = static_cast<std::int32_t>(core::wholeNumber(parts[1], INT32_MIN, INT32_MAX).value_or(0));
    return true;
}

bool HeskServicePlugin::getCurrentGain(std::int32_t& out, CellSession& cell) const
{
    if (!cell.isActive()) {
        out = 0;
        return false;
    }
    std::uint8_t gain = 0;
    if (!cell.getProxy()->getGain(gain))
        return false;
    out = gain;
    return true;
}

void HeskServicePlugin::getBarcodeReaderState(std::int32_t& out) const
{
    const auto* usb = device::component::g_usbObserverPlugin;
    out = usb != nullptr && usb->getInnerBarcodeRdStatus() ? 1 : 0;
}

void HeskServicePlugin::getFilterInitialization(std::int32_t& out) const
{
    out = finishedState<method::MF_FilterInitialization>(resources(), "X01", __func__,
                                                         &MFFilterInitializationRecord::m_filterInitialState);
}

void HeskServicePlugin::getGratingInitialization(std::int32_t& out) const
{
    out = finishedState<method::MF_GratingInitialization>(
        resources(), "X02", __func__, &MFGratingInitializationRecord::m_gratingInitialState);
}

void HeskServicePlugin::getWavelengthCalibration(std::int32_t& out) const
{
    out = finishedState<method::MF_WavelengthCalibration>(
        resources(), "X03", __func__, &MFWavelengthCalibrationRecord::m_wavelengthCalibrationState);
}

void HeskServicePlugin::getLightSourceInitialization(std::int32_t& out) const
{
    EInitializationState state = eNotInProcess;
    readStoredStep<method::MF_LightSourceInitialization>(
        resources(), "X04", __func__,
        [&](const MFLightSourceInitializationRecord& record) { state = record.m_lightSourceInitialState; });
    out = state == eFinished ? 1 : state == eLow ? 2 : 0;
}

void HeskServicePlugin::getDarkCurrentAdjustment(std::string& out) const
{
    out = adjustmentText(resources(), "Z01", __func__);
}

void HeskServicePlugin::getBaselineAdjustment(std::string& out) const
{
    out = adjustmentText(resources(), "Y01", __func__);
}

} // namespace hesk3::component
