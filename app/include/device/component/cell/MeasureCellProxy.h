#pragma once
// The measuring-cell proxy: the only way other subsystems reach the cell.
// Clients lease it with resource::MeasureCellProxy_ExecuteSession on
// "RES_MEASURECELL". Queued operations run on the driver manager's scheduler
// ("DriverManagerScheduler") and answer futures that the delegate sets, at
// once or later from its own thread; direct operations call the delegate in
// the caller's thread. The proxy never waits: every wait and its time-out
// belong to the caller.

#include "core/decfloat.h"
#include "coreex/CActiveProxy.h"
#include "coreex/CBoundProxy.h"
#include "coreex/CProxyComp.h"
#include "device/component/cell/IOpticalUnit.h"
#include "device/component/cell/MeasureCellDelegate.h"
#include "device/component/cell/MeasureCellProxyResults.h"
#include "resource/ProxyFamily.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace device::component {

class MeasureCellProxy : public coreex::CBoundProxy<MeasureCellDelegate>
{
public:
    using SwaveValue = IOpticalUnit::SwaveValue;
    using SwaveBlank = IOpticalUnit::SwaveBlank;
    using SwaveEnergy = IOpticalUnit::SwaveEnergy;
    using SlampStatus = IOpticalUnit::SlampStatus;
    using SdeviceInfo = IOpticalUnit::SdeviceInfo;
    using SgetlidStatus = device::component::SgetlidStatus;
    using ScuvettePosChanged = device::component::ScuvettePosChanged;
    using SsubboardFWUpdate = device::component::SsubboardFWUpdate;
    using SresultObtained = MeasureCellDelegate::SresultObtained;
    using SblanksObtained = MeasureCellDelegate::SblanksObtained;
    using SenergyObtained = MeasureCellDelegate::SenergyObtained;
    using SscanEnergySingleWL = MeasureCellDelegate::SscanEnergySingleWL;
    using SscanBaselineSingleWL = MeasureCellDelegate::SscanBaselineSingleWL;
    using SscanSampleSingleWL = MeasureCellDelegate::SscanSampleSingleWL;
    using SsysbaselineCalib = MeasureCellDelegate::SsysbaselineCalib;
    using SdarkcurCalib = MeasureCellDelegate::SdarkcurCalib;
    using SlightSoureEnergy = MeasureCellDelegate::SlightSoureEnergy;

    // Queued operations.
    core::future<bool> init();
    core::future<bool> reset();
    core::future<bool> suspend();
    core::future<bool> resume();
    core::future<bool> singleModeParamSet(const uint32_t& first, const uint32_t& second);
    core::future<bool> singleModeEnergyScanParamSet(const uint32_t& value, const bool& second);
    core::future<bool> rotateFilterMoto(const int32_t& steps);
    core::future<bool> rotateGratingMoto(const int32_t& steps);
    core::future<bool> sendscanblank(const std::vector<SwaveBlank>& blanks);
    // The lists are copied into the request (never a caller's pointer).
    core::future<errorhandling::ErrInfo> photometric(const uint32_t& value,
                                                     const std::vector<uint32_t>& wavelengths,
                                                     const std::vector<SwaveBlank>& blanks);
    // Limits and step in nanometres.
    core::future<errorhandling::ErrInfo> scan(const uint32_t& first, const decfloat& lower,
                                              const decfloat& upper, const decfloat& step,
                                              const uint32_t& second);
    core::future<errorhandling::ErrInfo> calibrateBlank(const std::vector<uint32_t>& wavelengths);
    core::future<errorhandling::ErrInfo> scanBlank(const decfloat& lower, const decfloat& upper,
                                                   const decfloat& step, const uint32_t& value);
    core::future<errorhandling::ErrInfo> switchWavelength(const uint32_t& wavelength);
    core::future<errorhandling::ErrInfo> switchFilterDisc(const uint32_t& position);
    core::future<errorhandling::ErrInfo> getErrorInfo();
    core::future<errorhandling::ErrInfo> measureEnergy(const uint32_t& number,
                                                       const std::vector<uint32_t>& wavelengths);
    core::future<EInitialState> filterDiscPosition();
    core::future<EInitialState> gratingPosition();
    core::future<EInitialState> wavelengthCalib();
    core::future<SscanEnergySingleWL> scanEnergySingleWL(const uint32_t& wavelength);
    core::future<SscanBaselineSingleWL> scanBaselineSingleWL(const uint32_t& wavelength);
    core::future<SscanSampleSingleWL> scanSampleSingleWL(const SwaveBlank& blank);
    core::future<SblanksObtained> blanksObtained();
    core::future<SresultObtained> resultObtained();
    core::future<SenergyObtained> energyObtained();
    core::future<ScuvettePosChanged> cuvettePosChanged();
    core::future<SgetlidStatus> getlidStatus();
    core::future<SsubboardFWUpdate> subboardFWUpdate();
    core::future<SlightSoureEnergy> lightSoureEnergy(const bool& check);
    core::future<SdarkcurCalib> darkcurCalib();
    core::future<SsysbaselineCalib> sysbaselineCalib();

    // Direct operations.
    void isCellStarted(bool& started) const { m_delegate->unit()->isCellStarted(started); }
    bool getGtmaState() const { return m_delegate->gtmaAnswered(); }
    IOpticalUnit::FirmwareState getFirmwareState() const { return m_delegate->firmwareState(); }
    void isDetectlid(const bool& enable, bool& closed) const { m_delegate->isDetectlidImpl(enable, closed); }
    void getLidDetectState(bool& closed) const { m_delegate->getLidDetectStateImpl(closed); }
    void readLidStatus(bool& closed) const { m_delegate->readLidStatusImpl(closed); }
    void stop(errorhandling::ErrInfo& err) const { m_delegate->stopImpl(err); }
    // For a caller that does not look at the stop's outcome.
    void stop() const
    {
        errorhandling::ErrInfo ignored;
        m_delegate->stopImpl(ignored);
    }
    void stopDataMonitor(bool& ok) const { m_delegate->stopDataMonitorImpl(ok); }
    void startDataMonitor(bool& ok) const { m_delegate->startDataMonitorImpl(ok); }
    void enableCuvetteMonitor(const bool& on) const { m_delegate->enableCuvetteMonitorImpl(on); }
    void getCuvettePos(bool& ok, uint8_t& position) const { m_delegate->getCuvettePosImpl(ok, position); }
    void getDeviceCode(bool& ok, SdeviceInfo& info) const { m_delegate->unit()->getDeviceInfo(ok, info); }
    void readPSN(std::string& text) const { readText(&IOpticalUnit::readPSN, text); }
    void readMSN(std::string& text) const { readText(&IOpticalUnit::readMSN, text); }
    void readOEM(std::string& text) const { readText(&IOpticalUnit::readOEM, text); }
    // The mainboard's serial number (RMSN); empty when the cell reports failure.
    void getMainboardSerialNumber(std::string& text) const { readMSN(text); }
    void writePSN(const std::string& text, bool& ok) const { m_delegate->unit()->writePSN(ok, text); }
    void writeMSN(const std::string& text, bool& ok) const { m_delegate->unit()->writeMSN(ok, text); }
    void writeOEM(const std::string& text, bool& ok) const { m_delegate->unit()->writeOEM(text, ok); }
    void switchLamp(const bool& on, bool& ok) const { m_delegate->unit()->switchLamp(1, on ? 1 : 0, ok); }
    void switchXLamp(const bool& on, bool& ok) const { m_delegate->unit()->switchLamp(2, on ? 1 : 0, ok); }
    bool getTLampStatus(SlampStatus& status) const { return m_delegate->unit()->getLampStatus(1, status); }
    bool getXLampStatus(SlampStatus& status) const { return m_delegate->unit()->getLampStatus(2, status); }
    void resetTLampUsage(bool& ok) const { m_delegate->unit()->resetLampUsage(1, ok); }
    void resetXLampUsage(bool& ok) const { m_delegate->unit()->resetLampUsage(2, ok); }
    void writeLampCounter(const uint8_t& lamp, const int64_t& value,
                          IOpticalUnit::LampCounterWrite& outcome) const
    {
        m_delegate->unit()->writeLampCounter(lamp, value, outcome);
    }
    void setTLampUsage(const int32_t& usage, bool& ok) const
    {
        m_delegate->unit()->writeTLampUsage(usage, ok);
    }
    void setXLampUsage(const int32_t& usage, bool& ok) const
    {
        m_delegate->unit()->writeXLampUsage(usage, ok);
    }
    void getFilterPos(int32_t& position, bool& ok) const { m_delegate->unit()->getFilterPos(position, ok); }
    void getCurrentWavelength(int32_t& wavelength, bool& ok) const
    {
        m_delegate->unit()->getCurrentWavelength(wavelength, ok);
    }
    void readRFLS(bool& ok) const { m_delegate->unit()->sendRFLS(ok); }
    void readRWLS(bool& ok) const { m_delegate->unit()->sendRWLS(ok); }
    bool getGain(uint8_t& gain) const { return m_delegate->unit()->getGain(gain); }
    void setGain(const uint8_t& gain, bool& ok) const { m_delegate->unit()->setgain(gain, ok); }
    void getDarkCurrent(std::string& text, bool& ok) const { m_delegate->unit()->getDarkCurrent(text, ok); }
    void readRSBL(std::vector<SwaveValue>& values, bool& ok) const
    {
        m_delegate->unit()->readSysBaseline(values, ok);
    }
    void readRSBLRange(std::vector<SwaveValue>& values, const uint16_t& from, const uint16_t& to,
                       bool& ok) const
    {
        m_delegate->unit()->readSysBaselineRange(values, from, to, ok);
    }
    void getCurrentEnergy(std::string& text, bool& ok) const { m_delegate->unit()->getEnergy(text, ok); }
    void sendSBCT(const uint8_t& value, bool& ok) const { m_delegate->unit()->sendSBCT(value, ok); }
    // The cell's dynamic integration on or off ("SSIM"); ok when the cell took it.
    void setDynamicIntegral(const bool& on, bool& ok) const
    {
        m_delegate->unit()->setDynamicIntegral(on ? 1 : 0, ok);
    }

private:
    void readText(void (IOpticalUnit::*read)(bool&, std::string&), std::string& text) const
    {
        bool ok = false;
        (m_delegate->unit()->*read)(ok, text);
        if (!ok)
            text.clear();
    }
};

// The component's life-cycle proxy on its call scheduler.
COREEX_LIFECYCLE_PROXY(MeasureCellVDDLifeCycleProxy, coreex::CActiveProxy);

} // namespace device::component

RESOURCE_PROXY_FAMILY(MeasureCellProxy, device::component::MeasureCellProxy, 2060)

// The start-up shows the check-chamber popup while set; the cell clears it
// when its connect sequence fails.
extern std::atomic<bool> g_isChamberCheckNeeded;
