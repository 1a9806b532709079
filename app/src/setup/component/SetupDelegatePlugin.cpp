#include "setup/component/SetupDelegatePlugin.h"

#include "core/io/path_spec.h"
#include "core/io/root_room.h"
#include "core/left_running.h"
#include "core/log.h"
#include "core/platform.h"
#include "device/BacklightDriverLinux.h"
#include "device/E2promDriverLinux.h"
#include "device/GpioDriverLevelFiles.h"
#include "device/GpioDriverSimulation.h"
#include "device/PwmDriverLinux.h"
#include "device/SerialDriverHesk3.h"
#include "device/SerialDriverLinux.h"
#include "device/UsbgadgetDriverLinux.h"
#include "device/component/peripherals/EEPROMProxy.h"
#include "device/component/peripherals/PeripheralDrivers.h"
#include "device/component/peripherals/UsbgadgetHidDriverLinux.h"
#include "errorhandling/ErrorHandler.h"
#include "importexport/FileSafety.h"
#include "methods/MFFactory.h"
#include "methods/MFStepClasses.h"
#include "methods/helper/MethodHelper.h"
#include "resource/AbstractResourceHandler_ObjectStorage.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "result/ResultFactory.h"
#include "result/sample/Sample.h"
#include "result/sample/SampleFactory.h"
#include "setup/RunMode.h"
#include "setup/StartupFiles.h"
#include "setup/SystemInfo.h"
#include "setup/UpdateArming.h"
#include "setup/component/SetupDelegatePluginProxyProvider.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>

namespace setup::component {

namespace setupdelegate_detail {

std::atomic<bool> g_systemReady{false};
// The problems of the last start, for the screens.
std::mutex g_startProblemsMutex;
std::vector<errorhandling::ErrInfo> g_startProblems;

bool alwaysOn()
{
    return core::log::log_channel_ALWAYS().passes(core::log::kLevelAny);
}

bool isEdition(int type)
{
    return type == InstrumentEdition::kVis || type == InstrumentEdition::kUv;
}

// One driver of the start: made on the node configured for its device key
// (or on a fixed name) and handed to the driver manager.
struct DriverRow
{
    const char* step;
    const char* deviceKey;        // null: the fixed name is used
    const char* fixedName;        // for rows without a device key
    const char* emptyNameMessage; // null: an empty node name fails through the refused name
    const char* errorMessage;     // null: a failed row logs nothing
    bool stopsStart;
    std::function<device::AbstractDriver*(const std::string&, SetupDelegatePluginProxyProvider*)> create;
};

template <typename Driver>
device::AbstractDriver* makeOnNode(const std::string& node, SetupDelegatePluginProxyProvider*)
{
    return new Driver(node);
}

// The GPIO chip driver of this build (level files on a host).
device::AbstractDriver* makeGpioChip(const std::string& node, SetupDelegatePluginProxyProvider*)
{
    return device::newGpioChipDriver(node);
}

// The remote-protocol port reaches the PC link through the provider.
device::AbstractDriver* makeHesk3Port(const std::string& node, SetupDelegatePluginProxyProvider* provider)
{
    return new device::SerialDriverHesk3(node, provider);
}

const std::vector<DriverRow>& driverRows()
{
    static const std::vector<DriverRow> kRows = {
        {"registerDriverUsbgadget", nullptr, "UsbGadget", nullptr,
         "SetupDelegatePlugin::registerDriverUsbgadget() error.", true,
         makeOnNode<device::UsbgadgetDriverLinux>},
        {"registerDriverUsbgadgetHid", "UsbGadgetHID", nullptr, nullptr,
         "SetupDelegatePlugin::registerDriverUsbgadgetHid() error.", true,
         makeOnNode<device::UsbgadgetHidDriverLinux>},
        {"registerDriverUsbgadgetCDC", "UsbGadgetCDC", nullptr, nullptr,
         "SetupDelegatePlugin::registerDriverUsbgadgetCDC() error.", true,
         makeOnNode<device::SerialDriverLinux>},
        {"registerDriverBacklight", nullptr, "backlight", nullptr,
         "SetupDelegatePlugin::registerDriverBacklight() error.", true,
         [](const std::string&, SetupDelegatePluginProxyProvider*) -> device::AbstractDriver* {
             return new device::BacklightDriverLinux();
         }},
        {"registerDriverE2prom", "E2prom", nullptr, nullptr,
         "SetupDelegatePlugin::registerDriverE2prom() error.", true, makeOnNode<device::E2promDriverLinux>},
        {"registerDriverPwm", nullptr, "pwm", nullptr, "SetupDelegatePlugin::registerDriverPwm() error.",
         true, makeOnNode<device::PwmDriverLinux>},
        {"registerDriverLidDetDevice", "LidDet_GpioChip", nullptr, "LidDet Module node name is empty",
         "SetupDelegatePlugin::registerDriverLidDetDevice() error.", true, makeGpioChip},
        {"registerDriverPowerDevice", "PowerOffDet_GpioChip", nullptr, "Power Module node name is empty",
         "SetupDelegatePlugin::registerDriverPowerDevice() error.", true, makeGpioChip},
        {"registerDriverCuvettePosDevice", "CuvettePos_GpioChip", nullptr,
         "CuvettePos Module node name is empty",
         "SetupDelegatePlugin::registerDriverCuvettePosDevice() error.", false, makeGpioChip},
        {"registerDriverGpio", nullptr, "GPIO", nullptr, "SetupDelegatePlugin::registerDriverGpio() error.",
         true, makeOnNode<device::GpioDriverSimulation>},
        {"registerDriverBuzzer", "Buzzer_PwmChip", nullptr, "Buzzer Module node name is empty",
         "SetupDelegatePlugin::registerDriverBuzzer() error.", true, makeOnNode<device::PwmDriverLinux>},
        {"registerDriverSerialMeasureCell", "SerialMeasureCell", nullptr,
         "MeasureCell Module node name is empty",
         "SetupDelegatePlugin::registerDriverSerialMeasureCell() error.", true,
         makeOnNode<device::SerialDriverLinux>},
        {"registerDriverBarcodeRd", "SerialBarcodeRd", nullptr, "BarcodeRd Module node name is empty",
         "SetupDelegatePlugin::registerDriverBarcodeRd() error.", true,
         makeOnNode<device::SerialDriverLinux>},
        {"registerDriverLinePrinter", nullptr, "ttyUSB0", nullptr,
         "SetupDelegatePlugin::registerDriverLinePrinter() error.", true,
         makeOnNode<device::SerialDriverLinux>},
        {"registerDriverHesk3Port", "SerialHesk3Port", nullptr, nullptr, nullptr, false, makeHesk3Port},
    };
    return kRows;
}

std::string databasePath(const char* file)
{
    return core::platform::dataPath(std::string("database/") + file);
}

bool fileExists(const std::string& path)
{
    return core::io::path_spec(path).exists();
}

// A journal beside a store's file belongs to that file and must never be
// played into another one: it goes aside with the file.
std::string journalOf(const std::string& path)
{
    return path + "-journal";
}

bool keepStoreAside(const std::string& path, const std::string& mark, std::string& keptAs)
{
    if (!keepAside(path, mark, keptAs))
        return false;
    if (core::io::path_spec(journalOf(path)).is_file())
        std::rename(journalOf(path).c_str(), journalOf(keptAs).c_str());
    return true;
}

// What a start problem of a damaged record names.
std::string damagedRecordText(bool serviceStore, const std::string& name)
{
    return "record " + name + " in store " +
           databasePath(serviceStore ? SetupDelegatePlugin::kServiceDatabaseFile
                                     : SetupDelegatePlugin::kMainDatabaseFile) +
           " does not read";
}

} // namespace setupdelegate_detail

using setupdelegate_detail::alwaysOn;
using setupdelegate_detail::isEdition;

SetupDelegatePlugin::SetupDelegatePlugin(SetupDelegatePluginProxyProvider* provider) : m_provider(provider)
{
    CORE_LOG(APP, core::log::kLevelFlow, "SetupDelegatePlugin::SetupDelegatePlugin()");
}

SetupDelegatePlugin::~SetupDelegatePlugin()
{
    CORE_LOG(APP, core::log::kLevelFlow, "SetupDelegatePlugin::~SetupDelegatePlugin()");
}

bool SetupDelegatePlugin::systemStarting()
{
    CORE_LOG(APP, core::log::kLevelFlow, "SetupDelegatePlugin::systemStarting()");
    if (m_provider != nullptr)
        m_resourceService = m_provider->getResourceServiceProxy();
    setLogChannels();
    if (!registerDrivers())
        return false;
    CORE_LOG(APP, core::log::kLevelFlow,
             "SetupDelegatePlugin::systemStarting() register method functions to the MFFactory");
    method::registerStepClasses();
    if (!initPersistence())
        return false;
    if (alwaysOn())
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin::systemStarting()");
    return true;
}

void SetupDelegatePlugin::setLogChannels()
{
    constexpr std::uint32_t kOff = 0x80000000u;
    core::log::log_channel_ERRORHANDLING().removeLevel(kOff);
    core::log::log_channel_CORE().removeLevel(kOff);
    core::log::log_channel_APP().removeLevel(0x40 | 0x80);
    core::log::log_channel_ERRORHANDLING().addLevel(0x80);
    core::log::channel& always = core::log::log_channel_ALWAYS();
    always.addLevel(0x100000);
    always.addLevel(0x80000);
    always.removeLevel(0x40 | 0x80);
    core::log::log_channel_CORE().removeLevel(0x40 | 0x80);
}

bool SetupDelegatePlugin::registerDrivers()
{
    std::shared_ptr<device::component::DriverManagerDriverRegistryProxy> registry;
    if (m_provider != nullptr)
        registry = m_provider->getDriverRegistryProxy();
    for (const auto& row : setupdelegate_detail::driverRows()) {
        bool accepted = false;
        std::string name = row.fixedName != nullptr ? row.fixedName : "";
        if (row.deviceKey != nullptr && registry)
            registry->getModuleNodeName(row.deviceKey, name);
        if (row.deviceKey != nullptr && name.empty() && row.emptyNameMessage != nullptr) {
            CORE_LOG(DEVICE, core::log::kLevelAny, "%s", row.emptyNameMessage);
        } else if (registry) {
            registry->registerDriver(accepted, row.create(name, m_provider));
        }
        if (accepted)
            continue;
        if (row.errorMessage != nullptr && alwaysOn())
            CORE_LOG(ALWAYS, core::log::kLevelAny, "%s", row.errorMessage);
        if (row.stopsStart)
            return false;
    }
    // The peripheral microcontroller's line and any other configured
    // peripheral driver not registered above.
    if (registry)
        device::component::registerPeripheralDrivers(*registry);
    return true;
}

bool SetupDelegatePlugin::initPersistence()
{
    std::string refused;
    switch (checkDataRoot(refused)) {
    case DataRoot::kReadOnly:
        noteStartProblem(kSubDataRootReadOnly, "data root cannot be written, nothing will be saved", refused);
        break;
    case DataRoot::kFull:
        noteStartProblem(kSubDataRootFull, "data root is full, results and methods cannot be saved", refused);
        break;
    case DataRoot::kWritable:
        break;
    }
    if (!initMainDatabase()) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelAny,
                       "SetupDelegatePlugin::%s(%d)Initialize main database error.", __func__, __LINE__);
        return false;
    }
    if (!initServiceDatabase()) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelAny,
                       "SetupDelegatePlugin::%s(%d)Initialize result database error.", __func__, __LINE__);
        return false;
    }
    setDamagedRecordsAside();
    return true;
}

bool SetupDelegatePlugin::initMainDatabase()
{
    const std::string path = setupdelegate_detail::databasePath(kMainDatabaseFile);
    auto opened = std::make_unique<objectstorage::objectstorageapp_sqlite>(path, kMainStoreId);
    if (!opened->isOpen() && core::io::path_spec(path).is_file() && restoreMainDatabase(path))
        opened = std::make_unique<objectstorage::objectstorageapp_sqlite>(path, kMainStoreId);
    // A store whose file cannot be opened or created is refused here, and
    // the start ends: nothing runs on a dead database.
    if (!objectstorage::objectstoragemanager::registerStorage(opened.release())) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelAny,
                       "SetupDelegatePlugin::%s(%d)Open main database error: %s", __func__, __LINE__, path);
        return false;
    }
    checkStore(kMainStoreId, path);
    const auto store = objectstorage::objectstoragemanager::getStorage(kMainStoreId);
    sample::SampleFactory::getInstance().registerCreator(sample::Sample::kType, &sample::Sample::create);
    if (alwaysOn())
        CORE_LOG(ALWAYS, core::log::kLevelAny, "DatabaseVersion:%s g_ExitCode:%d", m_mainDatabaseVersion,
                 g_ExitCode);
    const bool versionRead = store && store->getDbVersion(m_mainDatabaseVersion);
    if (g_ExitCode == kExitCodeDatabaseCreation) {
        // Stamped once the initial records are in.
        m_mainDatabaseCreation = true;
        return true;
    }
    if (versionRead) {
        if (m_mainDatabaseVersion.empty() || m_mainDatabaseVersion == kUnstampedVersion) {
            if (alwaysOn())
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "SetupDelegatePlugin::%s(%d)main database was never completed, filling it", __func__,
                         __LINE__);
            m_mainDatabaseCreation = true;
        } else if (m_mainDatabaseVersion != kMainDatabaseVersion) {
            m_mainDatabaseMismatch = true;
        }
    }
    return true;
}

bool SetupDelegatePlugin::restoreMainDatabase(const std::string& path)
{
    const std::string backup = databaseBackupPath();
    std::string version;
    std::string problems;
    if (!core::io::path_spec(backup).is_file()) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin: no backup %s to restore %s from",
                       backup, path);
        return false;
    }
    if (!objectstorage::objectstorageapp_sqlite::checkFile(backup, version, problems)) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin: backup %s is not usable: %s",
                       backup, problems);
        return false;
    }
    // The store's path always holds a whole file (a missing main store would
    // make a database-creation run, which drops the backup folder): the
    // damaged file is copied aside, and the backup's copy replaces it by one
    // rename once complete. The damaged file's journal goes with it.
    using setupdelegate_detail::journalOf;
    const std::string keptAs = asideName(path, kDamagedMark, setupdelegate_detail::fileExists);
    const bool restored = core::io::path_spec(path).copy_file(core::io::path_spec(keptAs)) &&
                          (!core::io::path_spec(journalOf(path)).is_file() ||
                           std::rename(journalOf(path).c_str(), journalOf(keptAs).c_str()) == 0) &&
                          core::io::path_spec(backup).copy_file(core::io::path_spec(path));
    if (!restored) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin: %s could not be restored from %s",
                       path, backup);
        return false;
    }
    noteStartProblem(kSubStoreRestored, "main store " + path + " could not be opened",
                     "kept as " + keptAs + ", restored from the backup " + backup);
    return true;
}

bool SetupDelegatePlugin::initServiceDatabase()
{
    const std::string path = setupdelegate_detail::databasePath(kServiceDatabaseFile);
    if (!checkServiceDatabase(path, m_serviceDatabaseRefill) && alwaysOn())
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin::%s(%d)database size error", __func__,
                 __LINE__);
    auto opened = std::make_unique<objectstorage::objectstorageapp_sqlite>(path, kServiceStoreId);
    std::string keptAs;
    // A service store that cannot be opened has no backup: it is kept aside
    // and built anew, as one of another version is.
    if (!opened->isOpen() && core::io::path_spec(path).is_file() &&
        setupdelegate_detail::keepStoreAside(path, kDamagedMark, keptAs)) {
        m_serviceDatabaseRefill = true;
        noteStartProblem(kSubStoreRebuilt, "service store " + path + " could not be opened",
                         "kept as " + keptAs + ", built anew with an empty instrument history");
        opened = std::make_unique<objectstorage::objectstorageapp_sqlite>(path, kServiceStoreId);
    }
    if (!objectstorage::objectstoragemanager::registerStorage(opened.release())) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin::%s(%d)Register storage error",
                       __func__, __LINE__);
        return false;
    }
    checkStore(kServiceStoreId, path);
    const auto store = objectstorage::objectstoragemanager::getStorage(kServiceStoreId);
    if (!store || !store->getDbVersion(m_serviceDatabaseVersion)) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin::%s(%d)Get version error", __func__,
                       __LINE__);
        return false;
    }
    const bool freshStore = m_serviceDatabaseRefill && m_serviceDatabaseVersion == kUnstampedVersion;
    if (m_serviceDatabaseVersion != kServiceDatabaseVersion && !freshStore) {
        if (alwaysOn())
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "SetupDelegatePlugin::%s(%d)service database version not match.", __func__, __LINE__);
        m_serviceDatabaseRefill = true;
        auto* sqlite = dynamic_cast<objectstorage::objectstorageapp_sqlite*>(store.get());
        // The old store is kept beside the new one, never deleted.
        if (sqlite != nullptr && sqlite->close() && moveServiceDatabaseAside(path)) {
            if (alwaysOn())
                CORE_LOG(ALWAYS, core::log::kLevelAny,
                         "SetupDelegatePlugin::%s(%d)Reset service database ok.", __func__, __LINE__);
        } else {
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                           "SetupDelegatePlugin::%s(%d)Reset service database error.", __func__, __LINE__);
            return false;
        }
        if (sqlite == nullptr || !sqlite->open()) {
            CORE_LOG_ERROR(SETUP, core::log::kLevelError,
                           "SetupDelegatePlugin::%s(%d)Open service database error", __func__, __LINE__);
            return false;
        }
    }
    resource::AbstractResourceHandler_ObjectStorage::selectStorage(
        resource::ResourceType(2, resource::RecordFamilyTraits<InstrumentHistoryRecord>::kType, 0),
        kServiceStoreId);
    return true;
}

bool SetupDelegatePlugin::checkServiceDatabase(const std::string& path, bool& refill)
{
    refill = false;
    const core::io::path_spec file(path);
    if (!file.exists()) {
        refill = true;
        return true;
    }
    if (file.file_size() != 0)
        return true;
    if (alwaysOn())
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin::%s(%d)database size = 0, remove it",
                 __func__, __LINE__);
    if (file.remove(true)) {
        refill = true;
        if (alwaysOn())
            CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin::%s(%d)remove ok", __func__,
                     __LINE__);
        return true;
    }
    if (alwaysOn())
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin::%s(%d)remove error", __func__, __LINE__);
    return false;
}

bool SetupDelegatePlugin::moveServiceDatabaseAside(const std::string& path)
{
    // "service.sqlite.v<version>.<seconds>", beside the store.
    std::string target;
    if (!setupdelegate_detail::keepStoreAside(path, "v" + m_serviceDatabaseVersion, target))
        return false;
    m_movedServiceDatabase = target;
    if (alwaysOn())
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin::%s(%d)old service database kept as %s",
                 __func__, __LINE__, target);
    return true;
}

bool SetupDelegatePlugin::systemStarted()
{
    if (alwaysOn())
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin::%s(%d) mode", __func__, __LINE__);
    // An instrument update's arming being undone puts the EEPROM's records
    // back before anything reads them; a start that cannot goes no further.
    ResourceArmingEeprom eeprom([this] { return m_resourceService; });
    if (!UpdateArming::settleEepromAtStart(eeprom))
        return false;
    if (!completeDatabases())
        return false;
    ensureDatabaseBackup();
    reportStartProblems();
    SystemInfo::instance()->start(m_provider);
    return true;
}

void SetupDelegatePlugin::noteStartProblem(std::uint16_t sub, const std::string& what,
                                           const std::string& detail)
{
    // Standard output carries it even when no log file can be written.
    CORE_LOG_ERROR(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin: %s: %s", what, detail);
    errorhandling::ErrInfo err;
    err.SetErrInfo(errorhandling::errFile, sub, detail, what);
    m_startProblems.push_back(err);
}

void SetupDelegatePlugin::checkStore(std::uint16_t storeId, const std::string& path)
{
    auto* sqlite = dynamic_cast<objectstorage::objectstorageapp_sqlite*>(
        objectstorage::objectstoragemanager::getStorage(storeId).get());
    std::string problems;
    if (sqlite != nullptr && !sqlite->quickCheck(problems))
        noteStartProblem(kSubStoreDamaged, "store " + path + " is damaged", problems);
}

void SetupDelegatePlugin::setDamagedRecordsAside()
{
    for (resource::IResourceHandler* found : resource::ResourceHandlerManager::getHandlers()) {
        auto* handler = dynamic_cast<resource::AbstractResourceHandler_ObjectStorage*>(found);
        // The settings records (class 2); methods and result racks are read
        // by their own handlers when they are used.
        if (handler == nullptr || handler->getResourceType().getClass() != 2)
            continue;
        std::vector<std::string> names;
        handler->listUnreadable(names);
        const std::string mark = std::string(".") + kDamagedMark + ".";
        for (const std::string& name : names) {
            if (name.find(mark) != std::string::npos)
                continue; // kept by an earlier start
            const auto taken = [handler](const std::string& candidate) {
                bool stored = true;
                handler->probe(resource::ResourceKey(handler->getResourceType(), candidate), stored);
                return stored;
            };
            const std::string keptAs = asideName(name, kDamagedMark, taken);
            const bool service = handler->getStoreId() == kServiceStoreId;
            if (handler->moveValue(name, keptAs)) {
                CORE_LOG_ERROR(ALWAYS, core::log::kLevelAny,
                               "SetupDelegatePlugin: record %s does not read, kept as %s", name, keptAs);
                m_damagedRecords.push_back({service, name, keptAs});
            } else {
                noteStartProblem(kSubRecordDamaged, setupdelegate_detail::damagedRecordText(service, name),
                                 "it could not be moved aside");
            }
        }
    }
}

void SetupDelegatePlugin::replaceDamagedRecords(int instrumentType)
{
    std::shared_ptr<importexport::component::ImportExportProxy> importExport;
    if (m_provider != nullptr)
        importExport = m_provider->getImportExportProxy();
    // The factory databases of each store concerned again: resources already
    // stored stay as they are, the records set aside are written anew with
    // their defaults.
    bool written[2] = {false, false}; // main store, service store
    for (const bool service : {false, true}) {
        const bool concerned =
            std::any_of(m_damagedRecords.begin(), m_damagedRecords.end(),
                        [service](const DamagedRecord& r) { return r.serviceStore == service; });
        if (!concerned || !importExport)
            continue;
        if (service)
            importExport->setupServiceDB(instrumentType, written[1]);
        else
            importExport->setupDB(instrumentType, written[0]);
    }
    for (const DamagedRecord& record : m_damagedRecords)
        noteStartProblem(kSubRecordDamaged,
                         setupdelegate_detail::damagedRecordText(record.serviceStore, record.name),
                         "kept as " + record.keptAs +
                             (written[record.serviceStore ? 1 : 0] ? ", its defaults were written"
                                                                   : ", its defaults could not be written"));
    m_damagedRecords.clear();
}

void SetupDelegatePlugin::ensureDatabaseBackup()
{
    // A copy, made again at the next start with room: a delete on a data root
    // that has nothing else to give may take its room (after the older logs).
    core::io::offer_disposable("main store backup", 20, {databaseBackupPath()});
    const auto store = objectstorage::objectstoragemanager::getStorage(kMainStoreId);
    auto* sqlite = dynamic_cast<objectstorage::objectstorageapp_sqlite*>(store.get());
    std::string version;
    if (sqlite == nullptr || !sqlite->getDbVersion(version) || version != kMainDatabaseVersion)
        return; // not complete yet
    const std::string backup = databaseBackupPath();
    // A backup that holds no complete store (made by a creation run that
    // failed, or damaged) is replaced; a complete one stays.
    if (holdsCompleteMainStore(backup))
        return;
    const bool replaced = core::io::path_spec(backup).exists();
    core::io::path_spec(core::platform::dataPath("backup/")).create_directory();
    if (sqlite->backupTo(backup))
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin: main database backed up to %s%s", backup,
                 replaced ? ", replacing a backup without a complete store" : "");
    else
        noteStartProblem(kSubBackupFailed, "no backup of the main store " + sqlite->path() + " could be made",
                         "backup " + backup + " not written");
}

void SetupDelegatePlugin::reportStartProblems()
{
    // The damaged files of the start-up checks came first.
    std::vector<errorhandling::ErrInfo> fileProblems = takeStartFileProblems();
    m_startProblems.insert(m_startProblems.begin(), fileProblems.begin(), fileProblems.end());
    if (m_startProblems.empty())
        return;
    errorhandling::ErrorHandler handler;
    const auto hmi = m_provider != nullptr ? m_provider->getHmiProxy() : nullptr;
    for (const errorhandling::ErrInfo& problem : m_startProblems)
        handler.handleError(hmi, problem, true);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin: %zu start problems reported",
             m_startProblems.size());
    std::lock_guard<std::mutex> lock(setupdelegate_detail::g_startProblemsMutex);
    setupdelegate_detail::g_startProblems = std::move(m_startProblems);
    m_startProblems.clear();
}

std::vector<errorhandling::ErrInfo> SetupDelegatePlugin::startProblems()
{
    std::lock_guard<std::mutex> lock(setupdelegate_detail::g_startProblemsMutex);
    return setupdelegate_detail::g_startProblems;
}

int SetupDelegatePlugin::startEdition() const
{
    // The cell identifies itself seconds after this step: the EEPROM's
    // edition, which the start's identity check holds to, or else the
    // edition the cell may have offered already.
    device::component::EepromData identity;
    if (m_resourceService && MethodHelper::getEepromData(m_resourceService, identity).isOK() &&
        isEdition(identity.instrumentType))
        return identity.instrumentType;
    const int known = g_InstrumentType.type();
    CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin: no edition in the EEPROM, taking %d", known);
    return known;
}

bool SetupDelegatePlugin::completeDatabases()
{
    const bool needsEdition = m_mainDatabaseCreation || m_mainDatabaseMismatch || m_serviceDatabaseRefill ||
                              !m_damagedRecords.empty();
    const int instrumentType = needsEdition ? startEdition() : g_InstrumentType.type();
    std::shared_ptr<importexport::component::ImportExportProxy> importExport;
    if (m_provider != nullptr)
        importExport = m_provider->getImportExportProxy();
    const auto fail = [](const char* message, int line) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelAny, message, "completeDatabases", line);
        return false;
    };

    if (m_mainDatabaseCreation) {
        bool ok = false;
        if (importExport)
            importExport->setupDB(instrumentType, ok);
        if (!ok)
            return fail("SetupDelegatePlugin::%s(%d)Import all default record error", __LINE__);
        const auto store = objectstorage::objectstoragemanager::getStorage(kMainStoreId);
        if (!store || !store->setDbVersion(kMainDatabaseVersion))
            return fail("SetupDelegatePlugin::%s(%d)Set database version error", __LINE__);
    } else if (m_mainDatabaseMismatch && !isEdition(instrumentType)) {
        // Converted under the edition's changed database, which an erased
        // EEPROM does not name: the store stays as it is, its version with
        // it, so that a start that knows the edition converts it.
        CORE_LOG(ALWAYS, core::log::kLevelAny,
                 "SetupDelegatePlugin::%s(%d)database version %s kept until the edition is known", __func__,
                 __LINE__, m_mainDatabaseVersion);
    } else if (m_mainDatabaseMismatch) {
        if (alwaysOn()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin::%s(%d)database version not match",
                     __func__, __LINE__);
            CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin::%s(%d) current mode %d", __func__,
                     __LINE__, instrumentType);
        }
        bool ok = false;
        if (importExport)
            importExport->databaseCompatibility(instrumentType, ok);
        if (!ok)
            return fail("SetupDelegatePlugin::%s(%d)compatibility database error", __LINE__);
        const auto store = objectstorage::objectstoragemanager::getStorage(kMainStoreId);
        if (!store || !store->setDbVersion(kMainDatabaseVersion))
            return fail("SetupDelegatePlugin::%s(%d)Set database version error", __LINE__);
    }

    if (m_serviceDatabaseRefill) {
        bool ok = false;
        if (importExport)
            importExport->setupServiceDB(instrumentType, ok);
        if (!ok)
            return fail("SetupDelegatePlugin::%s(%d)Import service all default record error", __LINE__);
        const auto store = objectstorage::objectstoragemanager::getStorage(kServiceStoreId);
        if (!store || !store->setDbVersion(kServiceDatabaseVersion))
            return fail("SetupDelegatePlugin::%s(%d)Set serviceDB version error", __LINE__);
    }
    replaceDamagedRecords(instrumentType);
    return true;
}

bool SetupDelegatePlugin::systemShuttingDown()
{
    if (alwaysOn())
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin::systemShuttingDown()");
    SystemInfo::instance()->stop();
    return true;
}

bool SetupDelegatePlugin::systemShutdown()
{
    if (alwaysOn())
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin::systemShutdown()");
    if (!core::left_running::mayGo("the sample, step and result factories"))
        return true;
    sample::SampleFactory::destroyInstance();
    method::MFFactory::destroyInstance();
    result::ResultFactory::destroyInstance();
    return true;
}

void SetupDelegatePlugin::systemIsReady()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "SetupDelegatePlugin::systemIsReady:  OK!");
    setupdelegate_detail::g_systemReady.store(true);
}

bool SetupDelegatePlugin::isSystemReady()
{
    return setupdelegate_detail::g_systemReady.load();
}

} // namespace setup::component
