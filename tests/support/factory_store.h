#pragma once
// The store a new UV instrument makes at its first start: the settings
// handlers registered and the factory databases read by the real importer.

#include "importexport/DBImporter.h"
#include "importexport/FactoryDatabases.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/settings/AdjustmentRecord.h"
#include "support/settingshandlers.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

inline void importFactoryStore(const std::shared_ptr<resource::component::ResourceServiceProxy>& resources)
{
    registerSettingsHandlers();
    auto* adjustment = new resource::AdjustmentRecord_ResourceHandler;
    if (resource::ResourceHandlerManager::findHandler(adjustment->getResourceType()) == nullptr)
        resource::ResourceHandlerManager::registerHandler(adjustment);
    else
        delete adjustment;
    importexport::DBImporter importer(resources);
    for (const char* database : {importexport::kSetupDatabase, importexport::kUvSetupDatabase})
        ASSERT_EQ(importer.import(sourcePath(database), false, false).state, importexport::ImportResult::kOk)
            << database;
}

} // namespace testsupport
