// The measuring-cell proxy: one request class per queued operation.
#include "device/component/cell/MeasureCellProxy.h"

namespace device::component {

namespace MeasureCellProxy_namespace {
COREEX_VALUE_REQUEST(init, MeasureCellDelegate, bool);
COREEX_VALUE_REQUEST(reset, MeasureCellDelegate, bool);
COREEX_VALUE_REQUEST(suspend, MeasureCellDelegate, bool);
COREEX_VALUE_REQUEST(resume, MeasureCellDelegate, bool);
COREEX_FUTURE_REQUEST(singleModeParamSet, MeasureCellDelegate, bool, uint32_t, uint32_t);
COREEX_FUTURE_REQUEST(singleModeEnergyScanParamSet, MeasureCellDelegate, bool, uint32_t, bool);
COREEX_FUTURE_REQUEST(rotateFilterMoto, MeasureCellDelegate, bool, int32_t);
COREEX_FUTURE_REQUEST(rotateGratingMoto, MeasureCellDelegate, bool, int32_t);
COREEX_FUTURE_REQUEST(sendscanblank, MeasureCellDelegate, bool, std::vector<IOpticalUnit::SwaveBlank>);
COREEX_FUTURE_REQUEST(photometric, MeasureCellDelegate, errorhandling::ErrInfo, uint32_t,
                      std::vector<uint32_t>, std::vector<IOpticalUnit::SwaveBlank>);
COREEX_FUTURE_REQUEST(scan, MeasureCellDelegate, errorhandling::ErrInfo, uint32_t, decfloat, decfloat,
                      decfloat, uint32_t);
COREEX_FUTURE_REQUEST(calibrateBlank, MeasureCellDelegate, errorhandling::ErrInfo, std::vector<uint32_t>);
COREEX_FUTURE_REQUEST(scanBlank, MeasureCellDelegate, errorhandling::ErrInfo, decfloat, decfloat, decfloat,
                      uint32_t);
COREEX_FUTURE_REQUEST(switchWavelength, MeasureCellDelegate, errorhandling::ErrInfo, uint32_t);
COREEX_FUTURE_REQUEST(switchFilterDisc, MeasureCellDelegate, errorhandling::ErrInfo, uint32_t);
COREEX_FUTURE_REQUEST(getErrorInfo, MeasureCellDelegate, errorhandling::ErrInfo);
COREEX_FUTURE_REQUEST(measureEnergy, MeasureCellDelegate, errorhandling::ErrInfo, uint32_t,
                      std::vector<uint32_t>);
COREEX_FUTURE_REQUEST(filterDiscPosition, MeasureCellDelegate, EInitialState);
COREEX_FUTURE_REQUEST(gratingPosition, MeasureCellDelegate, EInitialState);
COREEX_FUTURE_REQUEST(wavelengthCalib, MeasureCellDelegate, EInitialState);
COREEX_FUTURE_REQUEST(scanEnergySingleWL, MeasureCellDelegate, MeasureCellDelegate::SscanEnergySingleWL,
                      uint32_t);
COREEX_FUTURE_REQUEST(scanBaselineSingleWL, MeasureCellDelegate, MeasureCellDelegate::SscanBaselineSingleWL,
                      uint32_t);
COREEX_FUTURE_REQUEST(scanSampleSingleWL, MeasureCellDelegate, MeasureCellDelegate::SscanSampleSingleWL,
                      IOpticalUnit::SwaveBlank);
COREEX_FUTURE_REQUEST(blanksObtained, MeasureCellDelegate, MeasureCellDelegate::SblanksObtained);
COREEX_FUTURE_REQUEST(resultObtained, MeasureCellDelegate, MeasureCellDelegate::SresultObtained);
COREEX_FUTURE_REQUEST(energyObtained, MeasureCellDelegate, MeasureCellDelegate::SenergyObtained);
COREEX_FUTURE_REQUEST(cuvettePosChanged, MeasureCellDelegate, ScuvettePosChanged);
COREEX_FUTURE_REQUEST(getlidStatus, MeasureCellDelegate, SgetlidStatus);
COREEX_FUTURE_REQUEST(subboardFWUpdate, MeasureCellDelegate, SsubboardFWUpdate);
COREEX_FUTURE_REQUEST(lightSoureEnergy, MeasureCellDelegate, MeasureCellDelegate::SlightSoureEnergy, bool);
COREEX_FUTURE_REQUEST(darkcurCalib, MeasureCellDelegate, MeasureCellDelegate::SdarkcurCalib);
COREEX_FUTURE_REQUEST(sysbaselineCalib, MeasureCellDelegate, MeasureCellDelegate::SsysbaselineCalib);
} // namespace MeasureCellProxy_namespace

core::future<bool> MeasureCellProxy::init()
{
    return queue<MeasureCellProxy_namespace::CinitMethodRequest>();
}

core::future<bool> MeasureCellProxy::reset()
{
    return queue<MeasureCellProxy_namespace::CresetMethodRequest>();
}

core::future<bool> MeasureCellProxy::suspend()
{
    return queue<MeasureCellProxy_namespace::CsuspendMethodRequest>();
}

core::future<bool> MeasureCellProxy::resume()
{
    return queue<MeasureCellProxy_namespace::CresumeMethodRequest>();
}

core::future<bool> MeasureCellProxy::singleModeParamSet(const uint32_t& first, const uint32_t& second)
{
    return queue<MeasureCellProxy_namespace::CsingleModeParamSetMethodRequest>(first, second);
}

core::future<bool> MeasureCellProxy::singleModeEnergyScanParamSet(const uint32_t& value, const bool& second)
{
    return queue<MeasureCellProxy_namespace::CsingleModeEnergyScanParamSetMethodRequest>(value, second);
}

core::future<bool> MeasureCellProxy::rotateFilterMoto(const int32_t& steps)
{
    return queue<MeasureCellProxy_namespace::CrotateFilterMotoMethodRequest>(steps);
}

core::future<bool> MeasureCellProxy::rotateGratingMoto(const int32_t& steps)
{
    return queue<MeasureCellProxy_namespace::CrotateGratingMotoMethodRequest>(steps);
}

core::future<bool> MeasureCellProxy::sendscanblank(const std::vector<SwaveBlank>& blanks)
{
    return queue<MeasureCellProxy_namespace::CsendscanblankMethodRequest>(blanks);
}

core::future<errorhandling::ErrInfo> MeasureCellProxy::photometric(const uint32_t& value,
                                                                   const std::vector<uint32_t>& wavelengths,
                                                                   const std::vector<SwaveBlank>& blanks)
{
    return queue<MeasureCellProxy_namespace::CphotometricMethodRequest>(value, wavelengths, blanks);
}

core::future<errorhandling::ErrInfo> MeasureCellProxy::scan(const uint32_t& first, const decfloat& lower,
                                                            const decfloat& upper, const decfloat& step,
                                                            const uint32_t& second)
{
    return queue<MeasureCellProxy_namespace::CscanMethodRequest>(first, lower, upper, step, second);
}

core::future<errorhandling::ErrInfo>
MeasureCellProxy::calibrateBlank(const std::vector<uint32_t>& wavelengths)
{
    return queue<MeasureCellProxy_namespace::CcalibrateBlankMethodRequest>(wavelengths);
}

core::future<errorhandling::ErrInfo> MeasureCellProxy::scanBlank(const decfloat& lower, const decfloat& upper,
                                                                 const decfloat& step, const uint32_t& value)
{
    return queue<MeasureCellProxy_namespace::CscanBlankMethodRequest>(lower, upper, step, value);
}

core::future<errorhandling::ErrInfo> MeasureCellProxy::switchWavelength(const uint32_t& wavelength)
{
    return queue<MeasureCellProxy_namespace::CswitchWavelengthMethodRequest>(wavelength);
}

core::future<errorhandling::ErrInfo> MeasureCellProxy::switchFilterDisc(const uint32_t& position)
{
    return queue<MeasureCellProxy_namespace::CswitchFilterDiscMethodRequest>(position);
}

core::future<errorhandling::ErrInfo> MeasureCellProxy::getErrorInfo()
{
    return queue<MeasureCellProxy_namespace::CgetErrorInfoMethodRequest>();
}

core::future<errorhandling::ErrInfo> MeasureCellProxy::measureEnergy(const uint32_t& number,
                                                                     const std::vector<uint32_t>& wavelengths)
{
    return queue<MeasureCellProxy_namespace::CmeasureEnergyMethodRequest>(number, wavelengths);
}

core::future<EInitialState> MeasureCellProxy::filterDiscPosition()
{
    return queue<MeasureCellProxy_namespace::CfilterDiscPositionMethodRequest>();
}

core::future<EInitialState> MeasureCellProxy::gratingPosition()
{
    return queue<MeasureCellProxy_namespace::CgratingPositionMethodRequest>();
}

core::future<EInitialState> MeasureCellProxy::wavelengthCalib()
{
    return queue<MeasureCellProxy_namespace::CwavelengthCalibMethodRequest>();
}

core::future<MeasureCellProxy::SscanEnergySingleWL>
MeasureCellProxy::scanEnergySingleWL(const uint32_t& wavelength)
{
    return queue<MeasureCellProxy_namespace::CscanEnergySingleWLMethodRequest>(wavelength);
}

core::future<MeasureCellProxy::SscanBaselineSingleWL>
MeasureCellProxy::scanBaselineSingleWL(const uint32_t& wavelength)
{
    return queue<MeasureCellProxy_namespace::CscanBaselineSingleWLMethodRequest>(wavelength);
}

core::future<MeasureCellProxy::SscanSampleSingleWL>
MeasureCellProxy::scanSampleSingleWL(const SwaveBlank& blank)
{
    return queue<MeasureCellProxy_namespace::CscanSampleSingleWLMethodRequest>(blank);
}

core::future<MeasureCellProxy::SblanksObtained> MeasureCellProxy::blanksObtained()
{
    return queue<MeasureCellProxy_namespace::CblanksObtainedMethodRequest>();
}

core::future<MeasureCellProxy::SresultObtained> MeasureCellProxy::resultObtained()
{
    return queue<MeasureCellProxy_namespace::CresultObtainedMethodRequest>();
}

core::future<MeasureCellProxy::SenergyObtained> MeasureCellProxy::energyObtained()
{
    return queue<MeasureCellProxy_namespace::CenergyObtainedMethodRequest>();
}

core::future<ScuvettePosChanged> MeasureCellProxy::cuvettePosChanged()
{
    return queue<MeasureCellProxy_namespace::CcuvettePosChangedMethodRequest>();
}

core::future<SgetlidStatus> MeasureCellProxy::getlidStatus()
{
    return queue<MeasureCellProxy_namespace::CgetlidStatusMethodRequest>();
}

core::future<SsubboardFWUpdate> MeasureCellProxy::subboardFWUpdate()
{
    return queue<MeasureCellProxy_namespace::CsubboardFWUpdateMethodRequest>();
}

core::future<MeasureCellProxy::SlightSoureEnergy> MeasureCellProxy::lightSoureEnergy(const bool& check)
{
    return queue<MeasureCellProxy_namespace::ClightSoureEnergyMethodRequest>(check);
}

core::future<MeasureCellProxy::SdarkcurCalib> MeasureCellProxy::darkcurCalib()
{
    return queue<MeasureCellProxy_namespace::CdarkcurCalibMethodRequest>();
}

core::future<MeasureCellProxy::SsysbaselineCalib> MeasureCellProxy::sysbaselineCalib()
{
    return queue<MeasureCellProxy_namespace::CsysbaselineCalibMethodRequest>();
}

} // namespace device::component
