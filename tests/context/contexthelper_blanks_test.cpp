// Clearing the stored blanks of the methods in a real store after a lamp or
// sub-board change, and of the coded-test method after new test kits.

#include "context/shared/ContextHelper.h"
#include "core/log.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Tervalin.h"
#include "methods/helper/MethodHelper.h"
#include "resource/MethodResourceHandler.h"
#include "resource/MethodSessions.h"
#include "resource/resourcefixture.h"
#include "support/logcapture.h"
#include "support/titled_method.h"

#include <gtest/gtest.h>

namespace {

MFBlankRecord filledBlank()
{
    MFBlankRecord blank;
    blank.m_remeasureBlank = false;
    blank.m_zeroBlanksSaveTime = "2024-01-01 10:00:00";
    blank.m_content = "546.0,0.1,2;";
    blank.m_savedTime = "2024-01-01 10:00:00";
    blank.m_content_3 = "546.0,0.2,2;";
    blank.m_savedTime_8 = "2024-01-01 10:00:00";
    blank.m_blankValidationVec = "1,1,546.0";
    return blank;
}

class ContextHelperBlanks : public ResourceFixture
{
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        ASSERT_TRUE(resource::MethodResourceHandler::registerHandler());
    }

    void store(const std::string& id, bool codedTest)
    {
        method::Method m = testsupport::makeMethod(id, "M" + id, codedTest ? 5 : 1);
        auto blank = std::make_shared<method::MF_Blank>();
        blank->getRecord() = filledBlank();
        m.addChild(blank);
        if (codedTest) {
            auto kit = std::make_shared<method::MF_Tervalin>();
            kit->getRecord().m_reagentBlanks = "r";
            kit->getRecord().m_reagentBlanksSaveTime = "t";
            kit->getRecord().m_reagentAllBlanks = "ra";
            kit->getRecord().m_sampleBlanks = "s";
            kit->getRecord().m_sampleAllBlanks = "sa";
            kit->getRecord().m_LotNo = "lot";
            m.addChild(kit);
        }
        ASSERT_TRUE(testsupport::storeMethod(service, m)) << id;
    }

    template <typename Step> typename Step::RecordType read(const std::string& id)
    {
        resource::MethodEditSession session(id);
        service.requestSession(session);
        EXPECT_TRUE(session.isActive()) << id;
        typename Step::RecordType record;
        std::shared_ptr<method::MFNode> step;
        if (session.isActive() && MethodHelper::findMFByType(session.getMethod(), Step::kTypeId, step) >= 0)
            record = std::static_pointer_cast<Step>(step)->getRecord();
        service.releaseSession(session);
        return record;
    }

    static void expectCleared(const MFBlankRecord& blank, const std::string& id)
    {
        EXPECT_TRUE(blank.m_remeasureBlank) << id;
        EXPECT_EQ(blank.m_content, "") << id;
        EXPECT_EQ(blank.m_savedTime, "") << id;
        EXPECT_EQ(blank.m_content_3, "") << id;
        EXPECT_EQ(blank.m_savedTime_8, "") << id;
    }

    testsupport::StepFactoryScope steps;
    ContextHelper::ResourceServiceProxyPtr proxy =
        std::make_shared<resource::component::ResourceServiceProxy>(&service);
};

} // namespace

TEST_F(ContextHelperBlanks, LampResetClearsEveryUserMethodAndTheCodedTest)
{
    for (const char* id : {"101", "102", "201", "121"})
        store(id, false);
    store("501", true);
    resource::MethodEditSession held("102");
    held.setOwner("screen");
    service.requestSession(held);
    ASSERT_TRUE(held.isActive());

    std::vector<std::string> skipped;
    const std::string logged = testsupport::stdoutLogOf(
        core::log::log_channel_ALWAYS(),
        [&] { skipped = ContextHelper::clearAllBlankValueWhenResetLamp(proxy); },
        core::log::kLevelErrorOrAny);
    service.releaseSession(held);
    EXPECT_EQ(testsupport::countOf(logged, "session is not active."), 78u)
        << "77 empty slots and the held 102";
    EXPECT_EQ(testsupport::countOf(logged, "completed."), 1u);
    EXPECT_EQ(skipped, std::vector<std::string>{"102"}) << "missing slots are no loss";
    EXPECT_EQ(testsupport::countOf(logged, "blanks of method 102 kept."), 1u) << logged;

    for (const char* id : {"101", "201"}) {
        const MFBlankRecord blank = read<method::MF_Blank>(id);
        expectCleared(blank, id);
        EXPECT_EQ(blank.m_blankValidationVec, "") << id;
        EXPECT_EQ(blank.m_zeroBlanksSaveTime, "2024-01-01 10:00:00") << id;
    }
    EXPECT_EQ(read<method::MF_Blank>("102"), filledBlank()) << "held elsewhere: skipped";
    EXPECT_EQ(read<method::MF_Blank>("121"), filledBlank()) << "outside the slots";

    const MFBlankRecord coded = read<method::MF_Blank>("501");
    expectCleared(coded, "501");
    EXPECT_EQ(coded.m_blankValidationVec, "");
    EXPECT_EQ(coded.m_zeroBlanksSaveTime, "");
    const MFTervalinRecord kit = read<method::MF_Tervalin>("501");
    EXPECT_EQ(kit.m_reagentBlanks + kit.m_reagentBlanksSaveTime + kit.m_reagentAllBlanks +
                  kit.m_sampleBlanks + kit.m_sampleAllBlanks,
              "");
    EXPECT_EQ(kit.m_LotNo, "lot");
}

TEST_F(ContextHelperBlanks, NewTestKitsClearTheCodedTestAlone)
{
    store("101", false);
    store("501", true);
    EXPECT_TRUE(ContextHelper::clearCodedTestBlankValues(proxy));
    EXPECT_EQ(read<method::MF_Blank>("101"), filledBlank());
    const MFBlankRecord coded = read<method::MF_Blank>("501");
    expectCleared(coded, "501");
    EXPECT_EQ(coded.m_blankValidationVec, "1,1,546.0") << "kept";
    EXPECT_EQ(coded.m_zeroBlanksSaveTime, "");
    EXPECT_EQ(read<method::MF_Tervalin>("501").m_sampleAllBlanks, "");

    resource::MethodEditSession held("501");
    held.setOwner("screen");
    service.requestSession(held);
    EXPECT_FALSE(ContextHelper::clearCodedTestBlankValues(proxy)) << "held elsewhere: its blanks stayed";
    service.releaseSession(held);
}

TEST_F(ContextHelperBlanks, MethodsWithoutTheStepsAreLeftAsStored)
{
    // "501" missing altogether: nothing stayed that could be cleared.
    EXPECT_TRUE(ContextHelper::clearCodedTestBlankValues(proxy));
    // A coded-test method without its test-kit step: the blank step is still cleared.
    method::Method m = testsupport::makeMethod("501", "M501", 5);
    auto blank = std::make_shared<method::MF_Blank>();
    blank->getRecord() = filledBlank();
    m.addChild(blank);
    ASSERT_TRUE(testsupport::storeMethod(service, m));
    // A user method without a blank step is not touched.
    ASSERT_TRUE(testsupport::storeMethod(service, testsupport::makeMethod("103", "M103", 1)));
    EXPECT_TRUE(ContextHelper::clearCodedTestBlankValues(proxy));
    expectCleared(read<method::MF_Blank>("501"), "501");
    EXPECT_TRUE(ContextHelper::clearAllBlankValueWhenResetLamp(proxy).empty());
}
