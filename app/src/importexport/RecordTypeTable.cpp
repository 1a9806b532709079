#include "importexport/RecordTypeTable.h"

#include "core/log.h"
#include "coreex/abstractrecord.h"
#include "importexport/RecordFactory.h"
#include "importexport/ResourceDesc.h"
#include "importexport/SettingsRecordConverters.h"
#include "methods/records/MFAdjustmentOldRecord.h"
#include "methods/records/MFAdjustmentRecord.h"
#include "methods/records/MFBlankRecord.h"
#include "methods/records/MFCalculationRecord.h"
#include "methods/records/MFColorRecord.h"
#include "methods/records/MFEndOfMethodRecord.h"
#include "methods/records/MFFilterInitializationRecord.h"
#include "methods/records/MFGratingInitializationRecord.h"
#include "methods/records/MFLightSourceInitializationRecord.h"
#include "methods/records/MFOperationCuvetteRecord.h"
#include "methods/records/MFOperationLidRecord.h"
#include "methods/records/MFOperationQrReaderRecord.h"
#include "methods/records/MFOperationUSBARecord.h"
#include "methods/records/MFOpticalPathRecord.h"
#include "methods/records/MFPeakValleyRecord.h"
#include "methods/records/MFPerformanceTestRecord.h"
#include "methods/records/MFPhotometricRecord.h"
#include "methods/records/MFQuantificationRecord.h"
#include "methods/records/MFReportRecord.h"
#include "methods/records/MFSampleRecord.h"
#include "methods/records/MFScanRecord.h"
#include "methods/records/MFServiceDiagnosisRecord.h"
#include "methods/records/MFServiceInstrumentHistoryRecord.h"
#include "methods/records/MFServiceRecord.h"
#include "methods/records/MFTervalinDiffRecord.h"
#include "methods/records/MFTervalinPhotometricRecord.h"
#include "methods/records/MFTervalinRecord.h"
#include "methods/records/MFTitleRecord.h"
#include "methods/records/MFWavePathRecord.h"
#include "methods/records/MFWavelengthCalibrationRecord.h"
#include "result/ChartSectionRecord.h"
#include "result/MFAdjustmentOutputRecords.h"
#include "result/MFBaselineFlatnessOutputRecord.h"
#include "result/MFPhotometricAccuracyOutputRecord.h"
#include "result/MFPhotometricDriftOutputRecord.h"
#include "result/MFPhotometricNoiseOutputRecord.h"
#include "result/MFStrayLightOutputRecord.h"
#include "result/MFWavelengthAccuracyOutputRecord.h"
#include "result/ReferenceRecords.h"
#include "result/ServiceHistoryItem.h"
#include "result/ServiceOperationTestRecords.h"
#include "result/ServiceToolRecords.h"
#include "setup/InstrumentProperties.h"
#include "util/NameIndex.h"

namespace importexport {

namespace recordtypetable_detail {

struct RecordTypeEntry
{
    const char* name;
    const coreex::RecordTypeDescriptor& (*descriptor)();
    coreex::abstractrecord* (*importRecord)(const ResourceDesc&);
    std::shared_ptr<ResourceDesc> (*exportRecord)(const coreex::abstractrecord&);
    resource::Session* (*addSession)(const ResourceDesc&); // settings records only
    resource::Session* (*delSession)(const ResourceDesc&);
};

template <typename R, typename Converter> coreex::abstractrecord* importWith(const ResourceDesc& desc)
{
    return Converter().importRecord(desc).release();
}

template <typename R, typename Converter> std::shared_ptr<ResourceDesc> exportWith(const coreex::abstractrecord& record)
{
    return Converter().exportRecord(static_cast<const R&>(record));
}

template <typename Converter> resource::Session* addSessionWith(const ResourceDesc& desc)
{
    return Converter().createAddSession(desc);
}

template <typename Converter> resource::Session* delSessionWith(const ResourceDesc& desc)
{
    return Converter().createDelSession(desc);
}

#define RECORD_TYPE(R) {#R, &R::descriptor, &importWith<R, R##_Converter>, &exportWith<R, R##_Converter>, nullptr, nullptr}
#define SETTINGS_RECORD_TYPE(R)                                                                                        \
    {#R,                                                                                                               \
     &R::descriptor,                                                                                                   \
     &importWith<R, R##_Converter>,                                                                                    \
     &exportWith<R, R##_Converter>,                                                                                    \
     &addSessionWith<R##_Converter>,                                                                                   \
     &delSessionWith<R##_Converter>}

const RecordTypeEntry kRecordTypes[kRecordTypeCount] = {
    RECORD_TYPE(InstrumentProperties),
    RECORD_TYPE(ModuleProperties),
    SETTINGS_RECORD_TYPE(LanguageSettingsRecord),
    SETTINGS_RECORD_TYPE(GeneralSettingsRecord),
    SETTINGS_RECORD_TYPE(LatestMethodsIdRecord),
    SETTINGS_RECORD_TYPE(SpectroSettingRecord),
    SETTINGS_RECORD_TYPE(ServiceSettingRecord),
    SETTINGS_RECORD_TYPE(FWUpdateRecord),
    SETTINGS_RECORD_TYPE(AdjustmentRecord),
    SETTINGS_RECORD_TYPE(InstrumentHistoryRecord),
    RECORD_TYPE(InstrumentHistoryOperationRecord),
    SETTINGS_RECORD_TYPE(USBStickRecord),
    SETTINGS_RECORD_TYPE(PeripheralsRecord),
    SETTINGS_RECORD_TYPE(InstrumentTypeRecord),
    RECORD_TYPE(ChartSectionRecord),
    RECORD_TYPE(MFWavelengthAccuracyOutputRecord),
    RECORD_TYPE(WavelengthAccuracyMainResultsRecord),
    RECORD_TYPE(WavelengthAccuracyOutputRecord),
    RECORD_TYPE(MFPhotometricAccuracyOutputRecord),
    RECORD_TYPE(PhotometricAccuracyMainResultsRecord),
    RECORD_TYPE(PhotometricAccuracyOutputRecord),
    RECORD_TYPE(MFPhotometricNoiseOutputRecord),
    RECORD_TYPE(PhotometricNoiseMainResultsRecord),
    RECORD_TYPE(PhotometricNoiseRawResultsRecord),
    RECORD_TYPE(MFPhotometricDriftOutputRecord),
    RECORD_TYPE(PhotometricDriftMainResultsRecord),
    RECORD_TYPE(PhotometricDriftRawResultsRecord),
    RECORD_TYPE(MFBaselineFlatnessOutputRecord),
    RECORD_TYPE(BaselineFlatnessMainResultsRecord),
    RECORD_TYPE(BaselineFlatnessRawResultsRecord),
    RECORD_TYPE(MFStrayLightOutputRecord),
    RECORD_TYPE(StrayLightMainResultsRecord),
    RECORD_TYPE(ServiceOperationTest_UsbARecord),
    RECORD_TYPE(ServiceOperationTest_UsbBRecord),
    RECORD_TYPE(ServiceOperationTest_QrReaderRecord),
    RECORD_TYPE(ServiceOperationTest_LidRecord),
    RECORD_TYPE(ServiceOperationTest_CuvetteRecord),
    RECORD_TYPE(ServiceOperationTest_InitRecord),
    RECORD_TYPE(MFAdjustmentSystembaselineOutputRecord),
    RECORD_TYPE(SystembaselineResultsRecord),
    RECORD_TYPE(SystembaselineRawResultsRecord),
    RECORD_TYPE(MFAdjustmentDarkcurrentOutputRecord),
    RECORD_TYPE(DarkcurrentResultsRecord),
    RECORD_TYPE(MFSampleRecord),
    RECORD_TYPE(MFReportRecord),
    RECORD_TYPE(MFCalculationRecord),
    RECORD_TYPE(MFEndOfMethodRecord),
    RECORD_TYPE(MFTitleRecord),
    RECORD_TYPE(MFOpticalPathRecord),
    RECORD_TYPE(MFWavePathRecord),
    RECORD_TYPE(MFPhotometricRecord),
    RECORD_TYPE(MFTervalinPhotometricRecord),
    RECORD_TYPE(MFBlankRecord),
    RECORD_TYPE(MFAdjustmentOldRecord),
    RECORD_TYPE(MFAdjustmentRecord),
    RECORD_TYPE(MFOperationUSBARecord),
    RECORD_TYPE(MFOperationQrReaderRecord),
    RECORD_TYPE(MFOperationLidRecord),
    RECORD_TYPE(MFOperationCuvetteRecord),
    RECORD_TYPE(MFScanRecord),
    RECORD_TYPE(MFPeakValleyRecord),
    RECORD_TYPE(MFQuantificationRecord),
    RECORD_TYPE(MFColorRecord),
    RECORD_TYPE(MFTervalinRecord),
    RECORD_TYPE(MFTervalinDiffRecord),
    RECORD_TYPE(MFPerformanceTestRecord),
    RECORD_TYPE(MFServiceRecord),
    RECORD_TYPE(MFFilterInitializationRecord),
    RECORD_TYPE(MFGratingInitializationRecord),
    RECORD_TYPE(MFWavelengthCalibrationRecord),
    RECORD_TYPE(MFLightSourceInitializationRecord),
    RECORD_TYPE(MFServiceDiagnosisRecord),
    RECORD_TYPE(MFServiceInstrumentHistoryRecord),
    RECORD_TYPE(ReferencePhotometricAccuracyValuesRecord),
    RECORD_TYPE(ReferencePhotometricAccuracyRecord),
    RECORD_TYPE(ReferenceWavelengthAccuracyRecord),
    RECORD_TYPE(ReferenceStrayLigthRecord),
    RECORD_TYPE(ReferenceDiagnosisRecord),
    RECORD_TYPE(ServiceTool_DescriptionRecord),
    RECORD_TYPE(ServiceTool_DescriptionRecord_PA),
    RECORD_TYPE(ServiceTool_PhotometricAccuracyFilterRecord),
    RECORD_TYPE(ServiceTool_WavelengthAccuracyFilterRecord),
    RECORD_TYPE(ServiceTool_StrayLightFilterRecord),
    RECORD_TYPE(ServiceTool_DiagnosisRecord),
    RECORD_TYPE(ServiceHistoryItem),
};

#undef RECORD_TYPE
#undef SETTINGS_RECORD_TYPE

const RecordTypeEntry* findEntry(const std::string& typeName)
{
    const int index = findRecordType(typeName);
    if (index < 0) {
        CORE_LOG(DB_IMPORT, core::log::kLevelEvent, " -> ERROR: Unknown record type \"%s\"", typeName.c_str());
        return nullptr;
    }
    return &kRecordTypes[index];
}

// The entry of a settings record, logged like an unknown name for any other.
const RecordTypeEntry* findSettingsEntry(const std::string& typeName)
{
    const int index = findRecordType(typeName);
    if (index < 0 || kRecordTypes[index].addSession == nullptr) {
        CORE_LOG(DB_IMPORT, core::log::kLevelEvent, " -> ERROR: Unknown record type \"%s\"", typeName.c_str());
        return nullptr;
    }
    return &kRecordTypes[index];
}

class RecordFactoryRegistrar
{
public:
    RecordFactoryRegistrar()
    {
        RecordFactory::instance()->registerCallbacks(&createAddSessionByType, &createDelSessionByType,
                                                     &importRecordByType, &exportRecordByType);
    }
    ~RecordFactoryRegistrar() { RecordFactory::destroyInstance(); }
};

const RecordFactoryRegistrar g_recordFactoryRegistrar;

} // namespace recordtypetable_detail

using recordtypetable_detail::kRecordTypes;

const char* recordTypeName(std::size_t index)
{
    return index < kRecordTypeCount ? kRecordTypes[index].name : nullptr;
}

int findRecordType(const std::string& typeName)
{
    static const util::NameIndex index(kRecordTypes, [](const auto& entry) { return entry.name; });
    return index.find(typeName);
}

const coreex::RecordTypeDescriptor* recordTypeDescriptor(std::size_t index)
{
    return index < kRecordTypeCount ? &kRecordTypes[index].descriptor() : nullptr;
}

resource::Session* createAddSessionByType(const ResourceDesc& desc)
{
    const auto* entry = recordtypetable_detail::findSettingsEntry(desc.getType());
    return entry ? entry->addSession(desc) : nullptr;
}

resource::Session* createDelSessionByType(const ResourceDesc& desc)
{
    const auto* entry = recordtypetable_detail::findSettingsEntry(desc.getType());
    return entry ? entry->delSession(desc) : nullptr;
}

coreex::abstractrecord* importRecordByType(const ResourceDesc& desc)
{
    const auto* entry = recordtypetable_detail::findEntry(desc.getType());
    return entry ? entry->importRecord(desc) : nullptr;
}

std::shared_ptr<ResourceDesc> exportRecordByType(const coreex::abstractrecord& record)
{
    const coreex::RecordTypeRef ref = record.getType();
    const auto* entry = recordtypetable_detail::findEntry(ref.descriptor->name);
    // A record of another class that happens to bear a table name is not converted.
    if (entry == nullptr || &entry->descriptor() != ref.descriptor)
        return nullptr;
    return entry->exportRecord(record);
}

const void* recordFactoryRegistrar()
{
    return &recordtypetable_detail::g_recordFactoryRegistrar;
}

} // namespace importexport
