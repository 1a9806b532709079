#pragma once
// The paths of the remote service's property table, as the PC names them.

namespace hesk3::component::property {

inline constexpr char kInstrumentType[] = "Setup.Device.InstrumentType";
inline constexpr char kInstrumentSNR[] = "Setup.Device.InstrumentSNR";
inline constexpr char kInstrumentFW[] = "Setup.Device.InstrumentFW";
inline constexpr char kOSVersion[] = "Setup.Device.OSVersion";
inline constexpr char kOpticalUnitSNR[] = "Setup.Device.OpticalUnitSNR";
inline constexpr char kOpticalUnitFW[] = "Setup.Device.OpticalUnitFW";
inline constexpr char kLampUsage[] = "Setup.Device.LampUsage";
inline constexpr char kFilterInitialization[] = "Setup.Device.FilterInitialization";
inline constexpr char kGratingInitialization[] = "Setup.Device.GratingInitialization";
inline constexpr char kWavelengthCalibration[] = "Setup.Device.WavelengthCalibration";
inline constexpr char kLightSourceInitialization[] = "Setup.Device.LightSourceInitialization";
inline constexpr char kLastServiceDate[] = "Service.LastServiceDate";
inline constexpr char kNextServiceDate[] = "Service.NextServiceDate";
inline constexpr char kDarkCurrentAdjustment[] = "Setup.Device.DarkCurrentAdjustment";
inline constexpr char kBaselineAdjustment[] = "Setup.Device.BaselineAdjustment";
inline constexpr char kLidStatus[] = "Setup.Device.LidStatus";
inline constexpr char kBarcode[] = "Setup.Device.Barcode";
inline constexpr char kSampleHolderPosition[] = "Setup.Device.SampleHolderPosition";
inline constexpr char kFilterPosition[] = "Setup.Device.FilterPosition";
inline constexpr char kCurrentWavelength[] = "Setup.Device.CurrentWavelength";
inline constexpr char kCurrentSampleEnergy[] = "Setup.Device.CurrentSampleEnergy";
inline constexpr char kCurrentReferenceEnergy[] = "Setup.Device.CurrentReferenceEnergy";
inline constexpr char kCurrentGain[] = "Setup.Device.CurrentGain";

} // namespace hesk3::component::property
