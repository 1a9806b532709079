#pragma once
// Fixed texts shared between modules: device names, the PC command table,
// service folders and performance-test names, header keys, the names of the
// entries of a sample's results, and the empty text.
//
// Every text is a constant array, so it is usable during static
// initialisation of any unit whatever the order in which units initialise.

#include <cstddef>
#include <cstdint>
#include <string>

namespace util {

// Device names under which drivers are registered and opened.
namespace devname {
inline constexpr char kUsbGadget[] = "UsbGadget";
inline constexpr char kUsbGadgetHID[] = "UsbGadgetHID";
inline constexpr char kUsbGadgetCDC[] = "UsbGadgetCDC";
inline constexpr char kSerialMeasureCell[] = "SerialMeasureCell";
inline constexpr char kSerialBarcodeRd[] = "SerialBarcodeRd";
inline constexpr char kPowerOffDetGpioChip[] = "PowerOffDet_GpioChip";
inline constexpr char kLidDetGpioChip[] = "LidDet_GpioChip";
inline constexpr char kCuvettePosGpioChip[] = "CuvettePos_GpioChip";
inline constexpr char kSerialHesk3Port[] = "SerialHesk3Port";
inline constexpr char kE2prom[] = "E2prom";
inline constexpr char kPwm[] = "pwm";
inline constexpr char kGpio[] = "GPIO";
inline constexpr char kDeviceUsbGadget[] = "DeviceUsbGadget"; // the USB device port as the PC link names it
inline constexpr char kBacklight[] = "backlight";
inline constexpr char kEepromImageFile[] = "eeprom.dat";
inline constexpr char kBuzzerPwmChip[] = "Buzzer_PwmChip";
inline constexpr char kUSBChargerStatus[] = "USBChargerStatus";
inline constexpr char kTtyUSB0[] = "ttyUSB0";

// All eighteen, in the order above.
inline constexpr const char* kAll[] = {kUsbGadget,
                                       kUsbGadgetHID,
                                       kUsbGadgetCDC,
                                       kSerialMeasureCell,
                                       kSerialBarcodeRd,
                                       kPowerOffDetGpioChip,
                                       kLidDetGpioChip,
                                       kCuvettePosGpioChip,
                                       kSerialHesk3Port,
                                       kE2prom,
                                       kPwm,
                                       kGpio,
                                       kDeviceUsbGadget,
                                       kBacklight,
                                       kEepromImageFile,
                                       kBuzzerPwmChip,
                                       kUSBChargerStatus,
                                       kTtyUSB0};
} // namespace devname

// Code table of the PC command set: reply lines start with the code of a row.
namespace pccmd {
struct Row
{
    std::int32_t id;
    const char* code;
};

// Ascending ids; 16 and 17 have no row, and four codes stand under two ids.
inline constexpr Row kTable[] = {{0, "ES"},   {1, "CN"},   {2, "C8"},   {3, "C9"},   {4, "I2"},   {5, "I3"},
                                 {6, "I4"},   {7, "I5"},   {8, "I6"},   {9, "I7"},   {10, "M23"}, {11, "M24"},
                                 {12, "M25"}, {13, "M26"}, {14, "M37"}, {15, "M38"}, {18, "M76"}, {19, "M76"},
                                 {20, "M77"}, {21, "M77"}, {22, "DAT"}, {23, "DAT"}, {24, "TIM"}, {25, "TIM"},
                                 {26, "SER"}, {27, "CNQ"}, {28, "LK"},  {29, "LKQ"}, {30, "SM"}};

// The code of the row with this id, or nullptr when there is none.
const char* codeOf(std::int32_t id);
// The lowest id whose row has this code, or -1 when there is none.
std::int32_t idOf(const std::string& code);
} // namespace pccmd

// Service results and performance tests.
#define BRELANTIS_SERVICE_FOLDER "/media/data/service/"
namespace service {
// Instrument paths: map them with core::platform::mapInstrumentPath before use.
inline constexpr char kFolder[] = BRELANTIS_SERVICE_FOLDER;
inline constexpr char kLogFolder[] = BRELANTIS_SERVICE_FOLDER "log/";
inline constexpr char kExportFolder[] = BRELANTIS_SERVICE_FOLDER "export/";
inline constexpr char kImportFolder[] = BRELANTIS_SERVICE_FOLDER "import/";
inline constexpr char kResultsFolder[] = BRELANTIS_SERVICE_FOLDER "results/";

inline constexpr char kTagPhotometricAccuracy[] = "_PA_";
inline constexpr char kTagWavelengthAccuracy[] = "_WA_";
inline constexpr char kTagStrayLight[] = "_SL_";
inline constexpr char kTagDiagnosis[] = "_DIAG_";

inline constexpr char kPhotometricAccuracy[] = "PhotometricAccuracy";
inline constexpr char kWavelengthAccuracy[] = "WavelengthAccuracy";
inline constexpr char kPhotometricNoise[] = "PhotometricNoise";
inline constexpr char kPhotometricDrift[] = "PhotometricDrift";
inline constexpr char kBaselineFlatness[] = "BaselineFlatness";
inline constexpr char kStrayLight[] = "StrayLight";
inline constexpr char kSystembaseline[] = "Systembaseline";
inline constexpr char kDarkcurrent[] = "Darkcurrent";

#define BRELANTIS_CHART_WA_SPECTRUM "wavelengthaccuracy-spectrum"
#define BRELANTIS_CHART_WA_RESULT "wavelengthaccuracy-result"
#define BRELANTIS_CHART_PA "photometricaccuracy"
#define BRELANTIS_CHART_PN "photometricnoise"
#define BRELANTIS_CHART_PD "photometricdrift"
#define BRELANTIS_CHART_BF "baselineflatness"
inline constexpr char kChartWavelengthAccuracySpectrum[] = BRELANTIS_CHART_WA_SPECTRUM;
inline constexpr char kChartWavelengthAccuracyResult[] = BRELANTIS_CHART_WA_RESULT;
inline constexpr char kChartPhotometricAccuracy[] = BRELANTIS_CHART_PA;
inline constexpr char kChartPhotometricNoise[] = BRELANTIS_CHART_PN;
inline constexpr char kChartPhotometricDrift[] = BRELANTIS_CHART_PD;
inline constexpr char kChartBaselineFlatness[] = BRELANTIS_CHART_BF;
inline constexpr char kChartFileWavelengthAccuracySpectrum[] = "chart-" BRELANTIS_CHART_WA_SPECTRUM ".svg";
inline constexpr char kChartFileWavelengthAccuracyResult[] = "chart-" BRELANTIS_CHART_WA_RESULT ".svg";
inline constexpr char kChartFilePhotometricAccuracy[] = "chart-" BRELANTIS_CHART_PA ".svg";
inline constexpr char kChartFilePhotometricNoise[] = "chart-" BRELANTIS_CHART_PN ".svg";
inline constexpr char kChartFilePhotometricDrift[] = "chart-" BRELANTIS_CHART_PD ".svg";
inline constexpr char kChartFileBaselineFlatness[] = "chart-" BRELANTIS_CHART_BF ".svg";
// The six chart file names, in the order of the charts above.
inline constexpr const char* kChartFiles[] = {
    kChartFileWavelengthAccuracySpectrum, kChartFileWavelengthAccuracyResult, kChartFilePhotometricAccuracy,
    kChartFilePhotometricNoise,           kChartFilePhotometricDrift,         kChartFileBaselineFlatness};
#undef BRELANTIS_CHART_WA_SPECTRUM
#undef BRELANTIS_CHART_WA_RESULT
#undef BRELANTIS_CHART_PA
#undef BRELANTIS_CHART_PN
#undef BRELANTIS_CHART_PD
#undef BRELANTIS_CHART_BF
} // namespace service
#undef BRELANTIS_SERVICE_FOLDER

// Value names of the header of exported databases.
namespace headerkey {
inline constexpr char kDate[] = "Date";
inline constexpr char kUser[] = "User";
inline constexpr char kSerialNumber[] = "SerialNumber";
inline constexpr char kInstrumentType[] = "InstrumentType";
inline constexpr char kSoftwareVersion[] = "SoftwareVersion";
} // namespace headerkey

// Names of the entries that method steps store in a sample's results. Each
// constant is named exactly like its text: util::entry::AbsorbanceResults.
#define BRELANTIS_RESULT_ENTRIES(X)                                                                          \
    /* Result groups and statistics */                                                                       \
    X(DP)                                                                                                    \
    X(GeneralResult) X(Statistics) X(Statistics_R2) X(SampResStat) X(PeaksStat)                              \
        X(ValleysStat) /* Analysis header */                                                                 \
        X(ApplicationCatalog) X(ColorScale) X(MethodName) X(MethodID) X(SampleID) X(SampleWeight)            \
            X(SampleWeightType) X(OpticalPath) X(OpticalPath_Cal) X(StandardDateTimeAnalysis)                \
                X(DateTimeAnalysis) X(InstrumentType) X(InstrumentSNR) X(FWVersion)                          \
                    X(OperatorName) /* Measured data, blanks and corrections */                              \
        X(WavelengthNum) X(Wavelengths) X(Wavelengths_Reference) X(Wavelengths_Sample) X(AbsorbanceResults)  \
            X(TransmittanceResults) X(TransmittanceResults_Reference) X(TransmittanceResults_Sample)         \
                X(BothResults) X(PeakResults) X(ValleyResults) X(PeakWavelengths) X(ValleyWavelengths)       \
                    X(StandardBlankSaveTime) X(BlankSaveTime) X(TransmittanceBlanks) X(BothBlanks) X(Unit)   \
                        X(BackGroundCorr) X(LamdaCorr) X(LamdaMeas) X(AbsorbanceCorr) X(TransmittanceCorr)   \
                            X(MaxWavelength) X(MinWavelength) X(ScanSpeed) X(ScanStep) X(PeaksValleys)       \
                                X(Sensitivity) X(Threshold) X(Prominence) X(MinDetect) X(MaxDetect)          \
                                    X(NormPathLength) /* Calculation, quantification and formulas */         \
        X(CalculationType) X(CalculationCurve) X(a) X(b) X(c) X(d) X(e) X(f) X(g) X(h) X(i) X(j)             \
            X(ResultNum) X(Result1Name) X(Result1Unit) X(Result1Value) X(Result1Status) X(Formula1) X(       \
                Result1Limits) X(Lowerlimit1) X(Upperlimit1) X(Decimalplaces1) X(Result2Name) X(Result2Unit) \
                X(Result2Value) X(Result2Status) X(Formula2) X(Result2Limits) X(Lowerlimit2) X(Upperlimit2)  \
                    X(Decimalplaces2) X(Result3Name) X(Result3Unit) X(Result3Value) X(Result3Status)         \
                        X(Formula3) X(Result3Limits) X(Lowerlimit3) X(Upperlimit3) X(Decimalplaces3)         \
                            X(Result4Name) X(Result4Unit) X(Result4Value) X(Result4Status) X(Formula4)       \
                                X(Result4Limits) X(Lowerlimit4) X(Upperlimit4) X(Decimalplaces4) X(Formula5) \
                                    X(Result5Limits) X(Lowerlimit5) X(Upperlimit5) X(Lowerlimit1_Name)       \
                                        X(Upperlimit1_Name) X(Lowerlimit2_Name) X(Upperlimit2_Name) X(       \
                                            Lowerlimit3_Name) X(Upperlimit3_Name) X(Lowerlimit4_Name)        \
                                            X(Upperlimit4_Name) X(Lowerlimit5_Name) X(Upperlimit5_Name) X(   \
                                                Decimalplaces5) X(AuxValue) X(XActive) X(YActive) X(ZActive) \
                                                X(Xname) X(Xvalue) X(Yname) X(Yvalue) X(Zname) X(Zvalue) X(  \
                                                    Wavelength1) X(Wavelength2) X(Wavelength3)               \
                                                    X(Wavelength4) X(Wavelength5) X(Formula) X(FormulaP0) X( \
                                                        FormulaP1) X(FormulaP2) X(FormulaP3) X(Curve) X(R2)  \
                                                        X(Force) X(CurveName) X(CurveUnit) X(CurveValue)     \
                                                            X(CurveStatus) X(ResultLimits) X(Lowerlimit)     \
                                                                X(Upperlimit)                                \
                                                                    X(BackVal) /* Colour measurement */      \
        X(ColorResultName) X(ColorResultUnit) X(ColorNormalization) X(TristimulusX) X(TristimulusY)          \
            X(TristimulusZ) X(ChromaticityX) X(ChromaticityY) X(ChromaticityZ) X(Illuminant) X(Observer)     \
                X(AnisidineValue) X(TristimulusValue) X(ColorLserise) X(ColorL) X(Colora) X(Colorb)          \
                    X(Coloru) X(Colorv) X(Cab) X(Cuv) X(Suv) X(ColorHab10) X(ColordetaL) X(Colordetaa)       \
                        X(Colordetab) X(DetaCab) X(DetaEab) X(Norm) X(BeerColor) X(SRM) X(EBCColor)          \
                            X(TurbidityCheck) X(ColorCalculate_I) X(ColorCalculate_T) X(Yellowness) X(Hazen) \
                                X(Iodine) X(Color410) X(Alpha436) X(Alpha525) X(Alpha620) X(RDS)             \
                                    X(SugarGS137) X(SugarGS239) X(SugarGS2310) X(SugarGS91238)               \
                                        X(SACAlpha254) X(SACAlpha436) X(SACMuon254) X(SACMuon254Corr) X(Tx)  \
                                            X(Ty) X(Tz) X(UVAbs254) X(UVAbsOrgConst) X(DilutionFactor)       \
                                                X(Dilution) X(RealASTM) X(ASTM) X(Gardner) X(ColorHI)        \
                                                    X(ColorS) /* Coded test kits */                          \
        X(EntityName) X(EntityName_Translated) X(EntityNo) X(EntityVer) X(Devices) X(ArticalNo)              \
            X(Categories) X(BundleCode) X(Hidden) X(Citations) X(CitationValues) X(SampleTurbidityCorr)      \
                X(SampleATurbidityCorr) X(SampleBTurbidityCorr) X(SampleAValues) X(SampleAAbsorbance)        \
                    X(SampleBValues) X(SampleBAbsorbance) X(SampleCValues) X(SpectroSelectedCitation)        \
                        X(SpectroSelectedUnit) X(CitationUnits) X(CitationStatus) X(LotId)                   \
                            X(AllowTurbidityCorr) X(TestKitExpired) X(StandardTestKitExpiredTime)            \
                                X(TestKitExpiredTime) X(TurbidityCorr) X(ReagentBlankUseCustom)              \
                                    X(ReagentBlankValue) X(StandardReagentBlankTime) X(ReagentBlankTime)     \
                                        X(SampleBlankFlag) X(SampleBlank) X(DiffMeasure)                     \
                                            X(StaticMean) /* Performance tests */                            \
        X(PerformanceWavelengthNum) X(RefWavelength1) X(RefWavelength2) X(RefWavelength3) X(RefWavelength4)  \
            X(RefWavelength5) X(RefWavelength6) X(RefWavelength7) X(RefWavelength8) X(RefWavelength9)        \
                X(RefWavelength10) X(RefAbsorbance1) X(RefAbsorbance2) X(RefAbsorbance3) X(RefAbsorbance4)   \
                    X(RefAbsorbance5) X(CalibrationUncertainty1) X(CalibrationUncertainty2)                  \
                        X(CalibrationUncertainty3) X(CalibrationUncertainty4) X(CalibrationUncertainty5)     \
                            X(ReferenceMaterialID) X(TestMedia) X(CertificationID) X(Duration) X(Interval)   \
                                X(LimitA) X(LimitT) X(WavelengthAccuracyLimit) X(PhotometricAccuracyLimit)   \
                                    X(InstrumentSpecification1) X(InstrumentSpecification2)                  \
                                        X(InstrumentSpecification3) X(InstrumentSpecification4)              \
                                            X(InstrumentSpecification5) X(PerformanceResultValue)            \
                                                X(IndivStatus) X(OverAllStatus) X(AllRefWavelengthForSVG)    \
                                                    X(DetectedRefWavelengthForSVG) X(IsDetectedResultForSVG) \
                                                        X(ResultValueForSVG) /* Adjustment and history */    \
        X(AdjustMainResult) X(Darkcurrent) X(AdjustmentWVs) X(Systembaseline) X(MultiHistoryStatus)

namespace entry {
#define BRELANTIS_DECLARE_ENTRY(name) inline constexpr char name[] = #name;
BRELANTIS_RESULT_ENTRIES(BRELANTIS_DECLARE_ENTRY)
#undef BRELANTIS_DECLARE_ENTRY

// Every entry name, in table order.
#define BRELANTIS_LIST_ENTRY(name) name,
inline constexpr const char* kAll[] = {BRELANTIS_RESULT_ENTRIES(BRELANTIS_LIST_ENTRY)};
#undef BRELANTIS_LIST_ENTRY
} // namespace entry

inline constexpr char kAnalysisType[] = "analysis.type";
inline constexpr char kPK[] = "PK";

// The empty text: the initial value of error-record texts and every other
// empty default. As an array it is ready before any static initialiser runs.
inline constexpr char kEmpty[] = "";
// The same as a std::string, built on first use.
const std::string& emptyString();

} // namespace util
