#pragma once

#include <cstdint>

#include "coreex/EnumNames.h"

// The enumerations of the method-step record fields. Each is a 32-bit type numbered
// from 0 without gaps; the enumerators carry the export names that the parameter
// tree writes next to the number. A field may hold any 32-bit number: nothing here
// limits it to the listed values.

enum ESampleIDType : int32_t
{
    eSampleIDTypeid_SampleIDType_None,
    eSampleIDTypeid_SampleIDType_Fixed,
    eSampleIDTypeid_SampleIDType_Variable,
};
COREEX_ENUM_NAMES(ESampleIDType)

enum ESampleSizeEntryType : int32_t
{
    eSampleSizeEntryTypeid_SampleSizeEntryType_Fixed,
    eSampleSizeEntryTypeid_SampleSizeEntryType_Variable,
};
COREEX_ENUM_NAMES(ESampleSizeEntryType)

enum ESampleSizeType : int32_t
{
    eSampleSizeType_5g,
    eSampleSizeType_10g,
    eSampleSizeType_20g,
};
COREEX_ENUM_NAMES(ESampleSizeType)

enum EUnit : int32_t
{
    eUnitid_Unit_noUnit,
    eUnitid_Unit_absorbance,
    eUnitid_Unit_transmittance,
    eUnitid_Unit_both,
    eUnitid_Unit_g,
    eUnitid_Unit_nm,
    eUnitid_Unit_mm,
    eUnitid_Unit_inch,
    eUnitid_Unit_cm,
    eUnitid_Unit_mgperL,
};
COREEX_ENUM_NAMES(EUnit)

enum EPrintoutType : int32_t
{
    ePrintoutTypeid_PrintoutType_No,
    ePrintoutTypeid_PrintoutType_Short,
    ePrintoutTypeid_PrintoutType_Long,
};
COREEX_ENUM_NAMES(EPrintoutType)

enum EExportToUSBType : int32_t
{
    eExportToUSBTypeid_ExportToUSBType_No,
    eExportToUSBTypeid_ExportToUSBType_Short,
    eExportToUSBTypeid_ExportToUSBType_Long,
};
COREEX_ENUM_NAMES(EExportToUSBType)

enum ECalculationType : int32_t
{
    eCalculationType_none,
    eCalculationType_formula,
    eCalculationType_curve,
};
COREEX_ENUM_NAMES(ECalculationType)

enum ECurveType : int32_t
{
    eCurveType_linear,
    eCurveType_quadratic,
    eCurveType_cubic,
};
COREEX_ENUM_NAMES(ECurveType)

enum EAnalysisType : int32_t
{
    eAnalysisTypeid_AnalysisType_Undefined,
    eAnalysisTypeid_AnalysisType_Photometric,
    eAnalysisTypeid_AnalysisType_Scan,
    eAnalysisTypeid_AnalysisType_Quantification,
    eAnalysisTypeid_AnalysisType_Color,
    eAnalysisTypeid_AnalysisType_Tervalin,
    eAnalysisTypeid_AnalysisType_WavelengthAccuracy,
    eAnalysisTypeid_AnalysisType_PhotometricAccuracy,
    eAnalysisTypeid_AnalysisType_PhotometricNoise,
    eAnalysisTypeid_AnalysisType_Favorites,
    eAnalysisTypeid_AnalysisType_PhotometricDrift,
    eAnalysisTypeid_AnalysisType_BaselineFlatness,
    eAnalysisTypeid_AnalysisType_StrayLight,
    eAnalysisTypeid_AnalysisType_TervalinNivora,
    eAnalysisTypeid_AnalysisType_FilterInitialization,
    eAnalysisTypeid_AnalysisType_GratingInitialization,
    eAnalysisTypeid_AnalysisType_WavelengthCalibration,
    eAnalysisTypeid_AnalysisType_LightSourceInitialization,
    eAnalysisTypeid_AnalysisType_Systembaseline,
    eAnalysisTypeid_AnalysisType_Darkcurrent,
    eAnalysisTypeid_AnalysisType_OperationUsbA,
    eAnalysisTypeid_AnalysisType_OperationQrReader,
    eAnalysisTypeid_AnalysisType_OperationLidSensor,
    eAnalysisTypeid_AnalysisType_OperationCuveSensor,
    eAnalysisTypeid_AnalysisType_OperationInitial,
    eAnalysisTypeid_AnalysisType_OperationUsbB,
    eAnalysisTypeid_AnalysisType_ServiceDiagnosis,
    eAnalysisTypeid_AnalysisType_ServiceInstrumentHistory,
};
COREEX_ENUM_NAMES(EAnalysisType)

enum EPathLengthType : int32_t
{
    ePathLengthType_Auto,
    ePathLengthType_Fixed,
};
COREEX_ENUM_NAMES(EPathLengthType)

enum ECuvettePosition : int32_t
{
    eCuvettePosition_none,
    eCuvettePosition_10mm,
    eCuvettePosition_16mm,
    eCuvettePosition_13mm,
    eCuvettePosition_20mm,
    eCuvettePosition_30mm,
    eCuvettePosition_40mm,
    eCuvettePosition_1inch,
    eCuvettePosition_50mm,
    eCuvettePosition_01mm,
    eCuvettePosition_02mm,
    eCuvettePosition_05mm,
    eCuvettePosition_1mm,
    eCuvettePosition_2mm,
    eCuvettePosition_5mm,
};
COREEX_ENUM_NAMES(ECuvettePosition)

enum EColorStep : int32_t
{
    eColorStep_1nm,
    eColorStep_5nm,
    eColorStep_10nm,
};
COREEX_ENUM_NAMES(EColorStep)

enum EDecimals : int32_t
{
    eDecimals_0,
    eDecimals_1,
    eDecimals_2,
    eDecimals_3,
    eDecimals_4,
};
COREEX_ENUM_NAMES(EDecimals)

enum EAdjustment : int32_t
{
    eAdjustment_Systembaseline,
    eAdjustment_Darkcurrent,
};
COREEX_ENUM_NAMES(EAdjustment)

enum EResultType : int32_t
{
    eRESULT_Unknown,
    eRESULT_OK,
    eRESULT_OUT_RANGE,
    eRESULT_OUT_RESULT_LOWER_LIMIT,
    eRESULT_OUT_RESULT_UPPER_LIMIT,
    eRESULT_OUT_TEMPERATURE_LOWER_LIMIT,
    eRESULT_OUT_TEMPERATURE_UPPER_LIMIT,
    eRESULT_ERROR,
};
COREEX_ENUM_NAMES(EResultType)

enum EScanSpeed : int32_t
{
    eScanSpeed_None,
    eScanSpeed_High,
    eScanSpeed_MediumHigh,
    eScanSpeed_Medium,
    eScanSpeed_MediumLow,
    eScanSpeed_Low,
};
COREEX_ENUM_NAMES(EScanSpeed)

enum EPeakValleyType : int32_t
{
    ePeakValleyType_No,
    ePeakValleyType_Peak,
    ePeakValleyType_Valley,
    ePeakValleyType_Both,
};
COREEX_ENUM_NAMES(EPeakValleyType)

enum ESensitivity : int32_t
{
    eSensitivity_Low,
    eSensitivity_High,
    eSensitivity_Own,
};
COREEX_ENUM_NAMES(ESensitivity)

enum EResultNum : int32_t
{
    eResultNum_none,
    eResultNum_1,
    eResultNum_2,
    eResultNum_3,
    eResultNum_4,
};
COREEX_ENUM_NAMES(EResultNum)

enum EAuxValue : int32_t
{
    eAuxValue_0,
    eAuxValue_1,
    eAuxValue_2,
    eAuxValue_3,
};
COREEX_ENUM_NAMES(EAuxValue)

enum EColorScale : int32_t
{
    eColorScale_none,
    eColorScale_av,
    eColorScale_asbc,
    eColorScale_astm,
    eColorScale_chromaticity,
    eColorScale_ciecolordiff,
    eColorScale_cielab,
    eColorScale_cieluv,
    eColorScale_color410,
    eColorScale_color7887,
    eColorScale_ebc,
    eColorScale_gardner,
    eColorScale_glories,
    eColorScale_hazen,
    eColorScale_hessives,
    eColorScale_iodine,
    eColorScale_oivwine,
    eColorScale_sacu254corr,
    eColorScale_sacu254,
    eColorScale_saca254,
    eColorScale_saca436,
    eColorScale_saybolt,
    eColorScale_sugar137,
    eColorScale_sugar2310,
    eColorScale_sugar239,
    eColorScale_sugar91238,
    eColorScale_tv,
    eColorScale_txtytz,
    eColorScale_uvabs254,
    eColorScale_orgconst,
    eColorScale_yellowness,
    eColorScale_sum,
};
COREEX_ENUM_NAMES(EColorScale)

enum EIlluminant : int32_t
{
    eIlluminant_A,
    eIlluminant_D65,
    eIlluminant_C,
};
COREEX_ENUM_NAMES(EIlluminant)

enum EObserver : int32_t
{
    eObserver_2,
    eObserver_10,
};
COREEX_ENUM_NAMES(EObserver)

enum EPerformanceTestUnit : int32_t
{
    ePerformanceTestUnit_Absorbance,
    ePerformanceTestUnit_Transmission,
};
COREEX_ENUM_NAMES(EPerformanceTestUnit)

enum EInitializationState : int32_t
{
    eNotInProcess,
    eOnGoing,
    eFinished,
    eFailed,
    eLow,
};
COREEX_ENUM_NAMES(EInitializationState)

enum EDiagType : int32_t
{
    eDiagType_Fix,
    eDiagType_Scan,
};
COREEX_ENUM_NAMES(EDiagType)

enum EDiagFilterPos : int32_t
{
    eDiagFilterPos_0,
    eDiagFilterPos_1,
    eDiagFilterPos_2,
    eDiagFilterPos_3,
    eDiagFilterPos_4,
    eDiagFilterPos_5,
    eDiagFilterPos_6,
    eDiagFilterPos_7,
    eDiagFilterPos_auto,
};
COREEX_ENUM_NAMES(EDiagFilterPos)

enum EDiagGainDetect : int32_t
{
    eDiagGainDetect_0,
    eDiagGainDetect_1,
    eDiagGainDetect_2,
    eDiagGainDetect_3,
    eDiagGainDetect_4,
    eDiagGainDetect_5,
    eDiagGainDetect_6,
    eDiagGainDetect_7,
    eDiagGainDetect_auto,
};
COREEX_ENUM_NAMES(EDiagGainDetect)

// What a blank or a colour scale measures; no record field holds it.
enum EMeasurementType : int32_t
{
    eMeasurementType_None,
    eMeasurementType_Photo, // a list of wavelengths
    eMeasurementType_Scan,  // a scanned range
};
