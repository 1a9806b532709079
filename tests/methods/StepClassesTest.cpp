// The thirty step classes in their common shape: factory entries in the order
// of the program's start, records through copies and stored methods, the step
// handle, and the block marks.

#include "core/bytebuffer.h"
#include "job/JobExecutionContext.h"
#include "methods/MFFactory.h"
#include "methods/MFStepClasses.h"
#include "methods/records/MFStepRecordTypes.h"
#include "methods/steps/MF_AdjustmentOld.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Color.h"
#include "methods/steps/MF_EndOfMethod.h"
#include "methods/steps/MF_Title.h"
#include "methods/Method.h"
#include "resource/MethodResourceHandler.h"
#include "resource/SessionContainer.h"
#include "support/recordchecks.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Type id and record type name of every step class, by id.
const std::map<std::int16_t, std::string> kClasses = {
    {1, "MFTitleRecord"},
    {2, "MFSampleRecord"},
    {3, "MFEndOfMethodRecord"},
    {4, "MFCalculationRecord"},
    {5, "MFReportRecord"},
    {6, "MFPhotometricRecord"},
    {7, "MFTervalinPhotometricRecord"},
    {8, "MFBlankRecord"},
    {9, "MFScanRecord"},
    {10, "MFQuantificationRecord"},
    {11, "MFColorRecord"},
    {12, "MFTervalinRecord"},
    {13, "MFTervalinDiffRecord"},
    {14, "MFPeakValleyRecord"},
    {15, "MFWavePathRecord"},
    {16, "MFOpticalPathRecord"},
    {17, "MFPerformanceTestRecord"},
    {18, "MFFilterInitializationRecord"},
    {19, "MFGratingInitializationRecord"},
    {20, "MFWavelengthCalibrationRecord"},
    {21, "MFLightSourceInitializationRecord"},
    {22, "MFAdjustmentOldRecord"},
    {23, "MFServiceRecord"},
    {24, "MFOperationUSBARecord"},
    {25, "MFOperationQrReaderRecord"},
    {26, "MFOperationLidRecord"},
    {27, "MFOperationCuvetteRecord"},
    {29, "MFServiceDiagnosisRecord"},
    {30, "MFAdjustmentRecord"},
    {31, "MFServiceInstrumentHistoryRecord"},
};

// The step's record as a blob, through the step's own parameter writer.
testsupport::Bytes parameters(const method::MFNode& step)
{
    core::bytebuffer buffer;
    EXPECT_TRUE(step.writeParameters(buffer));
    return testsupport::Bytes(buffer.data(), buffer.data() + buffer.size());
}

// Gives a step's record other values than the defaults, through its blob.
void fillParameters(method::MFNode& step)
{
    std::unique_ptr<coreex::abstractrecord> record(
        method::findStepRecordType(kClasses.at(step.getType()))->create());
    testsupport::fillWithOtherValues(*record);
    core::bytebuffer buffer = testsupport::exactBuffer(testsupport::blobOf(*record));
    ASSERT_TRUE(step.readParameters(buffer)) << step.getType();
}

class StepClasses : public ::testing::Test
{
protected:
    void SetUp() override
    {
        method::MFFactory::destroyInstance();
        EXPECT_EQ(method::registerStepClasses(), 30);
    }
    void TearDown() override { method::MFFactory::destroyInstance(); }
};

} // namespace

TEST_F(StepClasses, EveryClassIsRegisteredUnderItsOwnIdAndOnlyOnce)
{
    EXPECT_EQ(method::registerStepClasses(), 0);
    for (std::int16_t id = -2; id <= 33; ++id) {
        std::shared_ptr<method::MFNode> step;
        const bool made = method::MFFactory::getInstance().create(id, step);
        EXPECT_EQ(made, kClasses.count(id) == 1) << id;
        if (!made)
            continue;
        EXPECT_EQ(step->getType(), id);
        EXPECT_TRUE(step->getName().empty());
        auto* element = dynamic_cast<method::iMFFactoryElement*>(step.get());
        ASSERT_NE(element, nullptr) << id;
        std::int16_t reported = 0;
        method::MFNode::CreateFn create = nullptr;
        element->getFactoryInfo(reported, create);
        EXPECT_EQ(reported, id);
        std::shared_ptr<method::MFNode> made2;
        create(made2);
        ASSERT_NE(made2, nullptr);
        EXPECT_EQ(made2->getType(), id);
        EXPECT_EQ(step->isBlockStart(), id == 1) << id;
        EXPECT_EQ(step->isBlockEnd(), id == 3) << id;
    }
}

TEST_F(StepClasses, AMethodWithOneStepOfEachClassIsStoredAndReadBackEqual)
{
    method::Method method;
    for (const auto& [id, name] : kClasses) {
        std::shared_ptr<method::MFNode> step;
        ASSERT_TRUE(method::MFFactory::getInstance().create(id, step));
        step->setName(name);
        fillParameters(*step);
        method.addChild(step);
    }
    method.getChild(0)->addChild(method.getChild(1)->clone());

    core::bytebuffer stored;
    ASSERT_TRUE(resource::MethodResourceHandler::serializeMethod(method, stored));
    method::Method back;
    ASSERT_TRUE(resource::MethodResourceHandler::deserializeMethod(back, stored));
    ASSERT_EQ(back.getChildCount(), method.getChildCount());
    std::string dumpSource, dumpBack;
    method.dump(dumpSource, 0);
    back.dump(dumpBack, 0);
    EXPECT_EQ(dumpBack, dumpSource);
    for (std::uint32_t i = 0; i < method.getChildCount(); ++i) {
        EXPECT_EQ(parameters(*back.getChild(i)), parameters(*method.getChild(i)))
            << back.getChild(i)->getName();
        std::shared_ptr<method::MFNode> fresh;
        ASSERT_TRUE(method::MFFactory::getInstance().create(back.getChild(i)->getType(), fresh));
        EXPECT_NE(parameters(*back.getChild(i)), parameters(*fresh)) << "the values are not the defaults";
    }

    // Cut anywhere, the stored method is refused and nothing is kept.
    for (std::uint32_t size : {4u, stored.size() / 3, stored.size() - 1}) {
        core::bytebuffer cut =
            testsupport::exactBuffer(testsupport::Bytes(stored.data(), stored.data() + size));
        EXPECT_FALSE(resource::MethodResourceHandler::deserializeMethod(back, cut)) << size;
        EXPECT_EQ(back.getChildCount(), 0u);
    }
}

TEST_F(StepClasses, CopiesTakeTheRecordOnlyAndAnEmptyBufferReadsNothing)
{
    auto source = std::make_shared<method::MF_Color>();
    fillParameters(*source);
    source->setName("colour");
    const auto copy = std::static_pointer_cast<method::MF_Color>(source->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getRecord(), source->getRecord());

    method::MF_Color other;
    other.setName("mine");
    other.addChild(std::make_shared<method::MF_Color>());
    other.assignParameters(*source);
    EXPECT_EQ(other.getRecord(), source->getRecord());
    EXPECT_EQ(other.getName(), "mine");
    EXPECT_EQ(other.getChildCount(), 1u);

    core::bytebuffer empty(0, 16);
    method::MF_Color fresh;
    EXPECT_FALSE(fresh.readParameters(empty));
    EXPECT_EQ(fresh.getRecord(), MFColorRecord());
}

TEST_F(StepClasses, TheStepHandleHoldsOnlyStepsOfItsClass)
{
    const auto blank = std::make_shared<method::MF_Blank>();
    blank->getRecord().m_content_3 = "546.0,0.1,1;";
    {
        const method::MFStepHandle<method::MF_Blank> handle(blank);
        ASSERT_NE(handle.getCopy(), nullptr);
        EXPECT_EQ(handle.getStep(), blank);
        EXPECT_NE(handle.getCopy().get(), blank.get());
        EXPECT_EQ(handle.getCopy()->getRecord().m_content_3, "546.0,0.1,1;");
        EXPECT_EQ(blank.use_count(), 2);
    }
    EXPECT_EQ(blank.use_count(), 1);
    const method::MFStepHandle<method::MF_Color> other(blank);
    EXPECT_EQ(other.getStep(), nullptr);
    EXPECT_EQ(other.getCopy(), nullptr);
    const method::MFStepHandle<method::MF_Blank> none;
    EXPECT_EQ(none.getCopy(), nullptr);
}

TEST_F(StepClasses, AStepWithoutHooksOfItsOwnAnswersTrueEverywhere)
{
    method::Method method;
    method.addChild(std::make_shared<method::MF_AdjustmentOld>());
    job::JobExecutionContext ctx;
    resource::SessionContainer sessions;
    method::MFNode& step = *method.getChild(0);
    EXPECT_TRUE(method.resolveResources(ctx, sessions));
    EXPECT_TRUE(method.resolveRuntimeResources(ctx, sessions));
    EXPECT_TRUE(method.initTree());
    EXPECT_TRUE(method.beforeMethodExecuteTree(ctx));
    EXPECT_TRUE(method.execute(ctx));
    EXPECT_TRUE(method.afterMethodExecuteTree(ctx));
    EXPECT_TRUE(method.finishTree());
    EXPECT_TRUE(step.onSuspend(ctx) && step.onTerminate(ctx) && step.onResume(ctx) && step.isEnabled());
    coreex::MetaData metadata;
    method.fillMetaDataTree(metadata);
    EXPECT_TRUE(metadata.empty());
    EXPECT_TRUE(sessions.allActive());
}
