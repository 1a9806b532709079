// Steps as parameter trees: export by type id, import by record type name,
// and method files read back with their sub-steps.

#include "core/bytebuffer.h"
#include "importexport/ExporterToXML.h"
#include "importexport/MFFactory.h"
#include "importexport/RecordTypeTable.h"
#include "importexport/ResourceDescExport.h"
#include "importexport/ResourceDescXML.h"
#include "methods/MFFactory.h"
#include "methods/MFStepClasses.h"
#include "methods/records/MFStepRecordTypes.h"
#include "methods/steps/MF_Sample.h"
#include "methods/steps/MF_Scan.h"
#include "methods/Method.h"
#include "support/logcapture.h"
#include "support/recordchecks.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

namespace {

class StepExchange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(importexport::recordFactoryRegistrar(), nullptr);
        ASSERT_NE(method::stepExchangeRegistrar(), nullptr);
        method::MFFactory::destroyInstance();
        method::registerStepClasses();
    }
    void TearDown() override { method::MFFactory::destroyInstance(); }

    static testsupport::Bytes parameters(const method::MFNode& step)
    {
        core::bytebuffer buffer;
        EXPECT_TRUE(step.writeParameters(buffer));
        return testsupport::Bytes(buffer.data(), buffer.data() + buffer.size());
    }
};

} // namespace

TEST_F(StepExchange, EveryStepTypeExportsUnderItsRecordNameAndImportsToAnEqualStep)
{
    int types = 0;
    for (std::int16_t id = 1; id <= 31; ++id) {
        std::shared_ptr<method::MFNode> step;
        if (!method::MFFactory::getInstance().create(id, step))
            continue;
        ++types;
        // Other values than the defaults, put in through the step's blob.
        const std::string name = importexport::MFFactory::instance()->createResourceDesc(step)->getType();
        std::unique_ptr<coreex::abstractrecord> record(method::findStepRecordType(name)->create());
        testsupport::fillWithOtherValues(*record);
        core::bytebuffer blob = testsupport::exactBuffer(testsupport::blobOf(*record));
        ASSERT_TRUE(step->readParameters(blob)) << id;
        const testsupport::Bytes before = parameters(*step);
        const long uses = step.use_count();

        const auto desc = importexport::MFFactory::instance()->createResourceDesc(step);
        ASSERT_NE(desc, nullptr) << id;
        EXPECT_EQ(desc->getType(), name) << id;
        EXPECT_EQ(step.use_count(), uses);
        EXPECT_EQ(parameters(*step), before) << "the step is not changed";

        const auto back = importexport::MFFactory::instance()->createMF(*desc);
        ASSERT_NE(back, nullptr) << name;
        EXPECT_EQ(back->getType(), id);
        EXPECT_EQ(back.use_count(), 1);
        EXPECT_EQ(parameters(*back), before) << name;
    }
    EXPECT_EQ(types, 30);
    // The old adjustment step, type 22, among them.
    EXPECT_EQ(method::findStepRecordType("MFAdjustmentOldRecord")->name,
              std::string("MFAdjustmentOldRecord"));
}

TEST_F(StepExchange, UnknownIdsAndNamesGiveNoStepAndALine)
{
    testsupport::ChannelLogCapture log(core::log::log_channel_DB_IMPORT(), "import", 0x00FFFFFFu);
    method::Method root;
    EXPECT_EQ(method::createResourceDescFromMF(std::make_shared<method::Method>()), nullptr);
    struct Other : method::MFNode
    {
        Other() : MFNode(28) {}
    };
    EXPECT_EQ(method::createResourceDescFromMF(std::make_shared<Other>()), nullptr);
    EXPECT_EQ(method::createResourceDescFromMF(nullptr), nullptr);

    for (const char* name : {"mfsamplerecord", " MFSampleRecord", "MFSettingsRecord"})
        EXPECT_EQ(method::createMFFromResourceDesc(importexport::ResourceDescExport(name)), nullptr) << name;
    const std::string text = log.text();
    EXPECT_NE(text.find("-- ERROR: Unknown MF \"-1\"\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("-- ERROR: Unknown MF \"28\"\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("create mfsamplerecord"), std::string::npos) << text;
    EXPECT_NE(text.find("-- ERROR: Unknown MF \" MFSampleRecord\"\r\n"), std::string::npos) << text;
}

TEST_F(StepExchange, PartialTreesKeepDefaultsAndAMismatchedRecordGivesNoStep)
{
    importexport::ResourceDescExport scan("MFScanRecord");
    scan.addParam(importexport::ResourceParam("m_scanSpeed", "enum", "2"));
    const auto step = std::dynamic_pointer_cast<method::MF_Scan>(method::createMFFromResourceDesc(scan));
    ASSERT_NE(step, nullptr);
    MFScanRecord expected;
    expected.m_scanSpeed = static_cast<decltype(expected.m_scanSpeed)>(2);
    EXPECT_EQ(step->getRecord(), expected);
    EXPECT_EQ(method::createResourceDescFromMF(step)->getType(), "MFScanRecord");

    // A class asked for a record that the description does not describe.
    EXPECT_EQ(method::MF_Sample::createFromResourceDesc(scan), nullptr);
    EXPECT_EQ(method::MF_Sample::createResourceDesc(step), nullptr);
}

TEST_F(StepExchange, AMethodFileReadsBackWithItsSubStepsUpToSixteenLevels)
{
    // A method whose first step carries a chain of 17 levels of sub-steps.
    method::Method method;
    std::shared_ptr<method::MFNode> level = std::make_shared<method::MF_Sample>();
    method.addChild(level);
    for (int depth = 2; depth <= 17; ++depth) {
        auto child = std::make_shared<method::MF_Sample>();
        child->getRecord().m_sampleID = "level " + std::to_string(depth);
        level->addChild(child);
        level = child;
    }
    method.addChild(std::make_shared<method::MF_Scan>());
    importexport::ExporterToXML exporter(1);
    ASSERT_TRUE(exporter.addMethod(method, ""));
    std::string text;
    exporter.toString(text);

    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.c_str()));
    importexport::ResourceDescXMLMethod read(document.child("orv-db").child("resources").child("method"));
    ASSERT_EQ(read.getStepCount(), 2);
    const auto first = read.getStep(0)->createMF();
    ASSERT_NE(first, nullptr);
    int depth = 1;
    for (auto node = first; node->getChildCount() != 0; node = node->getChild(0))
        ++depth;
    EXPECT_EQ(depth, 16) << "the 17th level is left out";
    EXPECT_EQ(read.getStep(1)->createMF()->getType(), method::MF_Scan::kTypeId);
}
