#pragma once
// A main and a service object store on temporary files, the settings-record
// handlers (the history bound to the service store), the record factory's
// callbacks and one resource service with its proxy.

#include "core/bytebuffer.h"
#include "coreex/abstractrecord.h"
#include "importexport/MFFactory.h"
#include "importexport/RecordTypeTable.h"
#include "methods/MFStepClasses.h"
#include "resource/AbstractResourceHandler_ObjectStorage.h"
#include "resource/MethodResourceHandler.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/component/ResourceService.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "resource/settings/AdjustmentRecord.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "support/settingshandlers.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class XmldbStoreFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(importexport::recordFactoryRegistrar(), nullptr);
        resource::ResourceHandlerManager::clear();
        ASSERT_TRUE(objectstorage::objectstoragemanager::registerStorage(
            new objectstorage::objectstorageapp_sqlite(dir.file("database.sqlite"), 1)));
        ASSERT_TRUE(objectstorage::objectstoragemanager::registerStorage(
            new objectstorage::objectstorageapp_sqlite(dir.file("service.sqlite"), 2)));
        registerHandlers();
        ASSERT_TRUE(resource::AbstractResourceHandler_ObjectStorage::selectStorage(
            resource::InstrumentHistoryRecord_Resource::getResourceType(), 2));
    }
    void TearDown() override
    {
        resource::ResourceHandlerManager::clear();
        objectstorage::objectstoragemanager::destroyInstance();
    }

    // Handlers in the program's order; a test may put its own first.
    virtual void registerHandlers()
    {
        testsupport::registerSettingsHandlers();
        resource::ResourceHandlerManager::registerHandler(new resource::AdjustmentRecord_ResourceHandler);
    }
    // The stored methods of a document (the set-up database's warm-up
    // methods): their handler, the step classes and the step exchange.
    static void registerMethodHandling()
    {
        resource::ResourceHandlerManager::registerHandler(new resource::MethodResourceHandler);
        method::registerStepClasses();
        importexport::MFFactory::instance()->registerCreators(&method::createMFFromResourceDesc,
                                                              &method::createResourceDescFromMF);
    }

    static std::string bytes(const core::bytebuffer& buffer)
    {
        return std::string(reinterpret_cast<const char*>(buffer.data()), buffer.size());
    }
    static std::string blobOf(const coreex::abstractrecord& record)
    {
        core::bytebuffer buffer;
        EXPECT_TRUE(core::serialize(record, buffer));
        return bytes(buffer);
    }

    // The stored blob of a settings record, empty when it is not stored.
    template <typename R> std::string storedBlob(const std::string& name, std::uint16_t storeId = 1)
    {
        const std::uint32_t classId =
            (2u << 24) | (std::uint32_t(resource::RecordFamilyTraits<R>::kType) << 8);
        coreex::MetaData metadata;
        objectstorage::objectblob blob;
        if (!objectstorage::objectstoragemanager::getStorage(storeId)->read(
                objectstorage::objectkey(classId, name), metadata, blob))
            return std::string();
        return bytes(blob.buffer);
    }

    template <typename R> R storedRecord(const std::string& name, std::uint16_t storeId = 1)
    {
        const std::string blob = storedBlob<R>(name, storeId);
        core::bytebuffer buffer;
        buffer.write(reinterpret_cast<const unsigned char*>(blob.data()),
                     static_cast<std::uint32_t>(blob.size()));
        R record;
        EXPECT_TRUE(core::deserialize(record, buffer));
        return record;
    }

    testsupport::TempDir dir;
    resource::component::ResourceService service;
    std::shared_ptr<resource::component::ResourceServiceProxy> proxy =
        std::make_shared<resource::component::ResourceServiceProxy>(&service);
};
