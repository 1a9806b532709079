#pragma once
// A main object store on a temporary database file, the settings-record
// handlers registered in the system's order and one resource service.

#include "resource/ResourceHandlerManager.h"
#include "resource/component/ResourceService.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/component/ResourceServiceProxyProvider.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "support/settingshandlers.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <string>

class ResourceFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resource::ResourceHandlerManager::clear();
        ASSERT_TRUE(objectstorage::objectstoragemanager::registerStorage(
            new objectstorage::objectstorageapp_sqlite(databasePath, 1)));
        testsupport::registerSettingsHandlers();
    }
    void TearDown() override
    {
        resource::ResourceHandlerManager::clear();
        objectstorage::objectstoragemanager::destroyInstance();
    }

    // Stores a default record of the family through an add session.
    template <typename AddSession> bool addDefault()
    {
        AddSession session;
        service.requestSession(session);
        const bool stored = session.isActive() && session.commit();
        service.releaseSession(session);
        return stored;
    }

    objectstorage::iobjectstorage& store() { return *objectstorage::objectstoragemanager::getStorage(1); }

    testsupport::TempDir dir;
    std::string databasePath = dir.file("database.sqlite");
    resource::component::ResourceService service;
};
