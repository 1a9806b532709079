// Every record type that the record factory knows, through the registered
// callbacks: place in the table, descriptor, default blob, export shape, and blob
// and parameter-tree round trips of records with no default left.

#include <gtest/gtest.h>

#include "core/log.h"
#include "core/logger_manager.h"
#include "coreex/abstractrecord.h"
#include "importexport/RecordFactory.h"
#include "importexport/RecordTypeTable.h"
#include "importexport/SettingsRecordConverters.h"
#include "methods/records/MFScanRecord.h"
#include "resource/Session.h"
#include "setup/InstrumentProperties.h"
#include "support/logcapture.h"
#include "support/recordchecks.h"
#include "support/testsupport.h"

using importexport::RecordFactory;
using importexport::ResourceDescExport;
using importexport::ResourceParam;
using testsupport::blobOf;
using testsupport::exactBuffer;

namespace {

struct RecordTypeCase
{
    const char* type;
    uint32_t fields;
    size_t defaultBlob;
    const char* subtype; // the key of a settings record, which is its description's subtype
};

// In table order.
const RecordTypeCase kRecordTypes[] = {
    {"InstrumentProperties", 5, 24, ""},
    {"ModuleProperties", 5, 22, ""},
    {"LanguageSettingsRecord", 2, 25, "LanguageSettings"},
    {"GeneralSettingsRecord", 19, 103, "GeneralSettings"},
    {"LatestMethodsIdRecord", 6, 60, "LatestMethodsId"},
    {"SpectroSettingRecord", 4, 22, "SpectroSetting"},
    {"ServiceSettingRecord", 4, 24, "ServiceSetting"},
    {"FWUpdateRecord", 2, 24, "FWUpdateSetting"},
    {"AdjustmentRecord", 2, 26, "AdjustmentSetting"},
    {"InstrumentHistoryRecord", 2, 26, "InstrumentHistory"},
    {"InstrumentHistoryOperationRecord", 11, 57, ""},
    {"USBStickRecord", 1, 5, ""},
    {"PeripheralsRecord", 1, 16, "Peripherals"},
    {"InstrumentTypeRecord", 2, 23, "InstrumentType"},
    {"ChartSectionRecord", 5, 25, ""},
    {"MFWavelengthAccuracyOutputRecord", 4, 119, ""},
    {"WavelengthAccuracyMainResultsRecord", 10, 102, ""},
    {"WavelengthAccuracyOutputRecord", 5, 60, ""},
    {"MFPhotometricAccuracyOutputRecord", 4, 35, ""},
    {"PhotometricAccuracyMainResultsRecord", 4, 18, ""},
    {"PhotometricAccuracyOutputRecord", 15, 200, ""},
    {"MFPhotometricNoiseOutputRecord", 5, 120, ""},
    {"PhotometricNoiseMainResultsRecord", 10, 99, ""},
    {"PhotometricNoiseRawResultsRecord", 2, 28, ""},
    {"MFPhotometricDriftOutputRecord", 5, 93, ""},
    {"PhotometricDriftMainResultsRecord", 9, 72, ""},
    {"PhotometricDriftRawResultsRecord", 2, 28, ""},
    {"MFBaselineFlatnessOutputRecord", 5, 81, ""},
    {"BaselineFlatnessMainResultsRecord", 5, 60, ""},
    {"BaselineFlatnessRawResultsRecord", 4, 56, ""},
    {"MFStrayLightOutputRecord", 3, 111, ""},
    {"StrayLightMainResultsRecord", 9, 98, ""},
    {"ServiceOperationTest_UsbARecord", 4, 16, ""},
    {"ServiceOperationTest_UsbBRecord", 1, 4, ""},
    {"ServiceOperationTest_QrReaderRecord", 1, 4, ""},
    {"ServiceOperationTest_LidRecord", 1, 4, ""},
    {"ServiceOperationTest_CuvetteRecord", 12, 48, ""},
    {"ServiceOperationTest_InitRecord", 4, 16, ""},
    {"MFAdjustmentSystembaselineOutputRecord", 3, 21, ""},
    {"SystembaselineResultsRecord", 2, 8, ""},
    {"SystembaselineRawResultsRecord", 2, 10, ""},
    {"MFAdjustmentDarkcurrentOutputRecord", 3, 21, ""},
    {"DarkcurrentResultsRecord", 2, 8, ""},
    {"MFSampleRecord", 7, 50, ""},
    {"MFReportRecord", 3, 9, ""},
    {"MFCalculationRecord", 19, 374, ""},
    {"MFEndOfMethodRecord", 1, 1, ""},
    {"MFTitleRecord", 5, 27, ""},
    {"MFOpticalPathRecord", 6, 61, ""},
    {"MFWavePathRecord", 19, 253, ""},
    {"MFPhotometricRecord", 3, 12, ""},
    {"MFTervalinPhotometricRecord", 3, 12, ""},
    {"MFBlankRecord", 21, 120, ""},
    {"MFAdjustmentOldRecord", 3, 13, ""},
    {"MFAdjustmentRecord", 4, 18, ""},
    {"MFOperationUSBARecord", 4, 20, ""},
    {"MFOperationQrReaderRecord", 1, 5, ""},
    {"MFOperationLidRecord", 1, 5, ""},
    {"MFOperationCuvetteRecord", 12, 60, ""},
    {"MFScanRecord", 2, 8, ""},
    {"MFPeakValleyRecord", 6, 82, ""},
    {"MFQuantificationRecord", 73, 572, ""},
    {"MFColorRecord", 41, 531, ""},
    {"MFTervalinRecord", 46, 231, ""},
    {"MFTervalinDiffRecord", 12, 58, ""},
    {"MFPerformanceTestRecord", 44, 626, ""},
    {"MFServiceRecord", 37, 637, ""},
    {"MFFilterInitializationRecord", 1, 4, ""},
    {"MFGratingInitializationRecord", 1, 4, ""},
    {"MFWavelengthCalibrationRecord", 1, 4, ""},
    {"MFLightSourceInitializationRecord", 1, 4, ""},
    {"MFServiceDiagnosisRecord", 7, 89, ""},
    {"MFServiceInstrumentHistoryRecord", 1, 5, ""},
    {"ReferencePhotometricAccuracyValuesRecord", 3, 72, ""},
    {"ReferencePhotometricAccuracyRecord", 4, 36, ""},
    {"ReferenceWavelengthAccuracyRecord", 4, 56, ""},
    {"ReferenceStrayLigthRecord", 4, 76, ""},
    {"ReferenceDiagnosisRecord", 7, 88, ""},
    {"ServiceTool_DescriptionRecord", 9, 50, ""},
    {"ServiceTool_DescriptionRecord_PA", 10, 54, ""},
    {"ServiceTool_PhotometricAccuracyFilterRecord", 2, 58, ""},
    {"ServiceTool_WavelengthAccuracyFilterRecord", 2, 54, ""},
    {"ServiceTool_StrayLightFilterRecord", 2, 54, ""},
    {"ServiceTool_DiagnosisRecord", 1, 4, ""},
    {"ServiceHistoryItem", 2, 13, ""},
};
static_assert(std::size(kRecordTypes) == importexport::kRecordTypeCount);

class RecordTypeTable : public ::testing::Test
{
protected:
    // What the program registers at start (a test elsewhere may have replaced it).
    void SetUp() override
    {
        ASSERT_NE(importexport::recordFactoryRegistrar(), nullptr);
        RecordFactory::instance()->registerCallbacks(
            &importexport::createAddSessionByType, &importexport::createDelSessionByType,
            &importexport::importRecordByType, &importexport::exportRecordByType);
    }
    static std::unique_ptr<coreex::abstractrecord> import(const importexport::ResourceDesc& desc)
    {
        return std::unique_ptr<coreex::abstractrecord>(RecordFactory::instance()->importRecord(desc));
    }
};

} // namespace

TEST_F(RecordTypeTable, EveryRecordTypeConvertsAndStoresThroughTheFactory)
{
    for (size_t index = 0; index < std::size(kRecordTypes); ++index) {
        const RecordTypeCase& c = kRecordTypes[index];
        SCOPED_TRACE(c.type);
        EXPECT_STREQ(importexport::recordTypeName(index), c.type);
        EXPECT_EQ(importexport::findRecordType(c.type), static_cast<int>(index));
        const coreex::RecordTypeDescriptor* type = importexport::recordTypeDescriptor(index);
        ASSERT_NE(type, nullptr);
        EXPECT_STREQ(type->name, c.type);
        EXPECT_EQ(type->flag, c.subtype[0] != '\0' || index == 11 ? 1u : 0u);
        ASSERT_EQ(type->fieldCount, c.fields);

        // A description without parameters imports as the default record.
        auto record = import(ResourceDescExport(c.type));
        ASSERT_TRUE(record);
        ASSERT_EQ(record->getType().descriptor, type);
        EXPECT_EQ(blobOf(*record).size(), c.defaultBlob);

        // Export: one parameter per field in declaration order, the key as subtype.
        auto desc = RecordFactory::instance()->exportRecord(*record);
        ASSERT_TRUE(desc);
        EXPECT_EQ(desc->getType(), c.type);
        EXPECT_EQ(desc->getSubtype(), c.subtype);
        const auto& params = dynamic_cast<const ResourceDescExport&>(*desc).params();
        ASSERT_EQ(params.size(), c.fields);
        for (uint32_t i = 0; i < c.fields; ++i) {
            const coreex::FieldDescriptor& field = type->fields[i];
            EXPECT_EQ(params[i].getName(), field.name);
            const bool isEnum = field.typeCode == coreex::eRecordTypeEnum;
            const char* word = field.sequenceFlag               ? "sequence"
                               : field.typeCode == coreex::eRecordTypeRecord ? "record"
                               : isEnum                         ? "enum"
                                                                : field.typeName;
            EXPECT_EQ(params[i].getType(), word) << field.name;
            EXPECT_EQ(params[i].getSubtype(), isEnum ? field.typeName : "") << field.name;
            if (isEnum) { // every enumeration default lies in its table
                EXPECT_FALSE(params[i].getValueName().empty()) << field.name;
            }
        }

        // Blob round trip of a record with no default left.
        std::unique_ptr<coreex::abstractrecord> filled(type->create());
        testsupport::fillWithOtherValues(*filled);
        const auto blob = blobOf(*filled);
        std::unique_ptr<coreex::abstractrecord> back(type->create());
        core::bytebuffer buffer = exactBuffer(blob);
        ASSERT_TRUE(core::deserialize(*back, buffer));
        EXPECT_TRUE(coreex::recordEquals(*filled, *back));
        EXPECT_EQ(blobOf(*back), blob);

        // A blob cut in its last byte is refused and changes nothing.
        core::bytebuffer cut = exactBuffer(testsupport::Bytes(blob.begin(), blob.end() - 1));
        const auto before = blobOf(*back);
        EXPECT_FALSE(core::deserialize(*back, cut));
        EXPECT_EQ(blobOf(*back), before);

        // Parameter-tree round trip through the factory, nested records included.
        auto exported = RecordFactory::instance()->exportRecord(*filled);
        ASSERT_TRUE(exported);
        auto imported = import(*exported);
        ASSERT_TRUE(imported);
        EXPECT_TRUE(coreex::recordEquals(*filled, *imported));
        EXPECT_EQ(testsupport::treeTexts(*RecordFactory::instance()->exportRecord(*imported)),
                  testsupport::treeTexts(*exported));
    }
}

TEST_F(RecordTypeTable, UnknownNamesAndRecordsThatAreNoSettingsGetNothing)
{
    EXPECT_EQ(importexport::findRecordType("generalsettingsrecord"), -1);
    EXPECT_FALSE(import(ResourceDescExport("generalsettingsrecord")));
    EXPECT_FALSE(import(ResourceDescExport("")));
    auto general = import(ResourceDescExport("GeneralSettingsRecord"));
    ASSERT_TRUE(general);
    EXPECT_NE(dynamic_cast<GeneralSettingsRecord*>(general.get()), nullptr);

    // Sessions only for the settings records.
    for (const char* name : {"InstrumentHistoryOperationRecord", "MFScanRecord", "InstrumentProperties",
                             "ChartSectionRecord", "NoSuchRecord"}) {
        EXPECT_EQ(RecordFactory::instance()->createAddSession(ResourceDescExport(name)), nullptr) << name;
        EXPECT_EQ(RecordFactory::instance()->createDelSession(ResourceDescExport(name)), nullptr) << name;
    }

    InstrumentProperties properties;
    properties.instrument_name = "Photometer";
    properties.modules_properties.resize(2);
    properties.modules_properties[1].module_id = 7;
    auto desc = RecordFactory::instance()->exportRecord(properties);
    ASSERT_TRUE(desc);
    EXPECT_EQ(desc->getParam("instrument_name").getType(), "string");
    const auto modules = desc->getParam("modules_properties").getItems();
    ASSERT_EQ(modules.size(), 2u);
    EXPECT_EQ(modules.back()->getRecord()->getType(), "ModuleProperties");
    EXPECT_EQ(modules.back()->getRecord()->getParam("module_id").getValue(), "7");
}

TEST_F(RecordTypeTable, SettingsDescriptionsBecomeAddAndDeleteSessions)
{
    ResourceDescExport spectro("SpectroSettingRecord");
    spectro.addParam(ResourceParam("m_sampleId", "boolean", "true"));
    std::unique_ptr<resource::Session> add(RecordFactory::instance()->createAddSession(spectro));
    auto* typed = dynamic_cast<resource::SpectroSettingRecord_AddSession*>(add.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->getRecord().m_name, "SpectroSetting");
    EXPECT_TRUE(typed->getRecord().m_sampleId);
    EXPECT_TRUE(typed->getRecord().m_exportKovaDirect);

    ResourceDescExport adjustment("AdjustmentRecord");
    adjustment.addParam(ResourceParam("m_adjustmenttype", "enum", "1"));
    std::unique_ptr<resource::Session> addAdjustment(RecordFactory::instance()->createAddSession(adjustment));
    auto* adjustmentSession = dynamic_cast<resource::AdjustmentRecord_AddSession*>(addAdjustment.get());
    ASSERT_NE(adjustmentSession, nullptr);
    EXPECT_EQ(adjustmentSession->getRecord().m_adjustmenttype, eAdjustment_Darkcurrent);

    ResourceDescExport service("ServiceSettingRecord");
    service.addParam(ResourceParam("m_name", "wstring", "ServiceSetting"));
    std::unique_ptr<resource::Session> del(RecordFactory::instance()->createDelSession(service));
    auto* delTyped = dynamic_cast<resource::ServiceSettingRecord_DelSession*>(del.get());
    ASSERT_NE(delTyped, nullptr);
    EXPECT_EQ(delTyped->getResourceKey().name, "ServiceSetting");

    // No key parameter: a delete session on the empty name.
    std::unique_ptr<resource::Session> delUsb(
        RecordFactory::instance()->createDelSession(ResourceDescExport("USBStickRecord")));
    auto* usb = dynamic_cast<resource::USBStickRecord_DelSession*>(delUsb.get());
    ASSERT_NE(usb, nullptr);
    EXPECT_EQ(usb->getResourceKey().name, "");
}

TEST_F(RecordTypeTable, UnknownTypesAndItemsThatCannotBeBuiltAreLogged)
{
    // Every level on.
    testsupport::ChannelLogCapture log(core::log::log_channel_DB_IMPORT(), "import", 0x00FFFFFFu);
    EXPECT_FALSE(import(ResourceDescExport("generalsettingsrecord")));
    EXPECT_EQ(RecordFactory::instance()->createAddSession(ResourceDescExport("MFScanRecord")), nullptr);

    InstrumentHistoryRecord history;
    history.OperationList.resize(2);
    history.OperationList[1].m_instrument_FW = "1.1.04";
    auto desc = RecordFactory::instance()->exportRecord(history);
    const auto items = desc->getParam("OperationList").getItems();
    auto unknown = std::make_shared<ResourceParam>("", "record", "");
    unknown->setRecord(std::make_shared<ResourceDescExport>("NoSuchRecord"));
    ResourceParam list("OperationList", "sequence", "");
    list.setItems({items.front(), unknown, items.back()});
    ResourceDescExport changed("InstrumentHistoryRecord");
    changed.addParam(desc->getParam("m_name"));
    changed.addParam(list);
    auto imported = import(changed);
    auto* typed = dynamic_cast<InstrumentHistoryRecord*>(imported.get());
    ASSERT_NE(typed, nullptr);
    ASSERT_EQ(typed->OperationList.size(), 2u);
    EXPECT_EQ(typed->OperationList[1].m_instrument_FW, "1.1.04");

    EXPECT_EQ(log.text(), " -> ERROR: Unknown record type \"generalsettingsrecord\"\n"
                          " -> ERROR: Unknown record type \"MFScanRecord\"\n"
                          " -> ERROR: Unknown record type \"NoSuchRecord\"\n"
                          " -> ERROR: inner_record is null pointer\n");
}
