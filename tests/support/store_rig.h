#pragma once
// A host system with the object store: the peripheral rig (roots, driver
// manager, resource service, device schedulers) with a SQLite store in the
// data root holding the settings and the methods, and the step classes in
// the step factory. The PC link's and the remote service's rigs build on it.

#include "methods/Method.h"
#include "resource/MethodResourceHandler.h"
#include "resource/MethodSessions.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "support/periph_rig.h"
#include "support/settingshandlers.h"
#include "support/titled_method.h"

#include <optional>

namespace periphtest {

struct StoreRig : PeriphRig
{
    std::optional<testsupport::StepFactoryScope> steps;

    void SetUp() override
    {
        PeriphRig::SetUp();
        ASSERT_TRUE(objectstorage::objectstoragemanager::registerStorage(
            new objectstorage::objectstorageapp_sqlite(roots.dataRoot() + "database.sqlite", 1)));
        testsupport::registerSettingsHandlers();
        ASSERT_TRUE(resource::MethodResourceHandler::registerHandler());
        steps.emplace();
    }
    void TearDown() override
    {
        steps.reset();
        objectstorage::objectstoragemanager::destroyInstance();
        PeriphRig::TearDown();
    }

    // A record stored under its default name.
    template <typename AddSession> void addRecord()
    {
        AddSession add;
        serviceProxy->requestSession(add);
        ASSERT_TRUE(add.isActive() && add.commit());
        serviceProxy->releaseSession(add);
    }
    void addMethod(const method::Method& m)
    {
        resource::MethodAddSession add;
        serviceProxy->requestSession(add);
        ASSERT_TRUE(add.isActive());
        add.getMethod() = m;
        ASSERT_TRUE(add.commit());
        serviceProxy->releaseSession(add);
    }
    template <typename EditSession, typename Change> void editRecord(const std::string& name, Change change)
    {
        EditSession edit(name);
        serviceProxy->requestSession(edit);
        ASSERT_TRUE(edit.isActive()) << name;
        change(edit.getRecord());
        ASSERT_TRUE(edit.commit());
        serviceProxy->releaseSession(edit);
    }
};

} // namespace periphtest
