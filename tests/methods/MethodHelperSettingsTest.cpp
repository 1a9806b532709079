// MethodHelper's settings functions over a real store: the latest method of
// each type, the barcode search of user methods, the language and the
// neutral answers while a record is held elsewhere, the blank value kept
// from a job.

#include "job/JobExecutionContext.h"
#include "job/JobServiceProxies.h"
#include "methods/MFStepClasses.h"
#include "methods/steps/MF_Title.h"
#include "methods/helper/MethodHelper.h"
#include "resource/MethodResourceHandler.h"
#include "resource/MethodSessions.h"
#include "resource/resourcefixture.h"

#include <gtest/gtest.h>

namespace {

// A title step that names its stored method after its id, as the title step
// of the program does when it is stored.
class StoredTitle : public method::MF_Title
{
public:
    void fillMetaData(coreex::MetaData& metadata) const override
    {
        metadata.setValue("PK", getRecord().method_id);
    }
};

class MethodHelperSettings : public ResourceFixture
{
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        method::registerStepClasses();
        ASSERT_TRUE(resource::MethodResourceHandler::registerHandler());
        ASSERT_TRUE(addDefault<resource::LatestMethodsIdRecord_AddSession>());
        ASSERT_TRUE(addDefault<resource::LanguageSettingsRecord_AddSession>());
    }

    void storeLatest(std::string LatestMethodsIdRecord::*field, const std::string& text)
    {
        resource::LatestMethodsIdRecord_EditSession edit("LatestMethodsId");
        service.requestSession(edit);
        ASSERT_TRUE(edit.isActive());
        edit.getRecord().*field = text;
        ASSERT_TRUE(edit.commit());
        service.releaseSession(edit);
    }

    void addMethod(const std::string& id, const std::string& barcode)
    {
        resource::MethodAddSession session;
        service.requestSession(session);
        ASSERT_TRUE(session.isActive());
        auto title = std::make_shared<StoredTitle>();
        title->getRecord().method_id = id;
        title->getRecord().m_methodBarcodeStr = barcode;
        session.getMethod().addChild(title);
        ASSERT_TRUE(session.commit());
        service.releaseSession(session);
    }

    std::shared_ptr<resource::component::ResourceServiceProxy> proxy =
        std::make_shared<resource::component::ResourceServiceProxy>(&service);
};

} // namespace

TEST_F(MethodHelperSettings, LatestMethodIndexesAndTheirSetters)
{
    const struct
    {
        std::string LatestMethodsIdRecord::*field;
        const char* text;
        int (*get)(const MethodHelper::ResourceServiceProxyPtr&);
        int index;
    } cases[] = {
        {&LatestMethodsIdRecord::m_photometricLatestMethodId, "103",
         &MethodHelper::getPhotometricLatestMethodIndex, 3},
        {&LatestMethodsIdRecord::m_photometricLatestMethodId, "abc",
         &MethodHelper::getPhotometricLatestMethodIndex, -100},
        {&LatestMethodsIdRecord::m_photometricLatestMethodId, "",
         &MethodHelper::getPhotometricLatestMethodIndex, -100},
        {&LatestMethodsIdRecord::m_scanLatestMethodId, " 205x", &MethodHelper::getScanLatestMethodIndex, 5},
        {&LatestMethodsIdRecord::m_quantificationLatestMethodId, "318",
         &MethodHelper::getQuantificationLatestMethodIndex, 18},
        {&LatestMethodsIdRecord::m_colorLatestMethodId, "99999999999",
         &MethodHelper::getColorLatestMethodIndex, -400},
        {&LatestMethodsIdRecord::m_spectroLatestMethodId, "512", &MethodHelper::getSpectroLatestMethodIndex,
         12},
    };
    for (const auto& c : cases) {
        storeLatest(c.field, c.text);
        EXPECT_EQ(c.get(proxy), c.index) << "'" << c.text << "'";
    }

    EXPECT_TRUE(MethodHelper::setColorLatestMethodId(proxy, "401"));
    EXPECT_EQ(MethodHelper::getColorLatestMethodIndex(proxy), 1);
    EXPECT_TRUE(MethodHelper::setPhotometricLatestMethodId(proxy, "117"));
    EXPECT_TRUE(MethodHelper::setScanLatestMethodId(proxy, "202"));
    EXPECT_TRUE(MethodHelper::setQuantificationLatestMethodId(proxy, "303"));
    EXPECT_EQ(MethodHelper::getPhotometricLatestMethodIndex(proxy), 17);
    EXPECT_EQ(MethodHelper::getScanLatestMethodIndex(proxy), 2);
    EXPECT_EQ(MethodHelper::getQuantificationLatestMethodIndex(proxy), 3);

    // Held by a screen for editing: the setter is refused, nothing stored.
    resource::LatestMethodsIdRecord_EditSession held("LatestMethodsId");
    held.setOwner("settings screen");
    service.requestSession(held);
    ASSERT_TRUE(held.isActive());
    EXPECT_FALSE(MethodHelper::setColorLatestMethodId(proxy, "405"));
    EXPECT_EQ(MethodHelper::getColorLatestMethodIndex(proxy), 1) << "reads go on beside an editor";
    service.releaseSession(held);
    EXPECT_EQ(MethodHelper::getColorLatestMethodIndex(proxy), 1);
}

TEST_F(MethodHelperSettings, BarcodeSearchAndLanguage)
{
    addMethod("305", "4711");
    addMethod("402", "4711");
    addMethod("110", "");
    addMethod("999", "0815"); // not a user method number
    int id = -1;
    EXPECT_TRUE(MethodHelper::loadMethod(proxy, "4711", id));
    EXPECT_EQ(id, 305);
    id = -1;
    EXPECT_FALSE(MethodHelper::loadMethod(proxy, "", id)) << "an empty barcode never matches";
    EXPECT_FALSE(MethodHelper::loadMethod(proxy, "0815", id));
    EXPECT_FALSE(MethodHelper::loadMethod(proxy, "471", id));
    EXPECT_EQ(id, -1);

    EXPECT_EQ(MethodHelper::getLanguage(proxy), 0);
    resource::LanguageSettingsRecord_EditSession edit("LanguageSettings");
    edit.setOwner("settings screen");
    service.requestSession(edit);
    ASSERT_TRUE(edit.isActive());
    edit.getRecord().m_language = static_cast<ELanguage>(3);
    ASSERT_TRUE(edit.commit());
    service.releaseSession(edit);
    EXPECT_EQ(MethodHelper::getLanguage(proxy), 3);
    EXPECT_EQ(MethodHelper::getLanguage(nullptr), 0);
}

TEST_F(MethodHelperSettings, BlankValueOfTheGeneralSettingsKeepsOnlyFiniteValues)
{
    ASSERT_TRUE(addDefault<resource::GeneralSettingsRecord_AddSession>());
    job::JobServiceProxies proxies;
    proxies.setResourceServiceProxy(proxy);
    job::JobExecutionContext ctx;
    ctx.setServiceProxies(&proxies);
    const auto stored = [&] {
        resource::GeneralSettingsRecord_ReadSession read("GeneralSettings");
        service.requestSession(read);
        EXPECT_TRUE(read.isActive());
        const decfloat value = read.getRecord().m_blankValue;
        service.releaseSession(read);
        return value.toString();
    };

    MethodHelper::setGeneralSettingsBlankValue(ctx, decfloat("0.125"));
    EXPECT_EQ(stored(), "0.125");
    for (const char* special : {"NaN", "Infinity", "-Infinity"}) {
        MethodHelper::setGeneralSettingsBlankValue(ctx, decfloat(special));
        EXPECT_EQ(stored(), "0.125") << special;
    }

    // Held by a screen for editing: left as it is.
    resource::GeneralSettingsRecord_EditSession held("GeneralSettings");
    held.setOwner("settings screen");
    service.requestSession(held);
    ASSERT_TRUE(held.isActive());
    MethodHelper::setGeneralSettingsBlankValue(ctx, decfloat("0.5"));
    service.releaseSession(held);
    EXPECT_EQ(stored(), "0.125");

    // Without a resource service in the job's set nothing happens.
    job::JobExecutionContext bare;
    MethodHelper::setGeneralSettingsBlankValue(bare, decfloat("0.5"));
    EXPECT_EQ(stored(), "0.125");
}
