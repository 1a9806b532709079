// Conversion of nested records, sequences, settings keys and string fields
// through the record factory, on small records declared here.

#include <gtest/gtest.h>

#include "coreex/RecordDefine.h"
#include "importexport/RecordConverter.h"
#include "importexport/RecordFactory.h"
#include "result/ChartSectionRecord.h"
#include "result/ResultEnums.h"

using importexport::ResourceDescExport;
using importexport::ResourceParam;

#define CONVERTER_TEST_OTHER_RECORD_FIELDS(F) F(m_other, Short, 5)
COREEX_RECORD(ConverterTestOtherRecord, CONVERTER_TEST_OTHER_RECORD_FIELDS)
COREEX_DEFINE_RECORD(ConverterTestOtherRecord, 0, CONVERTER_TEST_OTHER_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ConverterTestOtherRecord)

#define CONVERTER_TEST_RECORD_FIELDS(F)                                                                      \
    F(m_name, Key, "TestSetting")                                                                            \
    F(m_note, String, "note")                                                                                \
    F(m_unit, Enum(ECommonUnit), eCommonUnit_nm)                                                             \
    F(m_status, Enum(EStatus), eStatus_Failed)                                                               \
    F(m_chart, Record(ChartSectionRecord))                                                                   \
    F(chart_section_list, Sequence(ChartSectionRecord))
COREEX_RECORD(ConverterTestRecord, CONVERTER_TEST_RECORD_FIELDS)
COREEX_DEFINE_RECORD(ConverterTestRecord, 1, CONVERTER_TEST_RECORD_FIELDS)
IMPORTEXPORT_RECORD_CONVERTER(ConverterTestRecord)

namespace {

coreex::abstractrecord* importByTypeName(const importexport::ResourceDesc& desc)
{
    for (const coreex::RecordTypeDescriptor* type :
         {&ChartSectionRecord::descriptor(), &ConverterTestRecord::descriptor(),
          &ConverterTestOtherRecord::descriptor()}) {
        if (desc.getType() == type->name)
            return importexport::importRecordTree(*type, desc).release();
    }
    return nullptr;
}

std::shared_ptr<importexport::ResourceDesc> exportAny(const coreex::abstractrecord& record)
{
    return importexport::exportRecordTree(record);
}

// Puts the process-wide record factory back as the program registered it,
// for the tests that run after this one in the same process.
class RecordFactoryRestore
{
public:
    ~RecordFactoryRestore() { *importexport::RecordFactory::instance() = m_saved; }

private:
    importexport::RecordFactory m_saved = *importexport::RecordFactory::instance();
};

class RecordConverterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        importexport::RecordFactory::instance()->registerCallbacks(nullptr, nullptr, &importByTypeName,
                                                                   &exportAny);
    }

    RecordFactoryRestore restore;
};

std::shared_ptr<ResourceParam> item(std::shared_ptr<importexport::ResourceDesc> record)
{
    auto p = std::make_shared<ResourceParam>("", "record", "");
    p->setRecord(std::move(record));
    return p;
}

} // namespace

TEST_F(RecordConverterTest, NestedRecordsAndSequencesRoundTripThroughTheFactory)
{
    ConverterTestRecord record;
    record.m_chart = result::makeChartSection(2);
    record.chart_section_list = {result::makeChartSection(0), result::makeChartSection(5)};

    auto desc = ConverterTestRecord_Converter().exportRecord(record);
    EXPECT_EQ(desc->getType(), "ConverterTestRecord");
    EXPECT_EQ(desc->getSubtype(), "TestSetting"); // settings records name their key
    const ResourceParam chart = desc->getParam("m_chart");
    EXPECT_EQ(chart.getType(), "record");
    EXPECT_EQ(chart.getSubtype(), "");
    ASSERT_TRUE(chart.getRecord());
    EXPECT_EQ(chart.getRecord()->getType(), "ChartSectionRecord");
    EXPECT_EQ(chart.getRecord()->getParam("chart_caption").getValue(), "Photometric Accuracy");
    const ResourceParam list = desc->getParam("chart_section_list");
    EXPECT_EQ(list.getType(), "sequence");
    ASSERT_EQ(list.getItems().size(), 2u);
    EXPECT_EQ(list.getItems().front()->getType(), "record");
    EXPECT_EQ(desc->getParam("m_unit").getValueName(), "eCommonUnit_nm");
    EXPECT_EQ(desc->getParam("m_status").getValueName(), "eStatus_Failed");

    auto back = ConverterTestRecord_Converter().importRecord(*desc);
    EXPECT_TRUE(*back == record);

    // An empty sequence exports without items and imports as empty.
    record.chart_section_list.clear();
    auto empty = ConverterTestRecord_Converter().exportRecord(record);
    EXPECT_TRUE(empty->getParam("chart_section_list").getItems().empty());
    EXPECT_TRUE(ConverterTestRecord_Converter().importRecord(*empty)->chart_section_list.empty());
}

TEST_F(RecordConverterTest, NestedDescriptionsThatAreMissingUnknownOrOfAnotherTypeAreLeftOut)
{
    ResourceDescExport desc("ConverterTestRecord");
    ResourceParam chart("m_chart", "record", "");
    chart.setRecord(ConverterTestOtherRecord_Converter().exportRecord(ConverterTestOtherRecord()));
    desc.addParam(chart);

    auto good = importexport::exportRecordTree(result::makeChartSection(1));
    ResourceParam list("chart_section_list", "sequence", "");
    list.setItems({item(good), item(std::make_shared<ResourceDescExport>("NoSuchRecord")),
                   item(importexport::exportRecordTree(ConverterTestOtherRecord())), item(nullptr),
                   item(importexport::exportRecordTree(result::makeChartSection(3)))});
    desc.addParam(list);

    auto imported = ConverterTestRecord_Converter().importRecord(desc);
    EXPECT_TRUE(imported->m_chart == ChartSectionRecord()); // another record type is refused
    ASSERT_EQ(imported->chart_section_list.size(), 2u);
    EXPECT_TRUE(imported->chart_section_list[0] == result::makeChartSection(1));
    EXPECT_TRUE(imported->chart_section_list[1] == result::makeChartSection(3));
}

TEST_F(RecordConverterTest, StringFieldsTakeTheTextFormAndEnumerationsCarryNamesOnlyInRange)
{
    ResourceDescExport desc("ConverterTestRecord");
    ResourceParam note("m_note", "string", "");
    note.setRecord(std::make_shared<ResourceDescExport>("X"));
    desc.addParam(note);
    desc.addParam(ResourceParam("m_unit", "enum", "5"));
    desc.addParam(ResourceParam("m_status", "enum", "4"));
    auto imported = ConverterTestRecord_Converter().importRecord(desc);
    EXPECT_EQ(imported->m_note, "nested record value");

    auto exported = ConverterTestRecord_Converter().exportRecord(*imported);
    EXPECT_EQ(exported->getParam("m_unit").getValueName(), "eCommonUnit_Max");
    EXPECT_EQ(exported->getParam("m_status").getValue(), "4");
    EXPECT_EQ(exported->getParam("m_status").getValueName(), "");
    imported->m_unit = static_cast<ECommonUnit>(-1);
    EXPECT_EQ(ConverterTestRecord_Converter().exportRecord(*imported)->getParam("m_unit").getValueName(), "");
}

TEST(RecordConverterWithoutFactory, NestedPartsExportWithoutDescriptionAndImportNothing)
{
    RecordFactoryRestore restore;
    importexport::RecordFactory::destroyInstance();
    EXPECT_EQ(importexport::RecordFactory::instance()->exportRecord(ChartSectionRecord()), nullptr);
    ConverterTestRecord record;
    record.chart_section_list.resize(1);
    auto desc = ConverterTestRecord_Converter().exportRecord(record);
    EXPECT_FALSE(desc->getParam("m_chart").getRecord());
    ASSERT_EQ(desc->getParam("chart_section_list").getItems().size(), 1u);
    auto back = ConverterTestRecord_Converter().importRecord(*desc);
    EXPECT_TRUE(back->chart_section_list.empty());
}
