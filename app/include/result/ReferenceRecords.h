#pragma once
// Certified reference data of the service-tool filters: the reference data sets of
// the photometric-accuracy, wavelength-accuracy and stray-light filters and of the
// diagnosis set, each valid for one group of instrument models.

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "methods/MFEnums.h"
#include "result/ServiceRecordEnums.h"

// One certified point of a photometric-accuracy filter; every value NaN until set.
// Blob 72 bytes.
#define REFERENCE_PHOTOMETRIC_ACCURACY_VALUES_RECORD_FIELDS(F)                                               \
    F(wavelength, Decimal, "NaN")                                                                            \
    F(reference_absorbance, Decimal, "NaN")                                                                  \
    F(calibration_uncertainty, Decimal, "NaN")
COREEX_RECORD(ReferencePhotometricAccuracyValuesRecord, REFERENCE_PHOTOMETRIC_ACCURACY_VALUES_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ReferencePhotometricAccuracyValuesRecord)

// Blob 36 bytes plus 72 per point.
#define REFERENCE_PHOTOMETRIC_ACCURACY_RECORD_FIELDS(F)                                                      \
    F(model_compatibility, Enum(EModelCompatibility), eModelCompatibility_KUV)                               \
    F(photometric_noise_rms_limit, Enum(EPhotometricNoiseRMSLimit), ePhotometricNoiseRMSLimit_1A)            \
    F(sbw, Decimal, "0")                                                                                     \
    F(reference_values, Sequence(ReferencePhotometricAccuracyValuesRecord))
COREEX_RECORD(ReferencePhotometricAccuracyRecord, REFERENCE_PHOTOMETRIC_ACCURACY_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ReferencePhotometricAccuracyRecord)

// The reference values are plain decimals. Blob 56 bytes plus 24 per value.
#define REFERENCE_WAVELENGTH_ACCURACY_RECORD_FIELDS(F)                                                       \
    F(model_compatibility, Enum(EModelCompatibility), eModelCompatibility_KUV)                               \
    F(sbw, Decimal, "0")                                                                                     \
    F(calibration_uncertainty, Decimal, "0")                                                                 \
    F(reference_values, DecimalSequence)
COREEX_RECORD(ReferenceWavelengthAccuracyRecord, REFERENCE_WAVELENGTH_ACCURACY_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ReferenceWavelengthAccuracyRecord)

// Blob 76 bytes.
#define REFERENCE_STRAY_LIGTH_RECORD_FIELDS(F)                                                               \
    F(model_compatibility, Enum(EModelCompatibility), eModelCompatibility_KUV)                               \
    F(sbw, Decimal, "2")                                                                                     \
    F(limit, Decimal, "0.10")                                                                                \
    F(wavelength, Decimal, "220")
COREEX_RECORD(ReferenceStrayLigthRecord, REFERENCE_STRAY_LIGTH_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ReferenceStrayLigthRecord)

// One certified diagnosis setting: a fixed wavelength or a scanned range, filter
// position and gain. Nothing checks that the settings agree. Blob 88 bytes.
#define REFERENCE_DIAGNOSIS_RECORD_FIELDS(F)                                                                 \
    F(model_compatibility, Enum(EModelCompatibility), eModelCompatibility_KUV)                               \
    F(diagType, Enum(EDiagType), eDiagType_Fix)                                                              \
    F(diagWavelength, Decimal, "400.0")                                                                      \
    F(diagFilterPos, Enum(EDiagFilterPos), eDiagFilterPos_0)                                                 \
    F(diagGainDetect, Enum(EDiagGainDetect), eDiagGainDetect_1)                                              \
    F(diagScanMinWavelength, Decimal, "400.0")                                                               \
    F(diagScanMaxWavelength, Decimal, "400.0")
COREEX_RECORD(ReferenceDiagnosisRecord, REFERENCE_DIAGNOSIS_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ReferenceDiagnosisRecord)
