#include "importexport/component/ImportExportDelegate.h"

#include "core/datetime.h"
#include "core/io/fio_dir_iter.h"
#include "core/io/path_spec.h"
#include "core/log.h"
#include "core/logger_manager.h"
#include "core/platform.h"
#include "device/component/InstrumentDeviceInfo.h"
#include "importexport/ExporterToXML.h"
#include "importexport/FactoryDatabases.h"
#include "importexport/FileSafety.h"
#include "importexport/MFFactory.h"
#include "importexport/XMLMethodFactory.h"
#include "importexport/component/ImportExportProxyProxyProvider.h"
#include "resource/ResourceMetaDataList.h"
#include "resource/SessionContainer.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "resource/settings/InstrumentTypeRecord.h"
#include "resource/settings/LanguageSettingsRecord.h"
#include "resource/settings/PeripheralsRecord.h"
#include "resource/settings/SpectroSettingRecord.h"
#include "resource/settings/USBStickRecord.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"
#include "util/KeyTexts.h"
#include "util/SharedConstants.h"
#include "util/Spreadsheet.h"

#include <fmt/printf.h>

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

std::shared_ptr<resource::component::ResourceServiceProxy> ImportExportDelegate::resourceService() const
{
    return m_provider != nullptr ? m_provider->getResourceServiceProxy() : nullptr;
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
    DBImporter importer(resourceService());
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
    DBImporter importer(resourceService());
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
        DBImporter importer(resourceService());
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

// Service exports and the log copy -------------------------------------------

namespace importexportdelegate_detail {
// "yyyy_MM_dd" of the local date, the date part of the export file names.
std::string datePart(const core::datetime& now)
{
    return fmt::sprintf("%04d_%02d_%02d", now.year(), now.month(), now.day());
}
} // namespace importexportdelegate_detail

bool ImportExportDelegate::stickRoot(std::string& root)
{
    root = setup::SystemInfo::instance()->getRootPath();
    if (root.size() < 2 || root.front() != '/' || root.find("/../") != std::string::npos)
        return false;
    return core::io::path_spec(root).is_directory();
}

ImportExportDelegate::TableWrite ImportExportDelegate::writeTable(util::Spreadsheet& table,
                                                                  const std::string& path)
{
    const std::string temporary = temporaryNameFor(path);
    if (!table.open(temporary)) {
        table.close();
        return TableWrite::kNotOpened;
    }
    table.setSeparator(",");
    const bool written = table.write(true);
    table.close();
    if (!written) {
        ::unlink(temporary.c_str());
        return TableWrite::kWriteFailed;
    }
    return replaceWithTemporary(temporary, path) ? TableWrite::kWritten : TableWrite::kWriteFailed;
}

void ImportExportDelegate::exportInstrumentHistoryImpl(const std::shared_ptr<util::Spreadsheet>& table,
                                                       bool& ok)
{
    const std::string path = core::platform::mapInstrumentPath(util::service::kResultsFolder) +
                             "Instrument_history_" +
                             importexportdelegate_detail::datePart(core::datetime(true)) + ".csv";
    const TableWrite written = table ? writeTable(*table, path) : TableWrite::kNotOpened;
    if (written == TableWrite::kWriteFailed)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "%s(%d): Export CSV Failed", "exportInstrumentHistoryImpl",
                 __LINE__);
    if (written != TableWrite::kWritten)
        ok = false;
}

void ImportExportDelegate::exportSettingsImpl(const std::shared_ptr<util::Spreadsheet>& table, bool& ok)
{
    std::string root;
    if (!stickRoot(root)) {
        ok = false;
        return;
    }
    const std::string path =
        root + "KovaUV_VIS_status_" + importexportdelegate_detail::datePart(core::datetime(true)) + ".csv";
    const TableWrite written = table ? writeTable(*table, path) : TableWrite::kNotOpened;
    if (written == TableWrite::kWriteFailed) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "%s(%d): Export CSV to USB flash drive Failed",
                 "exportSettingsImpl", __LINE__);
        ok = false;
        return;
    }
    exportLogFilesImpl(ok);
    if (written == TableWrite::kNotOpened)
        ok = false;
}

void ImportExportDelegate::exportLogFilesImpl(bool& ok)
{
    ok = false;
    std::string root;
    if (!stickRoot(root))
        return;
    // Every queued line reaches the log files before they are copied; the
    // logger keeps running.
    core::log::logger_manager::instance()->shutdown(false);

    const core::datetime now(true);
    const core::io::path_spec target(root + "logfiles/" +
                                     fmt::sprintf("%04d.%02d.%02d-%02d.%02d.%02d/", now.year(), now.month(),
                                                  now.day(), now.hour(), now.minute(), now.second()));
    if (!target.create_directory())
        return;
    if (core::io::path_spec(core::platform::dataPath("logs")).is_file())
        return;
    ok = true;
    const core::io::fio_dir_iter end;
    for (core::io::fio_dir_iter it(core::io::path_spec(core::platform::dataPath("logs/"))); it != end; ++it) {
        if (it->is_file() && it->get_filename().find("log") != std::string::npos && !it->copy_file(target))
            ok = false;
    }
    syncFileSystem();
}

void ImportExportDelegate::isMemoryCopyPresentImpl(bool usbStick, bool& present)
{
    static constexpr char kMemoryCopy[] = "export_memory_copy.xml";
    present = false;
    std::string folder;
    if (!usbStick)
        folder = core::platform::kTargetBuild ? std::string("/Storage Card/")
                                              : core::platform::dataPath("Storage Card/");
    else if (!stickRoot(folder))
        return;
    present = core::io::path_spec(folder + kMemoryCopy).exists();
}

// Settings record reset --------------------------------------------------------

template <typename R>
void ImportExportDelegate::addDelSessionsOfType(resource::SessionContainer& container,
                                                resource::component::ResourceServiceProxy& service)
{
    resource::ResourceMetaDataList list;
    service.getResources(list, resource::RecordResource<R>::getResourceType());
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string name;
        const std::shared_ptr<coreex::MetaData> metadata = list.getMetaData(i);
        if (metadata)
            metadata->getValue(util::kPrimaryKeyMetaKey, name);
        container.add(resource::RecordDelSession<R>(name), false);
    }
}

void ImportExportDelegate::deleteSettingsRecords()
{
    const std::shared_ptr<resource::component::ResourceServiceProxy> service = resourceService();
    if (!service)
        return;
    resource::SessionContainer container;
    addDelSessionsOfType<GeneralSettingsRecord>(container, *service);
    addDelSessionsOfType<USBStickRecord>(container, *service);
    addDelSessionsOfType<PeripheralsRecord>(container, *service);
    addDelSessionsOfType<LanguageSettingsRecord>(container, *service);
    addDelSessionsOfType<InstrumentTypeRecord>(container, *service);
    addDelSessionsOfType<SpectroSettingRecord>(container, *service);
    service->requestSessions(container);
    std::vector<resource::Session> granted;
    container.collectActive(granted);
    for (resource::Session& session : granted)
        session.commit();
    service->releaseSessions(container);
}

void ImportExportDelegate::probeGeneralSettings()
{
    const std::shared_ptr<resource::component::ResourceServiceProxy> service = resourceService();
    if (!service)
        return;
    resource::GeneralSettingsRecord_ReadSession session("GeneralSettings");
    service->requestSession(session);
    [[maybe_unused]] const bool active = session.isActive();
    service->releaseSession(session);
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

void ImportExportDelegate::databaseCompatibilityImpl(int /*instrumentType*/, bool& ok)
{
    notAvailable(__func__);
    ok = false;
}

} // namespace importexport::component
