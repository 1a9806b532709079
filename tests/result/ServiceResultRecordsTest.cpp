// Performance-test, adjustment, service-test, reference and service-tool records:
// their defaults as exported, value names at the ends of their tables, exact blobs,
// decimal equality, sequences of plain values and nested imports.

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "importexport/RecordFactory.h"
#include "importexport/RecordTypeTable.h"
#include "importexport/SettingsRecordConverters.h"
#include "result/MFAdjustmentOutputRecords.h"
#include "result/MFPhotometricAccuracyOutputRecord.h"
#include "result/MFPhotometricDriftOutputRecord.h"
#include "result/MFPhotometricNoiseOutputRecord.h"
#include "result/MFStrayLightOutputRecord.h"
#include "result/MFWavelengthAccuracyOutputRecord.h"
#include "result/ReferenceRecords.h"
#include "result/ServiceHistoryItem.h"
#include "result/ServiceOperationTestRecords.h"
#include "result/ServiceToolRecords.h"
#include "support/recordchecks.h"

using importexport::RecordFactory;
using importexport::ResourceDescExport;
using importexport::ResourceParam;
using testsupport::blobOf;
using testsupport::Bytes;
using testsupport::exactBuffer;

namespace {

class ServiceResultRecords : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RecordFactory::instance()->registerCallbacks(
            &importexport::createAddSessionByType, &importexport::createDelSessionByType,
            &importexport::importRecordByType, &importexport::exportRecordByType);
    }

    static std::unique_ptr<coreex::abstractrecord> make(const char* type)
    {
        const int index = importexport::findRecordType(type);
        EXPECT_GE(index, 0) << type;
        return std::unique_ptr<coreex::abstractrecord>(
            index < 0 ? nullptr : importexport::recordTypeDescriptor(index)->create());
    }

    static void setEnum(coreex::abstractrecord& record, const char* field, int32_t value)
    {
        const coreex::RecordTypeRef ref = record.getType();
        for (uint32_t i = 0; i < ref.fieldCount(); ++i) {
            if (std::strcmp(ref.fieldDescriptor(i).name, field) == 0) {
                std::memcpy(ref.field(i), &value, sizeof value);
                return;
            }
        }
        ADD_FAILURE() << "no field " << field;
    }
};

std::shared_ptr<ResourceParam> recordItem(std::shared_ptr<importexport::ResourceDesc> nested)
{
    auto item = std::make_shared<ResourceParam>("", "record", "");
    item->setRecord(std::move(nested));
    return item;
}

Bytes withText(Bytes bytes, const std::string& text)
{
    const uint32_t length = static_cast<uint32_t>(text.size() + 1);
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<unsigned char>(length >> (8 * i)));
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

} // namespace

TEST_F(ServiceResultRecords, DefaultRecordsExportTheirDeclaredTexts)
{
    using Case = testsupport::ExportedDefault;
    const Case cases[] = {
        {"WavelengthAccuracyMainResultsRecord", "calib_uncertainty", "decfloat", "", "0.0100", ""},
        {"WavelengthAccuracyMainResultsRecord", "ins_specification", "decfloat", "", "1.5", ""},
        {"WavelengthAccuracyMainResultsRecord", "limit", "decfloat", "", "1.64", ""},
        {"WavelengthAccuracyMainResultsRecord", "limitPlusMinus_unit", "enum", "ECommonUnit", "3",
         "eCommonUnit_nm"},
        {"WavelengthAccuracyMainResultsRecord", "overall_status", "enum", "EStatus", "2", "eStatus_Failed"},
        {"WavelengthAccuracyMainResultsRecord", "output_list", "sequence", "", "", ""},
        {"WavelengthAccuracyOutputRecord", "wavelength", "decfloat", "", "NaN", ""},
        {"WavelengthAccuracyOutputRecord", "deviation", "decfloat", "", "0.1", ""},
        {"MFWavelengthAccuracyOutputRecord", "main_results", "record", "", "", ""},
        {"PhotometricAccuracyOutputRecord", "wavelength", "decfloat", "", "NaN", ""},
        {"PhotometricAccuracyOutputRecord", "ref_abs", "decfloat", "", "0.1000", ""},
        {"PhotometricAccuracyOutputRecord", "ins_specification", "decfloat", "", "0.0050", ""},
        {"PhotometricAccuracyOutputRecord", "limit", "decfloat", "", "0.0084", ""},
        {"PhotometricAccuracyOutputRecord", "limitPlusMinus_unit", "enum", "ECommonUnit", "1",
         "eCommonUnit_absorbance"},
        {"PhotometricNoiseMainResultsRecord", "wavelength", "decfloat", "", "340.0", ""},
        {"PhotometricNoiseMainResultsRecord", "duration", "short", "", "0", ""},
        {"PhotometricNoiseMainResultsRecord", "duration_unit", "enum", "ECommonUnit", "4",
         "eCommonUnit_Second"},
        {"PhotometricNoiseMainResultsRecord", "limit", "decfloat", "", "0.0010", ""},
        {"PhotometricNoiseRawResultsRecord", "measured_value", "decfloat", "", "0.100", ""},
        {"PhotometricDriftMainResultsRecord", "photometric_drift", "decfloat", "", "0.0012", ""},
        {"PhotometricDriftMainResultsRecord", "interval_unit", "enum", "ECommonUnit", "4",
         "eCommonUnit_Second"},
        {"PhotometricDriftRawResultsRecord", "measured_value", "decfloat", "", "0.1000", ""},
        {"BaselineFlatnessMainResultsRecord", "max_deviation", "decfloat", "", "0.010", ""},
        {"BaselineFlatnessMainResultsRecord", "limit", "decfloat", "", "0.0100", ""},
        {"BaselineFlatnessRawResultsRecord", "measured_value", "decfloat", "", "NaN", ""},
        {"BaselineFlatnessRawResultsRecord", "limit_unit", "enum", "ECommonUnit", "1",
         "eCommonUnit_absorbance"},
        {"StrayLightMainResultsRecord", "certification_id", "wstring", "", "", ""},
        {"StrayLightMainResultsRecord", "stray_light", "decfloat", "", "0.30", ""},
        {"StrayLightMainResultsRecord", "stray_light_unit", "enum", "ECommonUnit", "2",
         "eCommonUnit_transmittance"},
        {"StrayLightMainResultsRecord", "limit", "decfloat", "", "0.10", ""},
        {"ServiceOperationTest_UsbARecord", "Rear_USB_port_2", "enum", "EUsbaResult", "0", "eUsba_None"},
        {"ServiceOperationTest_UsbBRecord", "USB_B_interface_test", "enum", "EStatus", "0", "eStatus_None"},
        {"ServiceOperationTest_QrReaderRecord", "QR_reader_test", "enum", "EQrResult", "0", "eQr_None"},
        {"ServiceOperationTest_LidRecord", "Lid_sensor_test", "enum", "ELidResult", "0", "eLid_None"},
        {"ServiceOperationTest_CuvetteRecord", "Result_1inch", "enum", "ECuveResult", "0", "eCuve_None"},
        {"ServiceOperationTest_InitRecord", "Wavelength_calibration", "enum", "EInitResult", "0",
         "eInit_None"},
        {"SystembaselineResultsRecord", "overall_status", "enum", "EStatus", "2", "eStatus_Failed"},
        {"DarkcurrentResultsRecord", "darkcurrent_values", "sequence", "", "", ""},
        {"AdjustmentRecord", "m_adjustmenttype", "enum", "EAdjustment", "0", "eAdjustment_Systembaseline"},
        {"ReferencePhotometricAccuracyValuesRecord", "calibration_uncertainty", "decfloat", "", "NaN", ""},
        {"ReferencePhotometricAccuracyRecord", "model_compatibility", "enum", "EModelCompatibility", "1",
         "eModelCompatibility_KUV"},
        {"ReferencePhotometricAccuracyRecord", "photometric_noise_rms_limit", "enum",
         "EPhotometricNoiseRMSLimit", "1", "ePhotometricNoiseRMSLimit_1A"},
        {"ReferencePhotometricAccuracyRecord", "sbw", "decfloat", "", "0", ""},
        {"ReferenceWavelengthAccuracyRecord", "calibration_uncertainty", "decfloat", "", "0", ""},
        {"ReferenceWavelengthAccuracyRecord", "reference_values", "sequence", "", "", ""},
        {"ReferenceStrayLigthRecord", "sbw", "decfloat", "", "2", ""},
        {"ReferenceStrayLigthRecord", "limit", "decfloat", "", "0.10", ""},
        {"ReferenceStrayLigthRecord", "wavelength", "decfloat", "", "220", ""},
        {"ReferenceDiagnosisRecord", "diagType", "enum", "EDiagType", "0", "eDiagType_Fix"},
        {"ReferenceDiagnosisRecord", "diagWavelength", "decfloat", "", "400.0", ""},
        {"ReferenceDiagnosisRecord", "diagFilterPos", "enum", "EDiagFilterPos", "0", "eDiagFilterPos_0"},
        {"ReferenceDiagnosisRecord", "diagGainDetect", "enum", "EDiagGainDetect", "1", "eDiagGainDetect_1"},
        {"ReferenceDiagnosisRecord", "diagScanMaxWavelength", "decfloat", "", "400.0", ""},
        {"ServiceTool_DescriptionRecord_PA", "photometric_accuracy_method", "enum",
         "EPhotometricAccuracyMethod", "0", "ePhotometricAccuracyMethod_Undefined"},
        {"ServiceTool_DescriptionRecord", "filter_type", "enum", "EFilterType", "0", "eFilterType_Undefined"},
        {"ServiceTool_StrayLightFilterRecord", "description_record", "record", "", "", ""},
        {"GeneralSettingsRecord", "m_lampSleep", "enum", "ELampSleepType", "4",
         "eLampSleepid_LampSleep_Never"},
        {"GeneralSettingsRecord", "m_blankValue", "decfloat", "", "0.0", ""},
        {"GeneralSettingsRecord", "m_audioSignal", "boolean", "", "true", ""},
        {"FWUpdateRecord", "m_updatetype", "enum", "EFirmwareUpdateType", "0",
         "eFirmwareUpdateTypeid_FirmwareUpdateType_Instrument"},
        {"InstrumentTypeRecord", "m_instrumentType", "enum", "EInstrumentType", "0",
         "eInstrumentTypeid_InstrumentType_Undefined"},
        {"LatestMethodsIdRecord", "m_colorLatestMethodId", "wstring", "", "401", ""},
        {"ServiceHistoryItem", "m_user", "wstring", "", "", ""},
        {"ModuleProperties", "module_serial_number", "string", "", "", ""},
    };
    testsupport::expectExportedDefaults(
        cases, [](const char* type) { return RecordFactory::instance()->exportRecord(*make(type)); });
}

TEST_F(ServiceResultRecords, ValueNamesStopAtTheEndOfEachTable)
{
    struct Case
    {
        const char* type;
        const char* field;
        int32_t value;
        const char* valueName;
    };
    const Case cases[] = {
        {"ServiceOperationTest_QrReaderRecord", "QR_reader_test", 5, "eQr_NA"},
        {"ServiceOperationTest_QrReaderRecord", "QR_reader_test", 6, ""},
        {"ServiceOperationTest_UsbBRecord", "USB_B_interface_test", 3, "eStatus_Max"},
        {"ServiceOperationTest_UsbARecord", "Front_USB_port", 4, "eUsba_Failed"},
        {"ServiceOperationTest_LidRecord", "Lid_sensor_test", 4, "eLid_Canceled"},
        {"ServiceOperationTest_CuvetteRecord", "Result_16mm", 4, "eCuve_NA"},
        {"ServiceOperationTest_InitRecord", "Filter_initialization", 3, "eInit_low"},
        {"ServiceOperationTest_InitRecord", "Filter_initialization", 4, ""},
        {"PhotometricDriftMainResultsRecord", "duration_unit", 6, ""},
        {"PhotometricDriftMainResultsRecord", "duration_unit", -1, ""},
        {"StrayLightMainResultsRecord", "overall_status", 3, "eStatus_Max"},
        {"StrayLightMainResultsRecord", "overall_status", 7, ""},
        {"ReferenceDiagnosisRecord", "diagFilterPos", 8, "eDiagFilterPos_auto"},
        {"ReferenceDiagnosisRecord", "diagFilterPos", 9, ""},
        {"ReferenceDiagnosisRecord", "diagType", 2, ""},
        {"ReferencePhotometricAccuracyRecord", "model_compatibility", 3, "eModelCompatibility_Max"},
        {"ReferencePhotometricAccuracyRecord", "model_compatibility", 7, ""},
        {"ReferencePhotometricAccuracyRecord", "photometric_noise_rms_limit", 3, ""},
        {"ServiceTool_DescriptionRecord", "filter_type", 2, "eFilterType_PhotometricAccuracy"},
        {"ServiceTool_DescriptionRecord", "filter_type", 4, ""},
        {"ServiceTool_DescriptionRecord_PA", "photometric_accuracy_method", 3,
         "ePhotometricAccuracyMethod_Alt"},
        {"LanguageSettingsRecord", "m_language", 14, "eLanguageid_Language_Empty"},
        {"LanguageSettingsRecord", "m_language", 15, ""},
        {"FWUpdateRecord", "m_updatetype", 2, "eFirmwareUpdateTypeid_FirmwareUpdateType_Tervalin"},
        {"FWUpdateRecord", "m_updatetype", 3, ""},
        {"InstrumentTypeRecord", "m_instrumentType", 2, "eInstrumentTypeid_InstrumentType_Kova_UV"},
        {"InstrumentTypeRecord", "m_instrumentType", 3, ""},
        {"InstrumentHistoryOperationRecord", "m_operation_type", 3,
         "eInstrumentHistoryOperationType_Initial"},
        {"InstrumentHistoryOperationRecord", "m_operation_type", 4, ""},
        {"AdjustmentRecord", "m_adjustmenttype", 1, "eAdjustment_Darkcurrent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.field + "=" + std::to_string(c.value));
        auto record = make(c.type);
        setEnum(*record, c.field, c.value);
        auto desc = RecordFactory::instance()->exportRecord(*record);
        const ResourceParam p = desc->getParam(c.field);
        EXPECT_EQ(p.getValue(), std::to_string(c.value));
        EXPECT_EQ(p.getValueName(), c.valueName);
        // Imported again by the number alone, unchecked.
        auto back = std::unique_ptr<coreex::abstractrecord>(RecordFactory::instance()->importRecord(*desc));
        ASSERT_TRUE(back);
        EXPECT_EQ(RecordFactory::instance()->exportRecord(*back)->getParam(c.field).getValue(),
                  std::to_string(c.value));
    }
}

TEST_F(ServiceResultRecords, BlobsAreExact)
{
    EXPECT_EQ(blobOf(PhotometricAccuracyMainResultsRecord()),
              Bytes({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(blobOf(DarkcurrentResultsRecord()), Bytes({2, 0, 0, 0, 0, 0, 0, 0}));

    const Bytes drift = blobOf(PhotometricDriftMainResultsRecord());
    ASSERT_EQ(drift.size(), 72u);
    auto at = [&](size_t offset, Bytes expected) {
        return Bytes(drift.begin() + offset, drift.begin() + offset + expected.size()) == expected;
    };
    EXPECT_TRUE(at(24, {1, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 4, 0, 0, 0}));
    EXPECT_TRUE(at(64, {1, 0, 0, 0, 2, 0, 0, 0}));

    ServiceOperationTest_UsbARecord usb;
    usb.USB_A_interface_test = eUsba_Passed;
    usb.Front_USB_port = eUsba_Failed_NotRecog;
    usb.Rear_USB_port_1 = eUsba_Failed_RWNotPos;
    usb.Rear_USB_port_2 = eUsba_Failed;
    EXPECT_EQ(blobOf(usb), Bytes({1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0}));
    EXPECT_EQ(blobOf(ServiceOperationTest_CuvetteRecord()), Bytes(48, 0));

    SystembaselineRawResultsRecord point;
    point.wavelength = "340";
    point.systembaseline = "0.0012";
    EXPECT_EQ(blobOf(point), withText(withText({}, "340"), "0.0012"));

    DarkcurrentResultsRecord dark;
    dark.darkcurrent_values = {"12", ""};
    EXPECT_EQ(blobOf(dark), withText(withText({2, 0, 0, 0, 2, 0, 0, 0}, "12"), ""));
    DarkcurrentResultsRecord darkBack;
    core::bytebuffer darkBuffer = exactBuffer(blobOf(dark));
    ASSERT_TRUE(core::deserialize(darkBack, darkBuffer));
    EXPECT_EQ(darkBack.darkcurrent_values, dark.darkcurrent_values);

    // The NaN default of a test point carries the NaN flag in its image.
    const Bytes wavelengthPoint = blobOf(WavelengthAccuracyOutputRecord());
    ASSERT_EQ(wavelengthPoint.size(), 60u);
    EXPECT_EQ(wavelengthPoint[8], 0x20);

    ServiceHistoryItem item;
    const Bytes itemBlob = blobOf(item);
    ASSERT_EQ(itemBlob.size(), 13u);
    EXPECT_EQ(Bytes(itemBlob.begin(), itemBlob.begin() + 5), Bytes({1, 0, 0, 0, 0}));

    ReferenceWavelengthAccuracyRecord wavelengths;
    wavelengths.reference_values = {decfloat("486.0"), decfloat("656.1"), decfloat("0")};
    EXPECT_EQ(blobOf(wavelengths).size(), 128u);
    ReferencePhotometricAccuracyRecord photometric;
    photometric.reference_values.resize(2);
    EXPECT_EQ(blobOf(photometric).size(), 180u);
    core::bytebuffer sequence;
    ASSERT_TRUE(core::serialize(std::vector<ReferenceDiagnosisRecord>(2), sequence));
    EXPECT_EQ(sequence.size(), 180u);
}

TEST_F(ServiceResultRecords, BlobsReadBackWordsAsStoredAndRefuseShortData)
{
    ServiceOperationTest_QrReaderRecord qr;
    core::bytebuffer seven = exactBuffer({7, 0, 0, 0});
    ASSERT_TRUE(core::deserialize(qr, seven));
    EXPECT_EQ(qr.QR_reader_test, 7);

    // Ten bytes hold two and a half words: refused, the record stays as it was.
    ServiceOperationTest_InitRecord init;
    init.Wavelength_calibration = eInit_low;
    core::bytebuffer ten = exactBuffer({1, 0, 0, 0, 2, 0, 0, 0, 3, 0});
    EXPECT_FALSE(core::deserialize(init, ten));
    EXPECT_EQ(init.Filter_initialization, eInit_None);
    EXPECT_EQ(init.Wavelength_calibration, eInit_low);

    // Sequences: a count of 0 is an empty vector, a count beyond the elements fails.
    std::vector<ServiceOperationTest_LidRecord> lids(3);
    core::bytebuffer none = exactBuffer({0, 0, 0, 0});
    EXPECT_TRUE(core::deserialize(lids, none));
    EXPECT_TRUE(lids.empty());
    core::bytebuffer shortList = exactBuffer({3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0});
    EXPECT_FALSE(core::deserialize(lids, shortList));

    // Decimal sequences: a value cut short fails.
    ReferenceWavelengthAccuracyRecord wavelengths;
    wavelengths.reference_values = {decfloat("486.0"), decfloat("656.1")};
    Bytes blob = blobOf(wavelengths);
    blob.resize(blob.size() - 1);
    ReferenceWavelengthAccuracyRecord target;
    core::bytebuffer cut = exactBuffer(blob);
    EXPECT_FALSE(core::deserialize(target, cut));
    EXPECT_TRUE(target.reference_values.empty());
}

TEST_F(ServiceResultRecords, DecimalsCompareByValueAndNaNEqualsNothing)
{
    WavelengthAccuracyOutputRecord point;
    const WavelengthAccuracyOutputRecord copy = point;
    EXPECT_FALSE(point == copy);
    point.wavelength = decfloat("546.07");
    WavelengthAccuracyOutputRecord other = point;
    other.wavelength = decfloat("546.070");
    EXPECT_TRUE(point == other);

    PhotometricNoiseMainResultsRecord a;
    PhotometricNoiseMainResultsRecord b;
    b.limit = decfloat("0.001");
    b.wavelength = decfloat("340");
    EXPECT_TRUE(a == b);
    EXPECT_EQ(PhotometricNoiseMainResultsRecord_Converter().exportRecord(b)->getParam("limit").getValue(),
              "0.001");

    EXPECT_FALSE(ReferencePhotometricAccuracyValuesRecord() == ReferencePhotometricAccuracyValuesRecord());
    ReferenceStrayLigthRecord stray;
    ReferenceStrayLigthRecord stray2;
    stray2.sbw = decfloat("2.00");
    EXPECT_TRUE(stray == stray2);

    // A point held by an output record makes the whole record unequal to itself.
    MFPhotometricAccuracyOutputRecord output;
    output.main_results.output_list.emplace_back();
    EXPECT_FALSE(output == output);

    // Order of baseline points matters; one nanosecond in a date does too.
    MFAdjustmentSystembaselineOutputRecord baseline;
    baseline.main_results.output_list = {SystembaselineRawResultsRecord(), SystembaselineRawResultsRecord()};
    baseline.main_results.output_list[0].wavelength = "340";
    MFAdjustmentSystembaselineOutputRecord swapped = baseline;
    std::swap(swapped.main_results.output_list[0], swapped.main_results.output_list[1]);
    EXPECT_FALSE(baseline == swapped);

    MFStrayLightOutputRecord stray3;
    stray3.finished_date_time = core::datetime(std::string("2023-01-09 13:05:07.123"));
    MFStrayLightOutputRecord later = stray3;
    later.finished_date_time = core::datetime(std::string("2023-01-09 13:05:07.124"));
    EXPECT_FALSE(stray3 == later);
    later = stray3;
    EXPECT_TRUE(stray3 == later);
}

TEST_F(ServiceResultRecords, SequencesOfPlainValuesExportAsTypedItems)
{
    ReferenceWavelengthAccuracyRecord wavelengths;
    wavelengths.reference_values = {decfloat("486.0"), decfloat("656.1")};
    auto desc = ReferenceWavelengthAccuracyRecord_Converter().exportRecord(wavelengths);
    const auto items = desc->getParam("reference_values").getItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items.front()->getType(), "decfloat");
    EXPECT_EQ(items.front()->getName(), "");
    EXPECT_EQ(items.front()->getValue(), "486.0");
    EXPECT_EQ(items.back()->getValue(), "656.1");
    auto back = ReferenceWavelengthAccuracyRecord_Converter().importRecord(*desc);
    EXPECT_TRUE(*back == wavelengths);

    // An item text that is no number still adds a value, a NaN.
    ResourceDescExport odd("ReferenceWavelengthAccuracyRecord");
    ResourceParam values("reference_values", "sequence", "");
    values.setItems({std::make_shared<ResourceParam>("", "decfloat", "abc"),
                     std::make_shared<ResourceParam>("", "decfloat", "1.5")});
    odd.addParam(values);
    auto oddBack = ReferenceWavelengthAccuracyRecord_Converter().importRecord(odd);
    ASSERT_EQ(oddBack->reference_values.size(), 2u);
    EXPECT_EQ(oddBack->reference_values[0].toString(), "NaN");
    EXPECT_EQ(oddBack->reference_values[1].toString(), "1.5");

    // Texts: every item adds its value text, the empty one and one of another type word too.
    ResourceDescExport dark("DarkcurrentResultsRecord");
    ResourceParam darkValues("darkcurrent_values", "sequence", "");
    darkValues.setItems({std::make_shared<ResourceParam>("", "wstring", "12"),
                         std::make_shared<ResourceParam>("", "wstring", ""),
                         std::make_shared<ResourceParam>("", "wstring", "-3")});
    dark.addParam(darkValues);
    auto darkBack = DarkcurrentResultsRecord_Converter().importRecord(dark);
    EXPECT_EQ(darkBack->darkcurrent_values, std::vector<std::string>({"12", "", "-3"}));
    EXPECT_EQ(darkBack->overall_status, eStatus_Failed);
    auto darkExport = DarkcurrentResultsRecord_Converter().exportRecord(*darkBack);
    EXPECT_EQ(darkExport->getParam("darkcurrent_values").getItems().size(), 3u);
    EXPECT_EQ(darkExport->getParam("darkcurrent_values").getItems().front()->getType(), "wstring");
}

TEST_F(ServiceResultRecords, NestedRecordsImportThroughTheFactoryAndSkipWhatCannotBeBuilt)
{
    // A filter description with neither parameter gives the defaults.
    auto empty = ServiceTool_PhotometricAccuracyFilterRecord_Converter().importRecord(
        ResourceDescExport("ServiceTool_PhotometricAccuracyFilterRecord"));
    EXPECT_EQ(empty->description_record.filter_type, eFilterType_Undefined);
    EXPECT_TRUE(empty->reference_values.empty());

    ServiceTool_DescriptionRecord_PA description;
    description.photometric_accuracy_method = ePhotometricAccuracyMethod_2A;
    description.username = "";
    description.serial_id = "SN-7";
    ReferencePhotometricAccuracyRecord first;
    first.sbw = decfloat("1.0");
    first.reference_values.resize(1);
    first.reference_values[0].wavelength = decfloat("440.0");
    ReferencePhotometricAccuracyRecord third;
    third.model_compatibility = eModelCompatibility_KVIS;

    ResourceDescExport filter("ServiceTool_PhotometricAccuracyFilterRecord");
    ResourceParam nested("description_record", "record", "");
    nested.setRecord(RecordFactory::instance()->exportRecord(description));
    filter.addParam(nested);
    ResourceParam list("reference_values", "sequence", "");
    list.setItems({recordItem(RecordFactory::instance()->exportRecord(first)),
                   recordItem(std::make_shared<ResourceDescExport>("NoSuchRecord")),
                   recordItem(RecordFactory::instance()->exportRecord(third))});
    filter.addParam(list);

    std::unique_ptr<coreex::abstractrecord> imported(RecordFactory::instance()->importRecord(filter));
    auto* typed = dynamic_cast<ServiceTool_PhotometricAccuracyFilterRecord*>(imported.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->description_record.photometric_accuracy_method, ePhotometricAccuracyMethod_2A);
    EXPECT_EQ(typed->description_record.serial_id, "SN-7");
    ASSERT_EQ(typed->reference_values.size(), 2u);
    EXPECT_EQ(typed->reference_values[0].sbw.toString(), "1.0");
    ASSERT_EQ(typed->reference_values[0].reference_values.size(), 1u);
    EXPECT_EQ(typed->reference_values[0].reference_values[0].wavelength.toString(), "440.0");
    EXPECT_EQ(typed->reference_values[0].reference_values[0].reference_absorbance.toString(), "NaN");
    EXPECT_EQ(typed->reference_values[1].model_compatibility, eModelCompatibility_KVIS);

    // The export of a filter record: its two parameters, the description first.
    auto exported = RecordFactory::instance()->exportRecord(*typed);
    const auto& params = dynamic_cast<const ResourceDescExport&>(*exported).params();
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0].getName(), "description_record");
    EXPECT_EQ(params[0].getRecord()->getType(), "ServiceTool_DescriptionRecord_PA");

    // An output record without main results keeps their defaults; a cuvette record
    // takes the one field it finds.
    auto output = MFAdjustmentDarkcurrentOutputRecord_Converter().importRecord(
        ResourceDescExport("MFAdjustmentDarkcurrentOutputRecord"));
    EXPECT_EQ(output->main_results.overall_status, eStatus_Failed);
    ResourceDescExport cuvette("ServiceOperationTest_CuvetteRecord");
    cuvette.addParam(ResourceParam("Result_16mm", "enum", "1"));
    cuvette.addParam(ResourceParam("Front_USB_port", "enum", "2"));
    auto cuvetteBack = ServiceOperationTest_CuvetteRecord_Converter().importRecord(cuvette);
    ServiceOperationTest_CuvetteRecord expected;
    expected.Result_16mm = eCuve_Passed;
    EXPECT_EQ(blobOf(*cuvetteBack), blobOf(expected));
}

TEST_F(ServiceResultRecords, SystembaselineOutputExportsItsWholeTree)
{
    MFAdjustmentSystembaselineOutputRecord output;
    output.method_id = "VORTLAKAdjBL";
    output.finished_date_time = core::datetime(std::string("2023-01-09 14:05:30.123"));
    output.main_results.overall_status = eStatus_Passed;
    output.main_results.output_list.resize(2);
    output.main_results.output_list[0].wavelength = "340";
    output.main_results.output_list[0].systembaseline = "0.0012";
    output.main_results.output_list[1].wavelength = "900";
    output.main_results.output_list[1].systembaseline = "-0.0003";

    auto desc = RecordFactory::instance()->exportRecord(output);
    ASSERT_TRUE(desc);
    EXPECT_EQ(desc->getType(), "MFAdjustmentSystembaselineOutputRecord");
    const std::vector<std::string> expected = {
        "method_id=wstring/:VORTLAKAdjBL|",
        "finished_date_time=datetime/:2023-01-09T14:05:30.1230|",
        "main_results=record/:|",
        "{SystembaselineResultsRecord",
        "overall_status=enum/EStatus:1|eStatus_Passed",
        "output_list=sequence/:|",
        "=record/:|",
        "{SystembaselineRawResultsRecord",
        "wavelength=wstring/:340|",
        "systembaseline=wstring/:0.0012|",
        "}",
        "=record/:|",
        "{SystembaselineRawResultsRecord",
        "wavelength=wstring/:900|",
        "systembaseline=wstring/:-0.0003|",
        "}",
        "}",
    };
    EXPECT_EQ(testsupport::treeTexts(*desc), expected);

    // Imported again: the same texts and verdict, the time to the second.
    std::unique_ptr<coreex::abstractrecord> back(RecordFactory::instance()->importRecord(*desc));
    auto* typed = dynamic_cast<MFAdjustmentSystembaselineOutputRecord*>(back.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_TRUE(typed->main_results == output.main_results);
    EXPECT_EQ(typed->method_id, "VORTLAKAdjBL");
    EXPECT_EQ(typed->finished_date_time.toString(), "2023-01-09 14:05:30");
}

TEST_F(ServiceResultRecords, BlobsKeepWholeSecondsOfUtcTimes)
{
    MFWavelengthAccuracyOutputRecord output;
    output.finished_date_time = core::datetime(std::string("2023-01-09 13:05:07.250"));
    output.main_results.limit = decfloat("1.60");
    MFWavelengthAccuracyOutputRecord back;
    core::bytebuffer buffer = exactBuffer(blobOf(output));
    ASSERT_TRUE(core::deserialize(back, buffer));
    EXPECT_FALSE(back.finished_date_time.isLocal());
    EXPECT_EQ(back.finished_date_time.nanoseconds(), 0);
    EXPECT_EQ(back.finished_date_time.toString(), "2023-01-09 13:05:07");
    EXPECT_FALSE(back == output); // the fraction of a second is gone
    output.finished_date_time = back.finished_date_time;
    EXPECT_TRUE(back == output);
    EXPECT_EQ(back.main_results.limit.toString(), "1.60");
}
