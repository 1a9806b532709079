// The 30 method-step records: defaults, exact blobs, export parameters, blob and
// parameter-tree round trips, and the import readings of bad parameter texts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "core/bytebuffer.h"
#include "core/datetime.h"
#include "core/decfloat.h"
#include "importexport/RecordConverter.h"
#include "methods/records/MFCalculationRecord.h"
#include "methods/records/MFColorRecord.h"
#include "methods/records/MFEndOfMethodRecord.h"
#include "methods/records/MFPeakValleyRecord.h"
#include "methods/records/MFPerformanceTestRecord.h"
#include "methods/records/MFQuantificationRecord.h"
#include "methods/records/MFReportRecord.h"
#include "methods/records/MFSampleRecord.h"
#include "methods/records/MFScanRecord.h"
#include "methods/records/MFStepRecordTypes.h"
#include "methods/records/MFTervalinRecord.h"
#include "methods/records/MFTitleRecord.h"
#include "support/recordchecks.h"

using importexport::ResourceDescExport;
using importexport::ResourceParam;
using testsupport::blobOf;
using testsupport::exactBuffer;
using testsupport::fillWithOtherValues;

namespace {

std::unique_ptr<coreex::abstractrecord> make(const char* typeName)
{
    const coreex::RecordTypeDescriptor* type = method::findStepRecordType(typeName);
    EXPECT_NE(type, nullptr) << typeName;
    return std::unique_ptr<coreex::abstractrecord>(type ? type->create() : nullptr);
}

std::vector<std::string> valueTexts(const ResourceDescExport& desc)
{
    std::vector<std::string> texts;
    for (const auto& p : desc.params())
        texts.push_back(p.getValue() + "|" + p.getValueName());
    return texts;
}

struct RecordCase
{
    const char* type;
    uint32_t fields;
    size_t defaultBlob;
    const char* first;
    const char* last;
};

const RecordCase kRecords[] = {
    {"MFTitleRecord", 5, 27, "method_id", "m_methodModifiedTime"},
    {"MFSampleRecord", 7, 50, "m_sampleIDType", "m_sampleSizeUnit"},
    {"MFEndOfMethodRecord", 1, 1, "m_statistics", "m_statistics"},
    {"MFCalculationRecord", 19, 374, "m_calculationType", "m_j"},
    {"MFReportRecord", 3, 9, "m_printoutType", "m_exportToKD"},
    {"MFPhotometricRecord", 3, 12, "m_unit", "m_decimalsT"},
    {"MFBlankRecord", 21, 120, "m_remeasureBlank", "m_blankValidationVec"},
    {"MFWavePathRecord", 19, 253, "m_colorStep", "m_wavelength5Active"},
    {"MFOpticalPathRecord", 6, 61, "m_pathLengthType", "m_normOpticalPath"},
    {"MFScanRecord", 2, 8, "m_scanSpeed", "m_unit"},
    {"MFPeakValleyRecord", 6, 82, "m_peakvalleyType", "m_maxDetect"},
    {"MFColorRecord", 41, 531, "m_colorScale", "m_result_5_upperlimit"},
    {"MFQuantificationRecord", 73, 572, "m_resultNum", "m_datapoint_25"},
    {"MFTervalinRecord", 46, 231, "m_spec_db_name", "m_spectroExportToUSB"},
    {"MFTervalinDiffRecord", 12, 58, "m_entityNo", "m_precisions"},
    {"MFTervalinPhotometricRecord", 3, 12, "m_unit", "m_decimalsT"},
    {"MFPerformanceTestRecord", 44, 626, "m_wavelengthNum", "m_expiryDate"},
    {"MFServiceRecord", 37, 637, "m_wavelengthNum", "m_duration"},
    {"MFFilterInitializationRecord", 1, 4, "m_filterInitialState", "m_filterInitialState"},
    {"MFGratingInitializationRecord", 1, 4, "m_gratingInitialState", "m_gratingInitialState"},
    {"MFWavelengthCalibrationRecord", 1, 4, "m_wavelengthCalibrationState", "m_wavelengthCalibrationState"},
    {"MFLightSourceInitializationRecord", 1, 4, "m_lightSourceInitialState", "m_lightSourceInitialState"},
    {"MFAdjustmentOldRecord", 3, 13, "m_adjustType", "m_str_results"},
    {"MFAdjustmentRecord", 4, 18, "m_adjustType", "m_measurementDoneTime"},
    {"MFOperationUSBARecord", 4, 20, "m_all_usb_result", "m_rear_usb_2_result"},
    {"MFOperationQrReaderRecord", 1, 5, "m_qrReader_result", "m_qrReader_result"},
    {"MFOperationLidRecord", 1, 5, "m_lid_result", "m_lid_result"},
    {"MFOperationCuvetteRecord", 12, 60, "m_cuvette_result", "m_1Inch_result"},
    {"MFServiceDiagnosisRecord", 7, 89, "m_diagType", "m_diagIntensRefSample"},
    {"MFServiceInstrumentHistoryRecord", 1, 5, "m_instrumentHistory", "m_instrumentHistory"},
};

} // namespace

TEST(MFStepRecords, EveryRecordTypeDescribesBlobsAndConvertsAsDeclared)
{
    ASSERT_EQ(method::stepRecordTypes().size(), std::size(kRecords));
    for (const RecordCase& c : kRecords) {
        SCOPED_TRACE(c.type);
        auto record = make(c.type);
        ASSERT_TRUE(record);
        const coreex::RecordTypeRef ref = record->getType();
        EXPECT_STREQ(ref.descriptor->name, c.type);
        EXPECT_EQ(ref.descriptor->flag, 0u);
        ASSERT_EQ(ref.fieldCount(), c.fields);
        EXPECT_EQ(blobOf(*record).size(), c.defaultBlob);

        // Export: one parameter per field, in declaration order, with its type word.
        auto desc = importexport::exportRecordTree(*record);
        EXPECT_EQ(desc->getType(), c.type);
        EXPECT_EQ(desc->getSubtype(), "");
        ASSERT_EQ(desc->params().size(), c.fields);
        EXPECT_EQ(desc->params().front().getName(), c.first);
        EXPECT_EQ(desc->params().back().getName(), c.last);
        for (uint32_t i = 0; i < c.fields; ++i) {
            const auto& field = ref.fieldDescriptor(i);
            const ResourceParam& p = desc->params()[i];
            EXPECT_EQ(p.getName(), field.name);
            const bool isEnum = field.typeCode == coreex::eRecordTypeEnum;
            EXPECT_EQ(p.getType(), isEnum ? "enum" : field.typeName);
            EXPECT_EQ(p.getSubtype(), isEnum ? field.typeName : "");
            if (isEnum) {
                EXPECT_FALSE(p.getValueName().empty()) << p.getName(); // every default is in its table
            }
        }

        // Importing a description without parameters gives the defaults.
        auto fromEmpty = importexport::importRecordTree(*ref.descriptor, ResourceDescExport(c.type));
        EXPECT_EQ(blobOf(*fromEmpty).size(), c.defaultBlob);
        EXPECT_EQ(valueTexts(*importexport::exportRecordTree(*fromEmpty)).size(), c.fields);

        // Blob round trip of a record with no default left.
        auto filled = make(c.type);
        fillWithOtherValues(*filled);
        const auto blob = blobOf(*filled);
        auto back = make(c.type);
        core::bytebuffer buffer = exactBuffer(blob);
        ASSERT_TRUE(core::deserialize(*back, buffer));
        EXPECT_TRUE(coreex::recordEquals(*filled, *back));
        EXPECT_EQ(blobOf(*back), blob);

        // Parameter-tree round trip: equal values, decimals with their own exponent,
        // out-of-table enumerations by number and without a value name.
        auto exported = importexport::exportRecordTree(*filled);
        auto imported = importexport::importRecordTree(*ref.descriptor, *exported);
        EXPECT_TRUE(coreex::recordEquals(*filled, *imported));
        EXPECT_EQ(valueTexts(*importexport::exportRecordTree(*imported)), valueTexts(*exported));
        for (const auto& p : exported->params()) {
            if (p.getType() == "enum") {
                EXPECT_EQ(p.getValue(), "99");
                EXPECT_EQ(p.getValueName(), "");
            }
        }

        // A blob cut inside its last field fails and leaves the record unchanged.
        auto target = make(c.type);
        const auto before = blobOf(*target);
        core::bytebuffer cut = exactBuffer(std::vector<unsigned char>(blob.begin(), blob.end() - 1));
        EXPECT_FALSE(core::deserialize(*target, cut));
        EXPECT_EQ(blobOf(*target), before);
    }
    EXPECT_EQ(method::findStepRecordType("mfscanrecord"), nullptr);
}

TEST(MFStepRecords, DefaultBlobsAreExact)
{
    using Bytes = std::vector<unsigned char>;
    EXPECT_EQ(blobOf(MFEndOfMethodRecord()), Bytes({0x00}));
    EXPECT_EQ(blobOf(MFReportRecord()), Bytes({0, 0, 0, 0, 0, 0, 0, 0, 1}));
    auto photometric = make("MFPhotometricRecord");
    EXPECT_EQ(blobOf(*photometric), Bytes({1, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0}));
    auto light = make("MFLightSourceInitializationRecord");
    EXPECT_EQ(blobOf(*light), Bytes({0, 0, 0, 0}));
    auto adjustment = make("MFAdjustmentRecord");
    EXPECT_EQ(blobOf(*adjustment), Bytes({0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}));

    auto blank = blobOf(*make("MFBlankRecord"));
    Bytes expected{0x01, 0x14, 0, 0, 0};
    const std::string zeroTime = "1970-01-01 01:01:01";
    expected.insert(expected.end(), zeroTime.begin(), zeroTime.end());
    expected.push_back(0);
    for (int i = 0; i < 19; ++i)
        expected.insert(expected.end(), {1, 0, 0, 0, 0});
    EXPECT_EQ(blank, expected);

    auto wavePath = blobOf(*make("MFWavePathRecord"));
    EXPECT_EQ(Bytes(wavePath.end() - 9, wavePath.end()), Bytes({0, 0, 1, 0, 1, 0, 0, 0, 0}));
}

TEST(MFStepRecords, DefaultExportsCarryTheDeclaredTextsAndNames)
{
    using Case = testsupport::ExportedDefault;
    const Case cases[] = {
        {"MFEndOfMethodRecord", "m_statistics", "boolean", "", "false", ""},
        {"MFSampleRecord", "m_sampleSizeEntryType", "enum", "ESampleSizeEntryType", "1",
         "eSampleSizeEntryTypeid_SampleSizeEntryType_Variable"},
        {"MFSampleRecord", "m_sampleSize", "decfloat", "", "0.0", ""},
        {"MFSampleRecord", "m_sampleSizeUnit", "enum", "EUnit", "4", "eUnitid_Unit_g"},
        {"MFCalculationRecord", "m_curveR2", "decfloat", "", "1.00000000", ""},
        {"MFCalculationRecord", "m_b", "decfloat", "", "0.0000", ""},
        {"MFOpticalPathRecord", "m_currentPathLength", "decfloat", "", "10.00", ""},
        {"MFOpticalPathRecord", "m_opticalPathUnit", "enum", "EUnit", "6", "eUnitid_Unit_mm"},
        {"MFWavePathRecord", "m_wavelengthNum", "short", "", "0", ""},
        {"MFWavePathRecord", "m_step", "decfloat", "", "1.0", ""},
        {"MFWavePathRecord", "m_lamdaCorrect", "decfloat", "", "840.0", ""},
        {"MFWavePathRecord", "m_prompWavelength", "boolean", "", "false", ""},
        {"MFScanRecord", "m_scanSpeed", "enum", "EScanSpeed", "3", "eScanSpeed_Medium"},
        {"MFPeakValleyRecord", "m_threshold", "short", "", "20", ""},
        {"MFPeakValleyRecord", "m_prominence", "decfloat", "", "3.0", ""},
        {"MFColorRecord", "m_rds", "decfloat", "", "0", ""},
        {"MFColorRecord", "m_a", "decfloat", "", "0.000054", ""},
        {"MFColorRecord", "m_dilutionfactor", "decfloat", "", "1.000", ""},
        {"MFQuantificationRecord", "m_resultNum", "enum", "EResultNum", "1", "eResultNum_1"},
        {"MFQuantificationRecord", "m_aux_y_name", "wstring", "", "y", ""},
        {"MFQuantificationRecord", "m_result_curve_decimals", "enum", "EDecimals", "1", "eDecimals_1"},
        {"MFQuantificationRecord", "m_result_4_upperlimit", "decfloat", "", "100.0000", ""},
        {"MFTervalinRecord", "m_articalNo", "long", "", "0", ""},
        {"MFTervalinRecord", "m_currentEntityNoSelectedUnit", "wstring", "", "mg/l", ""},
        {"MFTervalinRecord", "m_rbValue", "decfloat", "", "0.0", ""},
        {"MFPerformanceTestRecord", "m_wavelength1", "decfloat", "", "400.00", ""},
        {"MFPerformanceTestRecord", "m_calibrationUncertainty1", "decfloat", "", "0.14", ""},
        {"MFPerformanceTestRecord", "m_calibrationUncertainty2", "decfloat", "", "0.0100", ""},
        {"MFPerformanceTestRecord", "m_limitA", "decfloat", "", "0.0010", ""},
        {"MFPerformanceTestRecord", "m_limitT", "decfloat", "", "0.05", ""},
        {"MFPerformanceTestRecord", "m_unit", "enum", "EPerformanceTestUnit", "0",
         "ePerformanceTestUnit_Absorbance"},
        {"MFServiceRecord", "m_maxWavelength", "decfloat", "", "900.0", ""},
        {"MFServiceRecord", "m_interval", "short", "", "0", ""},
        {"MFLightSourceInitializationRecord", "m_lightSourceInitialState", "enum", "EInitializationState",
         "0", "eNotInProcess"},
        {"MFAdjustmentRecord", "m_result", "enum", "EResultType", "0", "eRESULT_Unknown"},
        {"MFServiceDiagnosisRecord", "m_diagGainDetect", "enum", "EDiagGainDetect", "1", "eDiagGainDetect_1"},
        {"MFServiceDiagnosisRecord", "m_diagScanMaxWavelength", "decfloat", "", "400.0", ""},
        {"MFBlankRecord", "m_zeroBlanksSaveTime", "wstring", "", "1970-01-01 01:01:01", ""},
    };
    testsupport::expectExportedDefaults(
        cases, [](const char* type) { return importexport::exportRecordTree(*make(type)); });
}

TEST(MFStepRecords, ImportReadsParametersByTheFieldTypeOnly)
{
    auto desc = [](std::initializer_list<ResourceParam> params) {
        ResourceDescExport d("whatever");
        for (const auto& p : params)
            d.addParam(p);
        return d;
    };

    // Integers: leading number, 16-bit cut, 0 for no number or out of range.
    MFPeakValleyRecord peak;
    for (auto [text, expected] : std::vector<std::pair<const char*, int16_t>>{
             {"12abc", 12}, {"abc", 0}, {"70000", 4464}, {" -12xy", -12}, {"-1", -1}}) {
        auto imported =
            MFPeakValleyRecord_Converter().importRecord(desc({ResourceParam("m_threshold", "short", text)}));
        EXPECT_EQ(imported->m_threshold, expected) << text;
    }

    // Enumerations by their number only, unchecked; the value name is ignored.
    ResourceParam speed("m_scanSpeed", "enum", "3");
    speed.setValueName("eScanSpeed_Low");
    EXPECT_EQ(MFScanRecord_Converter().importRecord(desc({speed}))->m_scanSpeed, eScanSpeed_Medium);
    auto beyond = MFScanRecord_Converter().importRecord(desc({ResourceParam("m_scanSpeed", "short", "6")}));
    EXPECT_EQ(beyond->m_scanSpeed, 6);
    auto exported = MFScanRecord_Converter().exportRecord(*beyond);
    EXPECT_EQ(exported->getParam("m_scanSpeed").getValue(), "6");
    EXPECT_EQ(exported->getParam("m_scanSpeed").getValueName(), "");
    MFScanRecord negative;
    negative.m_scanSpeed = static_cast<EScanSpeed>(-1);
    EXPECT_EQ(MFScanRecord_Converter().exportRecord(negative)->getParam("m_scanSpeed").getValue(), "-1");
    EXPECT_EQ(MFScanRecord_Converter().exportRecord(negative)->getParam("m_scanSpeed").getValueName(), "");

    // Booleans: only "true" is true; an empty value is no value and keeps the default.
    for (const char* text : {"TRUE", "1", "yes", "True"}) {
        auto imported =
            MFReportRecord_Converter().importRecord(desc({ResourceParam("m_exportToKD", "boolean", text)}));
        EXPECT_FALSE(imported->m_exportToKD) << text;
    }
    EXPECT_TRUE(MFReportRecord_Converter()
                    .importRecord(desc({ResourceParam("m_exportToKD", "boolean", "")}))
                    ->m_exportToKD);

    // Texts: an empty wstring value empties the field; an empty decimal keeps its default.
    auto calc = MFCalculationRecord_Converter().importRecord(
        desc({ResourceParam("m_curveFormula", "wstring", ""), ResourceParam("m_curveR2", "decfloat", "")}));
    EXPECT_EQ(calc->m_curveFormula, "");
    EXPECT_EQ(calc->m_curveR2.toString(), "1.00000000");
    MFQuantificationRecord quant;
    EXPECT_EQ(quant.m_aux_x_name, "x");
    auto q =
        MFQuantificationRecord_Converter().importRecord(desc({ResourceParam("m_aux_x_name", "WSTRING", "")}));
    EXPECT_EQ(q->m_aux_x_name, "");

    // Decimals keep the exponent of their text; a text that is no number is NaN.
    auto perf = MFPerformanceTestRecord_Converter().importRecord(desc(
        {ResourceParam("m_wavelength1", "decfloat", "400"), ResourceParam("m_limitA", "decfloat", "abc")}));
    EXPECT_EQ(perf->m_wavelength1.toString(), "400");
    EXPECT_FALSE(perf->m_limitA == perf->m_limitA);
    EXPECT_EQ(perf->m_calibrationUncertainty1.toString(), "0.14");
    EXPECT_EQ(perf->m_calibrationUncertainty2.toString(), "0.0100");

    // Longs: 32-bit, 0 for no number or one out of range, empty keeps the default.
    auto kit = [&](const char* text) {
        return MFTervalinRecord_Converter()
            .importRecord(desc({ResourceParam("m_entityNo", "long", text)}))
            ->m_entityNo;
    };
    EXPECT_EQ(kit("-7"), -7);
    EXPECT_EQ(kit("42abc"), 42);
    EXPECT_EQ(kit("abc"), 0);
    EXPECT_EQ(kit("3000000000"), 0);
    EXPECT_EQ(kit(""), 0);

    // A missing parameter keeps the default while the others are taken.
    MFColorRecord colour;
    colour.m_a = decfloat("0.5");
    colour.m_rds = decfloat("12.5");
    auto colourDesc = MFColorRecord_Converter().exportRecord(colour);
    ResourceDescExport withoutA("MFColorRecord");
    for (const auto& p : colourDesc->params()) {
        if (p.getName() != "m_a")
            withoutA.addParam(p);
    }
    auto importedColour = MFColorRecord_Converter().importRecord(withoutA);
    EXPECT_EQ(importedColour->m_a.toString(), "0.000054");
    EXPECT_EQ(importedColour->m_rds.toString(), "12.5");
}

TEST(MFStepRecords, TitleTimesComeBackAsWholeSecondsOrTheImportTime)
{
    MFTitleRecord title;
    title.m_methodModifiedTime = core::datetime(std::string("2023-01-09 13:05:07.123"));
    auto desc = MFTitleRecord_Converter().exportRecord(title);
    EXPECT_EQ(desc->getParam("m_methodModifiedTime").getValue(), "2023-01-09T13:05:07.1230");
    EXPECT_EQ(desc->getParam("m_methodModifiedTime").getType(), "datetime");
    auto back = MFTitleRecord_Converter().importRecord(*desc);
    EXPECT_EQ(back->m_methodModifiedTime.toString(), "2023-01-09 13:05:07");
    EXPECT_FALSE(back->m_methodModifiedTime == title.m_methodModifiedTime); // the fraction is gone

    // Without the parameter the record keeps the time of its construction.
    auto fresh = MFTitleRecord_Converter().importRecord(ResourceDescExport("MFTitleRecord"));
    EXPECT_LE(std::llabs(fresh->m_methodModifiedTime.seconds() - core::datetime(false).seconds()), 5);
}

TEST(MFStepRecords, CopiesAreIndependentAndSelfAssignmentChangesNothing)
{
    MFSampleRecord a;
    a.m_sampleID = "S-1";
    a.m_sampleSize = decfloat("2.50");
    MFSampleRecord b(a);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(b.getType().record, &b);
    a.m_sampleID = "S-2";
    EXPECT_EQ(b.m_sampleID, "S-1");
    MFSampleRecord& alias = b;
    b = alias;
    EXPECT_EQ(b.m_sampleID, "S-1");
    EXPECT_EQ(b.m_sampleSize.toString(), "2.50");
}
