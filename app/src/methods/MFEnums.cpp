#include "methods/MFEnums.h"

COREEX_DEFINE_ENUM_NAMES(ESampleIDType, "eSampleIDTypeid_SampleIDType_None",
                         "eSampleIDTypeid_SampleIDType_Fixed", "eSampleIDTypeid_SampleIDType_Variable")
COREEX_DEFINE_ENUM_NAMES(ESampleSizeEntryType, "eSampleSizeEntryTypeid_SampleSizeEntryType_Fixed",
                         "eSampleSizeEntryTypeid_SampleSizeEntryType_Variable")
COREEX_DEFINE_ENUM_NAMES(ESampleSizeType, "eSampleSizeType_5g", "eSampleSizeType_10g", "eSampleSizeType_20g")
COREEX_DEFINE_ENUM_NAMES(EUnit, "eUnitid_Unit_noUnit", "eUnitid_Unit_absorbance",
                         "eUnitid_Unit_transmittance", "eUnitid_Unit_both", "eUnitid_Unit_g",
                         "eUnitid_Unit_nm", "eUnitid_Unit_mm", "eUnitid_Unit_inch", "eUnitid_Unit_cm",
                         "eUnitid_Unit_mgperL")
COREEX_DEFINE_ENUM_NAMES(EPrintoutType, "ePrintoutTypeid_PrintoutType_No",
                         "ePrintoutTypeid_PrintoutType_Short", "ePrintoutTypeid_PrintoutType_Long")
COREEX_DEFINE_ENUM_NAMES(EExportToUSBType, "eExportToUSBTypeid_ExportToUSBType_No",
                         "eExportToUSBTypeid_ExportToUSBType_Short",
                         "eExportToUSBTypeid_ExportToUSBType_Long")
COREEX_DEFINE_ENUM_NAMES(ECalculationType, "eCalculationType_none", "eCalculationType_formula",
                         "eCalculationType_curve")
COREEX_DEFINE_ENUM_NAMES(ECurveType, "eCurveType_linear", "eCurveType_quadratic", "eCurveType_cubic")
COREEX_DEFINE_ENUM_NAMES(
    EAnalysisType, "eAnalysisTypeid_AnalysisType_Undefined", "eAnalysisTypeid_AnalysisType_Photometric",
    "eAnalysisTypeid_AnalysisType_Scan", "eAnalysisTypeid_AnalysisType_Quantification",
    "eAnalysisTypeid_AnalysisType_Color", "eAnalysisTypeid_AnalysisType_Tervalin",
    "eAnalysisTypeid_AnalysisType_WavelengthAccuracy", "eAnalysisTypeid_AnalysisType_PhotometricAccuracy",
    "eAnalysisTypeid_AnalysisType_PhotometricNoise", "eAnalysisTypeid_AnalysisType_Favorites",
    "eAnalysisTypeid_AnalysisType_PhotometricDrift", "eAnalysisTypeid_AnalysisType_BaselineFlatness",
    "eAnalysisTypeid_AnalysisType_StrayLight", "eAnalysisTypeid_AnalysisType_TervalinNivora",
    "eAnalysisTypeid_AnalysisType_FilterInitialization", "eAnalysisTypeid_AnalysisType_GratingInitialization",
    "eAnalysisTypeid_AnalysisType_WavelengthCalibration",
    "eAnalysisTypeid_AnalysisType_LightSourceInitialization", "eAnalysisTypeid_AnalysisType_Systembaseline",
    "eAnalysisTypeid_AnalysisType_Darkcurrent", "eAnalysisTypeid_AnalysisType_OperationUsbA",
    "eAnalysisTypeid_AnalysisType_OperationQrReader", "eAnalysisTypeid_AnalysisType_OperationLidSensor",
    "eAnalysisTypeid_AnalysisType_OperationCuveSensor", "eAnalysisTypeid_AnalysisType_OperationInitial",
    "eAnalysisTypeid_AnalysisType_OperationUsbB", "eAnalysisTypeid_AnalysisType_ServiceDiagnosis",
    "eAnalysisTypeid_AnalysisType_ServiceInstrumentHistory")
COREEX_DEFINE_ENUM_NAMES(EPathLengthType, "ePathLengthType_Auto", "ePathLengthType_Fixed")
COREEX_DEFINE_ENUM_NAMES(ECuvettePosition, "eCuvettePosition_none", "eCuvettePosition_10mm",
                         "eCuvettePosition_16mm", "eCuvettePosition_13mm", "eCuvettePosition_20mm",
                         "eCuvettePosition_30mm", "eCuvettePosition_40mm", "eCuvettePosition_1inch",
                         "eCuvettePosition_50mm", "eCuvettePosition_01mm", "eCuvettePosition_02mm",
                         "eCuvettePosition_05mm", "eCuvettePosition_1mm", "eCuvettePosition_2mm",
                         "eCuvettePosition_5mm")
COREEX_DEFINE_ENUM_NAMES(EColorStep, "eColorStep_1nm", "eColorStep_5nm", "eColorStep_10nm")
COREEX_DEFINE_ENUM_NAMES(EDecimals, "eDecimals_0", "eDecimals_1", "eDecimals_2", "eDecimals_3", "eDecimals_4")
COREEX_DEFINE_ENUM_NAMES(EAdjustment, "eAdjustment_Systembaseline", "eAdjustment_Darkcurrent")
COREEX_DEFINE_ENUM_NAMES(EResultType, "eRESULT_Unknown", "eRESULT_OK", "eRESULT_OUT_RANGE",
                         "eRESULT_OUT_RESULT_LOWER_LIMIT", "eRESULT_OUT_RESULT_UPPER_LIMIT",
                         "eRESULT_OUT_TEMPERATURE_LOWER_LIMIT", "eRESULT_OUT_TEMPERATURE_UPPER_LIMIT",
                         "eRESULT_ERROR")
COREEX_DEFINE_ENUM_NAMES(EScanSpeed, "eScanSpeed_None", "eScanSpeed_High", "eScanSpeed_MediumHigh",
                         "eScanSpeed_Medium", "eScanSpeed_MediumLow", "eScanSpeed_Low")
COREEX_DEFINE_ENUM_NAMES(EPeakValleyType, "ePeakValleyType_No", "ePeakValleyType_Peak",
                         "ePeakValleyType_Valley", "ePeakValleyType_Both")
COREEX_DEFINE_ENUM_NAMES(ESensitivity, "eSensitivity_Low", "eSensitivity_High", "eSensitivity_Own")
COREEX_DEFINE_ENUM_NAMES(EResultNum, "eResultNum_none", "eResultNum_1", "eResultNum_2", "eResultNum_3",
                         "eResultNum_4")
COREEX_DEFINE_ENUM_NAMES(EAuxValue, "eAuxValue_0", "eAuxValue_1", "eAuxValue_2", "eAuxValue_3")
COREEX_DEFINE_ENUM_NAMES(EColorScale, "eColorScale_none", "eColorScale_av", "eColorScale_asbc",
                         "eColorScale_astm", "eColorScale_chromaticity", "eColorScale_ciecolordiff",
                         "eColorScale_cielab", "eColorScale_cieluv", "eColorScale_color410",
                         "eColorScale_color7887", "eColorScale_ebc", "eColorScale_gardner",
                         "eColorScale_glories", "eColorScale_hazen", "eColorScale_hessives",
                         "eColorScale_iodine", "eColorScale_oivwine", "eColorScale_sacu254corr",
                         "eColorScale_sacu254", "eColorScale_saca254", "eColorScale_saca436",
                         "eColorScale_saybolt", "eColorScale_sugar137", "eColorScale_sugar2310",
                         "eColorScale_sugar239", "eColorScale_sugar91238", "eColorScale_tv",
                         "eColorScale_txtytz", "eColorScale_uvabs254", "eColorScale_orgconst",
                         "eColorScale_yellowness", "eColorScale_sum")
COREEX_DEFINE_ENUM_NAMES(EIlluminant, "eIlluminant_A", "eIlluminant_D65", "eIlluminant_C")
COREEX_DEFINE_ENUM_NAMES(EObserver, "eObserver_2", "eObserver_10")
COREEX_DEFINE_ENUM_NAMES(EPerformanceTestUnit, "ePerformanceTestUnit_Absorbance",
                         "ePerformanceTestUnit_Transmission")
COREEX_DEFINE_ENUM_NAMES(EInitializationState, "eNotInProcess", "eOnGoing", "eFinished", "eFailed", "eLow")
COREEX_DEFINE_ENUM_NAMES(EDiagType, "eDiagType_Fix", "eDiagType_Scan")
COREEX_DEFINE_ENUM_NAMES(EDiagFilterPos, "eDiagFilterPos_0", "eDiagFilterPos_1", "eDiagFilterPos_2",
                         "eDiagFilterPos_3", "eDiagFilterPos_4", "eDiagFilterPos_5", "eDiagFilterPos_6",
                         "eDiagFilterPos_7", "eDiagFilterPos_auto")
COREEX_DEFINE_ENUM_NAMES(EDiagGainDetect, "eDiagGainDetect_0", "eDiagGainDetect_1", "eDiagGainDetect_2",
                         "eDiagGainDetect_3", "eDiagGainDetect_4", "eDiagGainDetect_5", "eDiagGainDetect_6",
                         "eDiagGainDetect_7", "eDiagGainDetect_auto")
