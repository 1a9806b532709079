#include "importexport/component/ImportExportDelegate.h"

#include "core/datetime.h"
#include "core/io/path_spec.h"
#include "core/log.h"
#include "device/component/InstrumentDeviceInfo.h"
#include "importexport/ExporterToXML.h"
#include "importexport/FactoryDatabases.h"
#include "importexport/MFFactory.h"
#include "importexport/XMLMethodFactory.h"
#include "importexport/component/ImportExportProxyProxyProvider.h"
#include "resource/component/ResourceServiceProxy.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"

#include <unistd.h>

namespace importexport::component {

ImportExportDelegate::ImportExportDelegate(ImportExportProxyProxyProvider* provider)
    : coreex::COuterComponent(provider), m_provider(provider)
{
}

ImportExportDelegate::~ImportExportDelegate()
{
    m_provider = nullptr;
    XMLMethodFactory::destroyInstance();
    MFFactory::destroyInstance();
}

void ImportExportDelegate::notAvailable(const char* operation)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ImportExportDelegate::%s() not available", operation);
}

bool ImportExportDelegate::importInstallationDatabase(DBImporter& importer, const char* relativeName)
{
    std::string path = core::io::path_spec::application_directory().get_path();
    if (path.empty() || path.back() != '/')
        path += '/';
    path += relativeName;
    return importer.import(path, false, false).state == ImportResult::kOk;
}

void ImportExportDelegate::setupDBImpl(int instrumentType, bool& ok)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ImportExportDelegate::setupDBImpl()");
    DBImporter importer(m_provider != nullptr ? m_provider->getResourceServiceProxy() : nullptr);
    ok = importInstallationDatabase(importer, kSetupDatabase);
    if (!ok)
        return;
    if (instrumentType == 1)
        ok = importInstallationDatabase(importer, kVisSetupDatabase);
    else if (instrumentType == 2)
        ok = importInstallationDatabase(importer, kUvSetupDatabase);
}

void ImportExportDelegate::setupServiceDBImpl(int /*instrumentType*/, bool& ok)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ImportExportDelegate::setupServiceDBImpl()");
    DBImporter importer(m_provider != nullptr ? m_provider->getResourceServiceProxy() : nullptr);
    ok = importInstallationDatabase(importer, kServiceDatabase);
}

bool ImportExportDelegate::addChangedDB(int instrumentType, bool& ok)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "ImportExportDelegate::addChangedDB()");
    ok = true;
    const char* file = instrumentType == 1   ? kVisChangedDatabase
                       : instrumentType == 2 ? kUvChangedDatabase
                                             : nullptr;
    if (file != nullptr) {
        DBImporter importer(m_provider != nullptr ? m_provider->getResourceServiceProxy() : nullptr);
        ok = importInstallationDatabase(importer, file);
    }
    return ok;
}

namespace importexportdelegate_detail {
// The edition's name as the screens show it; without a translator (no user
// interface) the English name.
std::string editionName(std::int32_t edition)
{
    const char* key = edition == 1   ? "vuviz_common_kova_vis_text"
                      : edition == 2 ? "vuviz_eInstrumentType_UVStr"
                                     : nullptr;
    if (key == nullptr)
        return "Undefined";
    if (const translator::UVTranslator* tr = translator::UVTranslator::instance(false))
        return tr->translate(key).toStdString();
    return edition == 1 ? "VIS" : "UV";
}
} // namespace importexportdelegate_detail

void ImportExportDelegate::addExportInfo(importexport::ExporterToXML& exporter)
{
    exporter.addRootAttribute("Date", core::datetime().toString());
    exporter.addRootAttribute("SerialNumber", g_instrumentIdentity.serialNumber);
    exporter.addRootAttribute("SoftwareVersion", g_instrumentIdentity.firmwareVersion);
    exporter.addRootAttribute("InstrumentType",
                              importexportdelegate_detail::editionName(static_cast<std::int32_t>(
                                  device::component::g_instrumentDeviceInfo.instrumentType())));
}

void ImportExportDelegate::syncFileSystem()
{
    ::sync();
}

// Operations that come with their own issues -----------------------------------

void ImportExportDelegate::importAllMethodsFromUsbStickImpl(ImportResult& result)
{
    notAvailable(__func__);
    result = ImportResult();
    result.state = ImportResult::kUnreadable;
}

void ImportExportDelegate::exportAllMethodsToUsbStickImpl(bool& ok)
{
    notAvailable(__func__);
    ok = false;
}

void ImportExportDelegate::exportKovaDirectAllMethodsImpl(bool& ok)
{
    notAvailable(__func__);
    ok = false;
}

void ImportExportDelegate::importMethodFileImpl(ImportResult& result, const std::string& /*path*/)
{
    notAvailable(__func__);
    result = ImportResult();
    result.state = ImportResult::kUnreadable;
}

void ImportExportDelegate::importKovaDirectSingleMethodImpl(ImportResult& result,
                                                            const std::string& /*methodId*/)
{
    notAvailable(__func__);
    result = ImportResult();
    result.state = ImportResult::kUnreadable;
}

ImportResult ImportExportDelegate::importKovaDirectAllMethodsImpl()
{
    notAvailable(__func__);
    ImportResult result;
    result.state = ImportResult::kUnreadable;
    return result;
}

bool ImportExportDelegate::exportMethodToUsbStickImpl(const std::string& /*methodName*/)
{
    notAvailable(__func__);
    return false;
}

void ImportExportDelegate::exportMethodDocumentImpl(std::string& /*document*/,
                                                    const std::string& /*methodName*/, bool& ok)
{
    notAvailable(__func__);
    ok = false;
}

void ImportExportDelegate::exportLogFilesImpl(bool& ok)
{
    notAvailable(__func__);
    ok = false;
}

void ImportExportDelegate::isMemoryCopyPresentImpl(bool /*usbStick*/, bool& present)
{
    notAvailable(__func__);
    present = false;
}

void ImportExportDelegate::databaseCompatibilityImpl(int /*instrumentType*/, bool& ok)
{
    notAvailable(__func__);
    ok = false;
}

void ImportExportDelegate::exportSettingsImpl(const std::shared_ptr<util::Spreadsheet>& /*table*/, bool& ok)
{
    notAvailable(__func__);
    ok = false;
}

void ImportExportDelegate::exportInstrumentHistoryImpl(const std::shared_ptr<util::Spreadsheet>& /*table*/,
                                                       bool& ok)
{
    notAvailable(__func__);
    ok = false;
}

} // namespace importexport::component
