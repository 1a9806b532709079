// The migration of the adjustment methods of an older store ("Y01", "Z01"
// with their result in a step 22) into the current form from the edition's
// changed database, on a real main store.

#include "importexport/MFFactory.h"
#include "importexport/component/ImportExportDelegate.h"
#include "importexport/component/ImportExportProxy.h"
#include "importexport/component/ImportExportProxyProxyProvider.h"
#include "methods/MFStepClasses.h"
#include "methods/steps/MF_Adjustment.h"
#include "methods/steps/MF_AdjustmentOld.h"
#include "methods/helper/MethodHelper.h"
#include "resource/MethodResourceHandler.h"
#include "resource/MethodSessions.h"
#include "support/titled_method.h"
#include "xmldb_fixture.h"

#include <atomic>
#include <memory>

namespace {

using importexport::component::ImportExportDelegate;
using importexport::component::ImportExportProxy;
using importexport::component::ImportExportProxyProxyProvider;

// The method handler, refusing new methods while refuseInserts is set (an
// import that fails half-way).
class MethodHandlerStandIn : public resource::MethodResourceHandler
{
public:
    static inline std::atomic<bool> refuseInserts{false};
    bool insert(resource::AbstractResource& resource) override
    {
        return !refuseInserts && MethodResourceHandler::insert(resource);
    }
};

class XmldbCompatibility : public XmldbStoreFixture
{
protected:
    void SetUp() override
    {
        XmldbStoreFixture::SetUp();
        provider.setResourceServiceProxy(proxy);
        MethodHandlerStandIn::refuseInserts = false;
        // An earlier delegate of this process may have dropped the step exchange.
        importexport::MFFactory::instance()->registerCreators(&method::createMFFromResourceDesc,
                                                              &method::createResourceDescFromMF);
    }
    void TearDown() override
    {
        MethodHandlerStandIn::refuseInserts = false;
        XmldbStoreFixture::TearDown();
    }
    void registerHandlers() override
    {
        XmldbStoreFixture::registerHandlers();
        resource::ResourceHandlerManager::registerHandler(new MethodHandlerStandIn);
    }

    void store(const method::Method& m)
    {
        resource::MethodAddSession add;
        add.getMethod() = m;
        proxy->requestSession(add);
        ASSERT_TRUE(add.isActive());
        ASSERT_TRUE(add.commit());
        proxy->releaseSession(add);
    }
    // An adjustment method in the older form.
    void storeOld(const std::string& id, int analysisType, EAdjustment type, EResultType result,
                  const std::string& text)
    {
        method::Method m = testsupport::makeMethod(id, "Adjustment", analysisType);
        auto old = std::make_shared<method::MF_AdjustmentOld>();
        old->getRecord().m_adjustType = type;
        old->getRecord().m_result = result;
        old->getRecord().m_str_results = text;
        m.addChild(old);
        store(m);
    }
    void storeOldPair()
    {
        storeOld("Y01", 18, eAdjustment_Systembaseline, eRESULT_OK, "0.0012,0.0013");
        storeOld("Z01", 19, eAdjustment_Darkcurrent, eRESULT_ERROR, "12,34");
    }

    method::Method stored(const std::string& id)
    {
        resource::MethodReadSession read(id);
        proxy->requestSession(read);
        EXPECT_TRUE(read.isActive()) << id;
        method::Method m = read.isActive() ? read.getMethod() : method::Method();
        proxy->releaseSession(read);
        return m;
    }
    std::string storedBytes(const std::string& id)
    {
        core::bytebuffer buffer;
        EXPECT_TRUE(resource::MethodResourceHandler::serializeMethod(stored(id), buffer));
        return bytes(buffer);
    }
    static int stepIndex(const method::Method& m, int type)
    {
        std::shared_ptr<method::MFNode> step;
        return MethodHelper::findMFByType(m, type, step);
    }
    static MFAdjustmentRecord adjustment(const method::Method& m)
    {
        std::shared_ptr<method::MFNode> step;
        EXPECT_GE(MethodHelper::findMFByType(m, 30, step), 0);
        return step ? static_cast<method::MF_Adjustment&>(*step).getRecord() : MFAdjustmentRecord();
    }

    bool migrate(int instrumentType)
    {
        bool ok = false;
        importExport.databaseCompatibility(instrumentType, ok);
        return ok;
    }

    testsupport::StepFactoryScope steps;
    ImportExportProxyProxyProvider provider{nullptr};
    std::unique_ptr<ImportExportDelegate> delegate = std::make_unique<ImportExportDelegate>(&provider);
    ImportExportProxy importExport{delegate.get()};
};

TEST_F(XmldbCompatibility, OldAdjustmentMethodsTakeTheirResultsIntoTheNewForm)
{
    storeOldPair();
    const std::string before = core::datetime().toString();
    ASSERT_TRUE(migrate(2));
    const std::string after = core::datetime().toString();

    for (const auto& [id, type, result, text] :
         {std::tuple{"Y01", eAdjustment_Systembaseline, eRESULT_OK, "0.0012,0.0013"},
          std::tuple{"Z01", eAdjustment_Darkcurrent, eRESULT_ERROR, "12,34"}}) {
        SCOPED_TRACE(id);
        const method::Method m = stored(id);
        EXPECT_LT(stepIndex(m, 22), 0);
        const MFAdjustmentRecord record = adjustment(m);
        EXPECT_EQ(record.m_adjustType, type);
        EXPECT_EQ(record.m_result, result);
        EXPECT_EQ(record.m_str_results, text);
        EXPECT_GE(record.m_measurementDoneTime, before);
        EXPECT_LE(record.m_measurementDoneTime, after);
    }

    // A repeated start finds the current form and leaves it as it is.
    const std::string y01 = storedBytes("Y01");
    const std::string z01 = storedBytes("Z01");
    ASSERT_TRUE(migrate(1));
    EXPECT_EQ(storedBytes("Y01"), y01);
    EXPECT_EQ(storedBytes("Z01"), z01);
}

enum class Refusal
{
    kUnknownEdition,
    kLeasedZ01,
    kImportFails,
    kZ01InNeitherForm,
};

class XmldbCompatibilityRefused : public XmldbCompatibility, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(XmldbCompatibilityRefused, LeavesBothOldMethodsAsTheyWere)
{
    const Refusal refusal = GetParam();
    storeOld("Y01", 18, eAdjustment_Systembaseline, eRESULT_OK, "0.0012,0.0013");
    if (refusal == Refusal::kZ01InNeitherForm)
        store(testsupport::makeMethod("Z01", "Dark current", 19));
    else
        storeOld("Z01", 19, eAdjustment_Darkcurrent, eRESULT_ERROR, "12,34");
    const std::string y01 = storedBytes("Y01");
    const std::string z01 = storedBytes("Z01");

    resource::MethodEditSession held("Z01");
    held.setOwner("screen"); // a screen edits the method
    if (refusal == Refusal::kLeasedZ01) {
        proxy->requestSession(held);
        ASSERT_TRUE(held.isActive());
    }
    MethodHandlerStandIn::refuseInserts = refusal == Refusal::kImportFails;
    EXPECT_FALSE(migrate(refusal == Refusal::kUnknownEdition ? 7 : 2));
    MethodHandlerStandIn::refuseInserts = false;
    if (refusal == Refusal::kLeasedZ01)
        proxy->releaseSession(held);

    EXPECT_EQ(storedBytes("Y01"), y01);
    EXPECT_EQ(storedBytes("Z01"), z01);
}

INSTANTIATE_TEST_SUITE_P(Refusals, XmldbCompatibilityRefused,
                         ::testing::Values(Refusal::kUnknownEdition, Refusal::kLeasedZ01,
                                           Refusal::kImportFails, Refusal::kZ01InNeitherForm));

} // namespace
