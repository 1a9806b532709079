#pragma once
// A main object store on a temporary database file with the method and result
// handlers, one resource service, the result creators and the test step.

#include "core/serialize.h"
#include "coreex/MetaData.h"
#include "methods/MFFactory.h"
#include "resource/MethodResourceHandler.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/ResultResourceHandler.h"
#include "resource/component/ResourceService.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "result/DecfloatResult.h"
#include "result/IntegerResult.h"
#include "result/ResultFactory.h"
#include "result/StringResult.h"
#include "result/sample/Sample.h"
#include "result/sample/SampleFactory.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace resulttest {

// The least method step: a title with an id (its one parameter), which it
// writes under "PK" and "method.id" like the system's title step.
class TitleStep : public method::MFNode, public method::iMFFactoryElement
{
public:
    static constexpr std::int16_t kType = 1;
    TitleStep() : MFNode(kType) {}

    bool writeParameters(core::bytebuffer& buffer) const override { return core::serialize(id, buffer); }
    bool readParameters(core::bytebuffer& buffer) override { return core::deserialize(id, buffer); }
    void fillMetaData(coreex::MetaData& metadata) const override
    {
        metadata.setValue("PK", id);
        metadata.setValue("method.id", id);
    }
    void assignParameters(const MFNode& other) override { id = static_cast<const TitleStep&>(other).id; }
    bool isBlockStart() const override { return true; }
    void getFactoryInfo(std::int16_t& type, CreateFn& create) const override
    {
        type = kType;
        create = [](std::shared_ptr<MFNode>& step) { step = std::make_shared<TitleStep>(); };
    }

    std::string id;
};

inline std::shared_ptr<TitleStep> titleStep(const std::string& id, const std::string& name = "Title")
{
    auto step = std::make_shared<TitleStep>();
    step->id = id;
    step->setName(name);
    return step;
}

inline void registerCreators()
{
    method::MFFactory::getInstance().registerElement(TitleStep());
    sample::SampleFactory::getInstance().registerCreator(sample::Sample::kType, &sample::Sample::create);
    auto& results = result::ResultFactory::getInstance();
    results.registerCreator(result::eResultTypeDecimal, &result::DecfloatResult::create);
    results.registerCreator(result::eResultTypeInteger, &result::IntegerResult::create);
    results.registerCreator(result::eResultTypeString, &result::StringResult::create);
}

} // namespace resulttest

class StoreFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resulttest::registerCreators();
        resource::ResourceHandlerManager::clear();
        ASSERT_TRUE(objectstorage::objectstoragemanager::registerStorage(
            new objectstorage::objectstorageapp_sqlite(databasePath, 1)));
        ASSERT_TRUE(resource::MethodResourceHandler::registerHandler());
        ASSERT_TRUE(resource::ResultResourceHandler::registerHandler());
    }
    void TearDown() override
    {
        resource::ResourceHandlerManager::clear();
        objectstorage::objectstoragemanager::destroyInstance();
    }

    objectstorage::iobjectstorage& store() { return *objectstorage::objectstoragemanager::getStorage(1); }

    testsupport::TempDir dir;
    std::string databasePath = dir.file("database.sqlite");
    resource::component::ResourceService service;
};
