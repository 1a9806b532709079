#pragma once
// Enumerations of the service operation-test records and of the service-tool
// (reference filter) records. Values count from 0 without gaps; the export names
// are the enumerator names.

#include <cstdint>

#include "coreex/EnumNames.h"

// Result of a USB-A port test.
enum EUsbaResult : int32_t
{
    eUsba_None,
    eUsba_Passed,
    eUsba_Failed_NotRecog,
    eUsba_Failed_RWNotPos,
    eUsba_Failed,
};
COREEX_ENUM_NAMES(EUsbaResult)

// Result of the built-in QR reader test.
enum EQrResult : int32_t
{
    eQr_None,
    eQr_Passed,
    eQr_Failed_QrNotDet,
    eQr_Failed_QrNotMatch,
    eQr_Failed_QrNotRecog,
    eQr_NA,
};
COREEX_ENUM_NAMES(EQrResult)

// Result of the lid sensor test.
enum ELidResult : int32_t
{
    eLid_None,
    eLid_Passed,
    eLid_Failed_CloseNotDet,
    eLid_Failed_OpenNotDet,
    eLid_Canceled,
};
COREEX_ENUM_NAMES(ELidResult)

// Result of one cuvette holder check.
enum ECuveResult : int32_t
{
    eCuve_None,
    eCuve_Passed,
    eCuve_Failed,
    eCuve_Canceled,
    eCuve_NA,
};
COREEX_ENUM_NAMES(ECuveResult)

// Result of one initialisation step of the optics.
enum EInitResult : int32_t
{
    eInit_None,
    eInit_Pass,
    eInit_Failed,
    eInit_low,
};
COREEX_ENUM_NAMES(EInitResult)

// The instrument models a reference data set is valid for.
enum EModelCompatibility : int32_t
{
    eModelCompatibility_ALL,
    eModelCompatibility_KUV,
    eModelCompatibility_KVIS,
    eModelCompatibility_Max,
};
COREEX_ENUM_NAMES(EModelCompatibility)

// Photometric-noise limit class of a photometric-accuracy reference data set.
enum EPhotometricNoiseRMSLimit : int32_t
{
    ePhotometricNoiseRMSLimit_0A,
    ePhotometricNoiseRMSLimit_1A,
    ePhotometricNoiseRMSLimit_2A,
};
COREEX_ENUM_NAMES(EPhotometricNoiseRMSLimit)

// Kind of a certified service-tool filter.
enum EFilterType : int32_t
{
    eFilterType_Undefined,
    eFilterType_WavelengthAccuracy,
    eFilterType_PhotometricAccuracy,
    eFilterType_StrayLight,
};
COREEX_ENUM_NAMES(EFilterType)

// Photometric-accuracy method of a photometric-accuracy filter.
enum EPhotometricAccuracyMethod : int32_t
{
    ePhotometricAccuracyMethod_Undefined,
    ePhotometricAccuracyMethod_1A,
    ePhotometricAccuracyMethod_2A,
    ePhotometricAccuracyMethod_Alt,
};
COREEX_ENUM_NAMES(EPhotometricAccuracyMethod)
