#pragma once
// The certified filters of the service tool as their files bring them in: the
// filter's description (identity and certificate) and its reference data sets;
// the diagnosis set has reference data only.

#include "coreex/RecordDeclare.h"
#include "importexport/RecordConverter.h"
#include "result/ReferenceRecords.h"
#include "result/ServiceRecordEnums.h"

// Identity and certificate of a wavelength-accuracy or stray-light filter. Default
// blob 50 bytes; both dates default to the time of construction.
#define SERVICE_TOOL_DESCRIPTION_RECORD_FIELDS(F)                                                            \
    F(filter_type, Enum(EFilterType), eFilterType_Undefined)                                                 \
    F(material_id, WString)                                                                                  \
    F(username, WString)                                                                                     \
    F(manufacturer, WString)                                                                                 \
    F(article_id, WString)                                                                                   \
    F(serial_id, WString)                                                                                    \
    F(certificate_id, WString)                                                                               \
    F(certificate_date, DateTime)                                                                            \
    F(expired_date, DateTime)
COREEX_RECORD(ServiceTool_DescriptionRecord, SERVICE_TOOL_DESCRIPTION_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ServiceTool_DescriptionRecord)

// The same for a photometric-accuracy filter, with its method second. Default blob
// 54 bytes.
#define SERVICE_TOOL_DESCRIPTION_RECORD_PA_FIELDS(F)                                                         \
    F(filter_type, Enum(EFilterType), eFilterType_Undefined)                                                 \
    F(photometric_accuracy_method, Enum(EPhotometricAccuracyMethod), ePhotometricAccuracyMethod_Undefined)   \
    F(material_id, WString)                                                                                  \
    F(username, WString)                                                                                     \
    F(manufacturer, WString)                                                                                 \
    F(article_id, WString)                                                                                   \
    F(serial_id, WString)                                                                                    \
    F(certificate_id, WString)                                                                               \
    F(certificate_date, DateTime)                                                                            \
    F(expired_date, DateTime)
COREEX_RECORD(ServiceTool_DescriptionRecord_PA, SERVICE_TOOL_DESCRIPTION_RECORD_PA_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ServiceTool_DescriptionRecord_PA)

#define SERVICE_TOOL_PHOTOMETRIC_ACCURACY_FILTER_RECORD_FIELDS(F)                                            \
    F(description_record, Record(ServiceTool_DescriptionRecord_PA))                                          \
    F(reference_values, Sequence(ReferencePhotometricAccuracyRecord))
COREEX_RECORD(ServiceTool_PhotometricAccuracyFilterRecord, SERVICE_TOOL_PHOTOMETRIC_ACCURACY_FILTER_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ServiceTool_PhotometricAccuracyFilterRecord)

#define SERVICE_TOOL_WAVELENGTH_ACCURACY_FILTER_RECORD_FIELDS(F)                                             \
    F(description_record, Record(ServiceTool_DescriptionRecord))                                             \
    F(reference_values, Sequence(ReferenceWavelengthAccuracyRecord))
COREEX_RECORD(ServiceTool_WavelengthAccuracyFilterRecord, SERVICE_TOOL_WAVELENGTH_ACCURACY_FILTER_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ServiceTool_WavelengthAccuracyFilterRecord)

#define SERVICE_TOOL_STRAY_LIGHT_FILTER_RECORD_FIELDS(F)                                                     \
    F(description_record, Record(ServiceTool_DescriptionRecord))                                             \
    F(reference_values, Sequence(ReferenceStrayLigthRecord))
COREEX_RECORD(ServiceTool_StrayLightFilterRecord, SERVICE_TOOL_STRAY_LIGHT_FILTER_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ServiceTool_StrayLightFilterRecord)

#define SERVICE_TOOL_DIAGNOSIS_RECORD_FIELDS(F) F(reference_values, Sequence(ReferenceDiagnosisRecord))
COREEX_RECORD(ServiceTool_DiagnosisRecord, SERVICE_TOOL_DIAGNOSIS_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ServiceTool_DiagnosisRecord)
