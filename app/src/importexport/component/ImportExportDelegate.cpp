#include "importexport/component/ImportExportDelegate.h"

#include "core/datetime.h"
#include "core/io/fio_dir_iter.h"
#include "core/io/name_pattern.h"
#include "core/io/path_spec.h"
#include "core/io/pinned_dir.h"
#include "core/io/whole_file.h"
#include "core/log.h"
#include "core/logger_manager.h"
#include "core/platform.h"
#include "core/whole_number.h"
#include "coreex/xml_checksum.h"
#include "importexport/ExporterToXML.h"
#include "importexport/FactoryDatabases.h"
#include "importexport/FavoriteXml.h"
#include "importexport/FileSafety.h"
#include "importexport/MethodDocument.h"
#include "importexport/XmlMethodReader.h"
#include "importexport/component/ImportExportProxyProxyProvider.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/MF_Adjustment.h"
#include "methods/steps/MF_AdjustmentOld.h"
#include "resource/MethodSessions.h"
#include "resource/ResourceMetaDataList.h"
#include "resource/SessionContainer.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/objectstorage/objectstoragemanager.h"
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

#include <cctype>
#include <climits>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include <unistd.h>

namespace importexport::component {

ImportExportDelegate::ImportExportDelegate(ImportExportProxyProxyProvider* provider)
    : coreex::COuterComponent(provider), m_provider(provider)
{
}

// The method factories are the whole process's (the step exchange is
// registered once, at start): they outlive every component that uses them.
ImportExportDelegate::~ImportExportDelegate()
{
    m_provider = nullptr;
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
    exporter.addRootAttribute("SerialNumber", g_InstrumentSerialNumber.get());
    exporter.addRootAttribute("SoftwareVersion", g_instrumentIdentity.firmwareVersion);
    exporter.addRootAttribute("InstrumentType",
                              importexportdelegate_detail::editionName(static_cast<std::int32_t>(
                                  g_InstrumentType.type())));
}

void ImportExportDelegate::syncFileSystem()
{
    ::sync();
}

// Service exports and the log copy -------------------------------------------

namespace importexportdelegate_detail {
// The service exports' file names, of the local date: "yyyy_MM_dd".
constexpr char kInstrumentHistoryName[] = "Instrument_history_%04d_%02d_%02d.csv";
constexpr char kStatusName[] = "KovaUV_VIS_status_%04d_%02d_%02d.csv";
std::string dated(const char* format, const core::datetime& now)
{
    return fmt::sprintf(format, now.year(), now.month(), now.day());
}

std::mutex g_beforeLogFolderMutex;
std::function<void()> g_beforeLogFolder;
} // namespace importexportdelegate_detail

void ImportExportDelegate::setBeforeLogFolderForTesting(std::function<void()> hook)
{
    std::lock_guard<std::mutex> lock(importexportdelegate_detail::g_beforeLogFolderMutex);
    importexportdelegate_detail::g_beforeLogFolder = std::move(hook);
}

bool ImportExportDelegate::stickRoot(std::string& root)
{
    return setup::SystemInfo::instance()->stickRoot(root);
}

// One export's or import's hold on the stick: its root, opened once as the
// stick that was mounted; the folders and files it writes lie below that
// root, and what stopped it goes into the caller's outcome.
class ImportExportDelegate::StickHold
{
public:
    explicit StickHold(StickOutcome* outcome) : m_outcome(outcome != nullptr ? *outcome : m_own)
    {
        m_outcome = StickOutcome();
    }

    bool open() { return took(setup::SystemInfo::instance()->openStick(m_root)); }
    const core::io::pinned_dir& root() const { return m_root; }
    StickOutcome& outcome() { return m_outcome; }
    bool stopped() const { return m_outcome.stop != StickOutcome::Stop::kNone; }

    // The folder of those names below the root, each made when missing.
    bool folder(std::initializer_list<std::string> names, core::io::pinned_dir& folder)
    {
        const core::io::pinned_dir* above = &m_root;
        core::io::pinned_dir below;
        for (const std::string& name : names) {
            if (!took(above->open_folder(name, true, below)))
                return false;
            folder = std::move(below);
            above = &folder;
        }
        return true;
    }
    // Notes a folder or file refused for the stick's sake; true for ok.
    bool took(core::io::pinned_dir::result result)
    {
        using result_t = core::io::pinned_dir::result;
        using Stop = StickOutcome::Stop;
        stop(result == result_t::gone        ? Stop::kStickMissing
             : result == result_t::link      ? Stop::kLink
             : result == result_t::read_only ? Stop::kReadOnly
                                             : Stop::kNone);
        return result == result_t::ok;
    }
    // Notes a file that was not written; true when that ends the work (the
    // stick gone or write-protected, a link or no regular file in its place).
    bool ends(core::io::whole_file::failure why)
    {
        using failure = core::io::whole_file::failure;
        using Stop = StickOutcome::Stop;
        stop(why == failure::gone          ? Stop::kStickMissing
             : why == failure::link        ? Stop::kLink
             : why == failure::read_only   ? Stop::kReadOnly
             : why == failure::not_regular ? Stop::kNotRegular
                                           : Stop::kNone);
        return stopped();
    }

private:
    void stop(StickOutcome::Stop why)
    {
        static const char* const kWhy[] = {"", "the stick is gone", "a link refused",
                                           "the stick takes no writes", "no regular file refused"};
        if (why == StickOutcome::Stop::kNone)
            return;
        if (m_outcome.stop == StickOutcome::Stop::kNone)
            m_outcome.stop = why;
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "ImportExportDelegate: %s on the USB stick '%s'",
                       kWhy[static_cast<int>(why)], m_root.path().c_str());
    }

    core::io::pinned_dir m_root;
    StickOutcome m_own;
    StickOutcome& m_outcome;
};

ImportExportDelegate::TableWrite ImportExportDelegate::writeTable(util::Spreadsheet& table,
                                                                  core::io::whole_file& file)
{
    if (!file.is_open())
        return TableWrite::kNotOpened;
    table.setSeparator(",");
    // The bytes write(true) gives: no byte-order mark.
    return file.write(table.toText()) && file.commit() ? TableWrite::kWritten : TableWrite::kWriteFailed;
}

void ImportExportDelegate::exportInstrumentHistoryImpl(const std::shared_ptr<util::Spreadsheet>& table,
                                                       bool& ok)
{
    const std::string folder = core::platform::mapInstrumentPath(util::service::kResultsFolder);
    using namespace importexportdelegate_detail;
    const std::string path = folder + dated(kInstrumentHistoryName, core::datetime(true));
    core::io::whole_file::remove_stale_parts(folder, core::io::name_pattern(kInstrumentHistoryName));
    TableWrite written = TableWrite::kNotOpened;
    if (table) {
        core::io::whole_file file(path);
        written = writeTable(*table, file);
    }
    if (written == TableWrite::kWriteFailed)
        CORE_LOG(ALWAYS, core::log::kLevelAny, "%s(%d): Export CSV Failed", "exportInstrumentHistoryImpl",
                 __LINE__);
    if (written != TableWrite::kWritten)
        ok = false;
}

void ImportExportDelegate::exportSettingsImpl(const std::shared_ptr<util::Spreadsheet>& table, bool& ok,
                                              StickOutcome* outcome)
{
    ok = false;
    StickHold stick(outcome);
    if (!stick.open())
        return;
    using namespace importexportdelegate_detail;
    const std::string name = dated(kStatusName, core::datetime(true));
    core::io::whole_file::remove_stale_parts(stick.root(), core::io::name_pattern(kStatusName));
    TableWrite written = TableWrite::kNotOpened;
    if (table) {
        ++stick.outcome().planned;
        core::io::whole_file file(stick.root(), name);
        written = writeTable(*table, file);
        // A table refused for a link or what stands under its name is one
        // that could not be opened: the logs are copied all the same.
        if (written == TableWrite::kWritten)
            ++stick.outcome().written;
        else if (stick.ends(file.why()) && stick.outcome().stop != StickOutcome::Stop::kLink &&
                 stick.outcome().stop != StickOutcome::Stop::kNotRegular)
            return;
    }
    if (written == TableWrite::kWriteFailed) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "%s(%d): Export CSV to USB flash drive Failed",
                 "exportSettingsImpl", __LINE__);
        return;
    }
    copyLogFiles(stick, ok);
    if (written == TableWrite::kNotOpened)
        ok = false;
}

void ImportExportDelegate::exportLogFilesImpl(bool& ok, StickOutcome* outcome)
{
    ok = false;
    StickHold stick(outcome);
    if (stick.open())
        copyLogFiles(stick, ok);
}

void ImportExportDelegate::copyLogFiles(StickHold& stick, bool& ok)
{
    ok = false;
    // Every queued line reaches the log files before they are copied; the
    // logger keeps running.
    core::log::logger_manager::instance()->shutdown(false);

    // The log files are counted among the files meant for the stick before
    // their folder is made: a folder refused there leaves them unwritten.
    std::vector<core::io::path_spec> sources;
    const core::io::fio_dir_iter end;
    for (core::io::fio_dir_iter it(core::io::path_spec(core::platform::dataPath("logs/"))); it != end; ++it)
        if (it->is_file() && it->get_filename().find("log") != std::string::npos)
            sources.push_back(*it);
    stick.outcome().planned += static_cast<int>(sources.size());
    {
        std::lock_guard<std::mutex> lock(importexportdelegate_detail::g_beforeLogFolderMutex);
        if (importexportdelegate_detail::g_beforeLogFolder)
            importexportdelegate_detail::g_beforeLogFolder();
    }
    const core::datetime now(true);
    core::io::pinned_dir target;
    if (!stick.folder({"logfiles", fmt::sprintf("%04d.%02d.%02d-%02d.%02d.%02d", now.year(), now.month(),
                                                now.day(), now.hour(), now.minute(), now.second())},
                      target))
        return;
    if (core::io::path_spec(core::platform::dataPath("logs")).is_file())
        return;
    bool copied = true;
    for (const core::io::path_spec& source : sources) {
        core::io::whole_file::failure why = core::io::whole_file::failure::none;
        if (core::io::copy_file_contents(source.get_path().c_str(), target, source.get_filename(), &why)) {
            ++stick.outcome().written;
            continue;
        }
        copied = false;
        if (stick.ends(why))
            break;
    }
    syncFileSystem();
    // Set once every file stands on the stick.
    ok = copied;
}

void ImportExportDelegate::isMemoryCopyPresentImpl(bool usbStick, bool& present)
{
    static constexpr char kMemoryCopy[] = "export_memory_copy.xml";
    present = false;
    std::string folder;
    // On the stick: only what stands in its root, never where a link leads.
    if (usbStick) {
        std::string root;
        present = stickRoot(root) && setup::SystemInfo::instance()->stickHolds(root + kMemoryCopy);
        return;
    }
    folder = core::platform::kTargetBuild ? std::string("/Storage Card/")
                                          : core::platform::dataPath("Storage Card/");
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

// Method files ----------------------------------------------------------------

namespace importexportdelegate_detail {

constexpr char kExchangeAllMethods[] = "kovadirect/export_all_methods.xml";
constexpr char kExchangeAllMethodsTemporary[] = "kovadirect/import_all_methods_temp.xml";
constexpr char kExchangeSingleMethod[] = "kovadirect/siglemethod.xml";
constexpr char kExchangeSingleMethodTemporary[] = "kovadirect/import_single_methods_temp.xml";
constexpr char kFavoritesFile[] = "favorites/favorites.xml";

bool isVisEdition()
{
    return g_InstrumentType.type() == 1;
}

// A method name that may become part of a file name on the stick: no path
// separator, no control character, not "." or "..".
bool acceptableMethodName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f)
            return false;
    }
    return true;
}

bool refuseMethodName(const std::string& name)
{
    if (acceptableMethodName(name))
        return false;
    CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                   "ImportExportDelegate: method name '%s' refused for a file name", name.c_str());
    return true;
}

// A method id from the PC software: one to nine decimal digits.
bool isDecimalId(const std::string& id)
{
    if (id.empty() || id.size() > 9)
        return false;
    for (const char c : id)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Adds the method; false when the writer could only put a comment in its
// place.
bool addMethodElement(importexport::ExporterToXML& exporter, const method::MFNode& method)
{
    exporter.addMethod(method, "");
    return exporter.getResourcesNode().last_child().type() == pugi::node_element;
}

// Replaces every "{0}" of the template by the name, scanning on after each
// inserted name.
std::string expandTemplate(std::string text, const std::string& name)
{
    static constexpr char kPlaceholder[] = "{0}";
    for (std::size_t at = text.find(kPlaceholder); at != std::string::npos;
         at = text.find(kPlaceholder, at + name.size()))
        text.replace(at, sizeof kPlaceholder - 1, name);
    return text;
}

// Folder on the stick and type word of an analysis type; false for a type
// without one.
bool typeFolder(int analysisType, std::string& folder, std::string& word)
{
    static constexpr const char* kFolders[][2] = {{"Photometric/", "Photometric"},
                                                  {"Scan/", "Scan"},
                                                  {"Quantification/", "Quantification"},
                                                  {"Color/", "Color"},
                                                  {"TerValin/", "Tervalin"}};
    if (analysisType < 1 || analysisType > 5)
        return false;
    folder = kFolders[analysisType - 1][0];
    word = kFolders[analysisType - 1][1];
    return true;
}

// The title without the characters that no file name on the stick may hold.
std::string cleanedTitle(const std::string& title)
{
    std::string cleaned;
    for (const char c : title)
        if (std::strchr("\\/:*?\"<>|", c) == nullptr)
            cleaned += c;
    return cleaned;
}

// Loads an exchange file; a file that does not parse gives the empty document.
void loadExchangeFile(pugi::xml_document& document, const std::string& path)
{
    if (!loadBoundedXml(document, path, pugi::parse_default))
        document.reset();
}

// The wavelength in nanometres, times ten and rounded, within the
// instrument's range.
bool fitsWavelengthRange(const std::string& text)
{
    const decfloat tenths = decfloat(text) * decfloat(10);
    const auto value = static_cast<std::uint32_t>(tenths.toInt());
    return value >= g_InstrumentType.wavelengthLowerLimit() &&
           value <= g_InstrumentType.wavelengthUpperLimit();
}

// A parameter's text as an integer, as std::stoi reads it; 0 for no number.
int parameterInt(const std::string& text)
{
    return static_cast<int>(core::leadingInteger(text, INT_MIN, INT_MAX));
}

// One method element of a document against the VIS edition.
bool methodFitsVisEdition(const pugi::xml_node& method)
{
    std::string text;
    auto read = [&](const char* type, const char* name) {
        const pugi::xml_node step = XmlMethodReader::findStepElement(method, type);
        return step && XmlMethodReader::findParamText(step, name, text);
    };
    if (read("MFWavePathRecord", "m_wavelength1") && !fitsWavelengthRange(text))
        return false;
    for (const char* name : {"m_wavelength2", "m_wavelength3", "m_wavelength4", "m_wavelength5",
                             "m_maxWavelength", "m_minWavelength", "m_lamdaCorrect", "m_lamdaMeasure"})
        if (!read("MFWavePathRecord", name) || !fitsWavelengthRange(text))
            return false;
    if (!read("MFTitleRecord", "method_id"))
        return false;
    const int id = parameterInt(text);
    if (id < 401 || id > 420)
        return true;
    if (!read("MFColorRecord", "m_colorScale"))
        return false;
    const int scale = parameterInt(text);
    return scale != 18 && scale != 19 && scale != 28 && scale != 29;
}

// Collects the names of the methods an import stored.
class StoredMethods : public importexport::ImporterCallback
{
public:
    void resourceAdded(const resource::ResourceKey& key) override { names.insert(key.name); }
    void resourceKept(const resource::ResourceKey&) override {}
    void resourceReplaced(const resource::ResourceKey& key) override { names.insert(key.name); }
    void resourceRemoved(const resource::ResourceKey&) override {}
    bool stopImport(const ImportResult&, const resource::ResourceKey&) override { return false; }

    std::set<std::string> names;
};

} // namespace importexportdelegate_detail

using namespace importexportdelegate_detail;

void ImportExportDelegate::exportAllMethods(importexport::Exporter& exporter,
                                            bool (*selected)(const std::string& id), bool& ok)
{
    ok = false;
    const std::shared_ptr<resource::component::ResourceServiceProxy> service = resourceService();
    if (!service)
        return;
    resource::ResourceMetaDataList list;
    service->getResources(list, resource::ResourceType(resource::MethodResource::kClass,
                                                       resource::MethodResource::kDefaultType, 0));
    if (list.size() == 0)
        return;
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string id;
        if (const std::shared_ptr<coreex::MetaData> metadata = list.getMetaData(i))
            metadata->getValue("method.id", id);
        if (!selected(id))
            continue;
        resource::MethodReadSession session(id);
        service->requestSession(session);
        const bool granted = session.isActive();
        if (granted)
            exporter.addMethod(session.getMethod(), "");
        service->releaseSession(session);
        if (!granted)
            return;
    }
    addExportInfo(exporter);
    ok = exporter.finish(true);
}

void ImportExportDelegate::exportKovaDirectAllMethodsImpl(bool& ok)
{
    importexport::Exporter exporter(core::platform::dataPath(kExchangeAllMethods), 3);
    exportAllMethods(
        exporter, [](const std::string& id) { return !id.empty() && id[0] >= '1' && id[0] <= '4'; }, ok);
}

void ImportExportDelegate::exportAllMethodsToUsbStickImpl(bool& ok)
{
    ok = false;
    StickHold stick(nullptr);
    if (!stick.open())
        return;
    importexport::Exporter exporter(stick.root(), "export_all_methods.xml", 3);
    exportAllMethods(
        exporter,
        [](const std::string& id) {
            return !(id.size() >= 2 && id[0] == 'M' && std::isdigit(static_cast<unsigned char>(id[1])));
        },
        ok);
    syncFileSystem();
}

void ImportExportDelegate::exportMethodDocumentImpl(std::string& document, const std::string& methodName,
                                                    bool& ok)
{
    ok = false;
    StickHold stick(nullptr);
    const std::shared_ptr<resource::component::ResourceServiceProxy> service = resourceService();
    if (refuseMethodName(methodName) || !service || !stick.open())
        return;
    resource::MethodReadSession session(methodName);
    service->requestSession(session);
    if (session.isActive()) {
        static constexpr char kName[] = "export_method_{0}.xml";
        core::io::whole_file::remove_stale_parts(stick.root(), expandTemplate(kName, "*"));
        importexport::Exporter exporter(stick.root(), expandTemplate(kName, methodName), 3);
        if (addMethodElement(exporter, session.getMethod())) {
            addExportInfo(exporter);
            ok = exporter.finish(true);
            exporter.toString(document);
            syncFileSystem();
        }
    }
    service->releaseSession(session);
}

bool ImportExportDelegate::exportMethodToUsbStickImpl(const std::string& methodName, StickOutcome* outcome)
{
    StickHold stick(outcome);
    const std::shared_ptr<resource::component::ResourceServiceProxy> service = resourceService();
    if (refuseMethodName(methodName) || !service || !stick.open())
        return false;
    // Opened for editing, so no one changes it meanwhile; never committed.
    resource::MethodEditSession session(methodName);
    service->requestSession(session);
    bool result = false;
    std::string folder;
    std::string word;
    core::io::pinned_dir target;
    if (session.isActive() && typeFolder(MethodHelper::getAnalysisType(session.getMethod()), folder, word)) {
        std::string title;
        MethodHelper::getMethodTitle(session.getMethod(), title);
        const core::datetime now(true);
        static constexpr char kName[] = "%s_%s_%s_%02d-%02d-%04d %02d-%02d-%02d.xml";
        const std::string name =
            fmt::sprintf(kName, word, cleanedTitle(title), methodName, now.day(), now.month(), now.year(),
                         now.hour(), now.minute(), now.second());
        stick.outcome().planned = 1;
        folder.pop_back(); // the folder's one name, without its '/'
        if (stick.folder({folder}, target)) {
            core::io::whole_file::remove_stale_parts(target, core::io::name_pattern(kName));
            importexport::Exporter exporter(target, name, 3);
            result = addMethodElement(exporter, session.getMethod());
            addExportInfo(exporter);
            if (result) {
                result = exporter.finish(true);
                if (!result)
                    stick.ends(exporter.failure());
            }
            syncFileSystem();
        }
    }
    service->releaseSession(session);
    stick.outcome().written = result ? 1 : 0;
    return result;
}

bool ImportExportDelegate::checkMethodForVisEdition(const std::string& path)
{
    pugi::xml_document document;
    if (!loadBoundedXml(document, path, pugi::parse_default))
        return false;
    bool anyMethod = false;
    for (const pugi::xml_node& method : document.first_child().child("resources").children("method")) {
        if (!methodFitsVisEdition(method))
            return false;
        anyMethod = true;
    }
    return anyMethod;
}

ImportResult ImportExportDelegate::importMethods(const std::string& path, bool overwrite)
{
    DBImporter importer(resourceService());
    importer.setCallback(this);
    importer.setVersionCheck(3, 2);
    return importer.import(path, overwrite, true);
}

void ImportExportDelegate::importMethodFileImpl(ImportResult& result, const std::string& path)
{
    if (isVisEdition() && !checkMethodForVisEdition(path)) {
        result.state = ImportResult::kResourceFailed;
        return;
    }
    result = importMethods(path, true);
}

void ImportExportDelegate::importAllMethodsFromUsbStickImpl(ImportResult& result)
{
    // Read through the descriptor opened below the stick's root: no link
    // on the stick leads the import to another file.
    StickHold stick(nullptr);
    int fd = -1;
    if (!stick.open() || !stick.took(stick.root().open_file("export_all_methods.xml", fd))) {
        result.state = ImportResult::kUnreadable;
        return;
    }
    result = importMethods(core::io::pinned_dir::descriptor_path(fd), false);
    ::close(fd);
}

void ImportExportDelegate::importKovaDirectSingleMethodImpl(ImportResult& result, const std::string& methodId)
{
    if (!isDecimalId(methodId)) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                       "ImportExportDelegate::importKovaDirectSingleMethodImpl method id '%s' refused",
                       methodId.c_str());
        result.state = ImportResult::kResourceFailed;
        return;
    }
    pugi::xml_document document;
    loadExchangeFile(document, core::platform::dataPath(kExchangeSingleMethod));
    std::string stored;
    std::string computed;
    takeChecksum(document, stored, computed);
    if (stored != computed) {
        result.state = ImportResult::kResourceFailed;
        return;
    }
    if (const pugi::xml_node title =
            XmlMethodReader::findStepElement(document.child("orv-db"), "MFTitleRecord")) {
        // The barcode stays with the method that already carries it.
        const pugi::xml_node barcode = stepParam(title, "m_methodBarcodeStr");
        int owner = 0;
        if (barcode.first_child() &&
            MethodHelper::loadMethod(resourceService(), barcode.first_child().value(), owner) &&
            owner != std::stoi(methodId))
            barcode.first_child().set_value("");
        setParamValue(stepParam(title, "method_id"), methodId);
    }
    requestNewBlank(document.child("orv-db").child("resources").child("method"));

    const std::string temporary = core::platform::dataPath(kExchangeSingleMethodTemporary);
    writeSealed(document, temporary);
    if (isVisEdition() && !checkMethodForVisEdition(temporary)) {
        result.state = ImportResult::kResourceFailed;
        return;
    }
    result = importMethods(temporary, true);
    ::unlink(temporary.c_str());
}

ImportResult ImportExportDelegate::importKovaDirectAllMethodsImpl()
{
    const std::string exchange = core::platform::dataPath(kExchangeAllMethods);
    pugi::xml_document document;
    loadExchangeFile(document, exchange);
    std::string stored;
    std::string computed;
    takeChecksum(document, stored, computed);
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "ImportExportDelegate::importKovaDirectAllMethodsImpl...............file md5 %s \n",
             stored.c_str());
    CORE_LOG(ALWAYS, core::log::kLevelAny,
             "ImportExportDelegate::importKovaDirectAllMethodsImpl...............calculate md5 %s \n",
             computed.c_str());
    ImportResult result;
    if (stored != computed) {
        result.state = ImportResult::kChecksum;
        return result;
    }
    const pugi::xml_node root = document.child("orv-db");
    const std::string edition = root.attribute("InstrumentType").value();
    if (edition != editionName(1) && edition == editionName(2) && isVisEdition()) {
        result.state = ImportResult::kResourceFailed;
        return result;
    }

    // Each method asks for a new blank; the favourites take the titles of the
    // methods that are stored.
    std::vector<std::pair<std::string, std::string>> titles;
    for (const pugi::xml_node& method : root.child("resources").children("method")) {
        std::string id;
        std::string title;
        const pugi::xml_node step = XmlMethodReader::findStepElement(method, "MFTitleRecord");
        if (step) {
            XmlMethodReader::findParamText(step, "method_id", id);
            XmlMethodReader::findParamText(step, "m_method_title", title);
        }
        titles.emplace_back(id, title);
        requestNewBlank(method);
    }

    const std::string temporary = core::platform::dataPath(kExchangeAllMethodsTemporary);
    writeSealed(document, temporary);
    DBImporter importer(resourceService());
    StoredMethods storedMethods;
    importer.setCallback(&storedMethods);
    importer.setVersionCheck(3, 2);
    result = importer.import(temporary, true, true);
    ::unlink(temporary.c_str());
    ::unlink(exchange.c_str());

    if (!storedMethods.names.empty()) {
        FavoriteXml favorites(core::platform::dataPath(kFavoritesFile));
        if (favorites.load()) {
            for (const auto& [id, title] : titles)
                if (storedMethods.names.count(id) != 0)
                    favorites.updateFavorite(id, title);
            favorites.save(true);
        }
    }
    return result;
}

// Database compatibility -----------------------------------------------------

namespace importexportdelegate_detail {

// Step types of the adjustment result: older stores, current stores.
constexpr int kOldAdjustmentStep = 22;
constexpr int kAdjustmentStep = 30;

void logAlways(const std::string& line)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "%s", line.c_str());
}

} // namespace importexportdelegate_detail

ImportExportDelegate::AdjustmentMethod ImportExportDelegate::adjustmentMethod(int index)
{
    if (index == 0)
        return {"Y01", "ADJ_SYSBASE", m_oldSystemBaseline, m_migrate[0]};
    return {"Z01", "ADJ_DARKCURRENT", m_oldDarkCurrent, m_migrate[1]};
}

bool ImportExportDelegate::requestOldSeesion(bool& ok)
{
    using namespace importexportdelegate_detail;
    const std::shared_ptr<resource::component::ResourceServiceProxy> service = resourceService();
    for (int i = 0; i < 2; ++i) {
        AdjustmentMethod method = adjustmentMethod(i);
        method.migrate = false;
        resource::MethodEditSession session(method.name);
        service->requestSession(session);
        if (!session.isActive()) {
            logAlways(fmt::sprintf("ImportExportDelegate::requestOldSeesion %s session request failed\n",
                                   method.word));
            ok = false;
            continue;
        }
        std::shared_ptr<method::MFNode> step;
        if (MethodHelper::findMFByType(session.getMethod(), kOldAdjustmentStep, step) >= 0) {
            const auto& old = static_cast<const method::MF_AdjustmentOld&>(*step).getRecord();
            method.record.m_adjustType = old.m_adjustType;
            method.record.m_result = old.m_result;
            method.record.m_str_results = old.m_str_results;
            method.migrate = true;
        } else if (MethodHelper::findMFByType(session.getMethod(), kAdjustmentStep, step) < 0) {
            // Neither form: nothing to keep, and nothing a new form could take.
            logAlways(fmt::sprintf("ImportExportDelegate::requestOldSeesion %s holds no adjustment step\n",
                                   method.word));
            ok = false;
        }
        service->releaseSession(session);
    }
    return ok;
}

bool ImportExportDelegate::delChangedSession(bool& ok)
{
    using namespace importexportdelegate_detail;
    ok = true;
    const std::shared_ptr<resource::component::ResourceServiceProxy> service = resourceService();
    for (int i = 0; i < 2; ++i) {
        const AdjustmentMethod method = adjustmentMethod(i);
        if (!method.migrate)
            continue;
        resource::MethodDelSession session(method.name);
        service->requestSession(session);
        if (session.isActive())
            session.commit();
        else
            logAlways(fmt::sprintf("ImportExportDelegate::delChangedSession %s session request failed\n",
                                   method.word));
        service->releaseSession(session);
    }
    return ok;
}

bool ImportExportDelegate::requestNewSeesion(bool& ok)
{
    using namespace importexportdelegate_detail;
    const std::shared_ptr<resource::component::ResourceServiceProxy> service = resourceService();
    const std::string now = core::datetime().toString();
    for (int i = 0; i < 2; ++i) {
        const AdjustmentMethod method = adjustmentMethod(i);
        if (!method.migrate)
            continue;
        resource::MethodEditSession session(method.name);
        service->requestSession(session);
        std::shared_ptr<method::MFNode> step;
        bool written = false;
        if (session.isActive() &&
            MethodHelper::findMFByType(session.getMethod(), kAdjustmentStep, step) >= 0) {
            const std::shared_ptr<method::MFNode> copy = step->clone();
            auto& record = static_cast<method::MF_Adjustment&>(*copy).getRecord();
            record.m_adjustType = method.record.m_adjustType;
            record.m_result = method.record.m_result;
            record.m_str_results = method.record.m_str_results;
            record.m_measurementDoneTime = now;
            written = step->assign(copy) && session.commit();
        }
        if (!written) {
            logAlways(fmt::sprintf("ImportExportDelegate::requestNewSeesion %s failed\n", method.word));
            ok = false;
        }
        service->releaseSession(session);
    }
    return ok;
}

void ImportExportDelegate::databaseCompatibilityImpl(int instrumentType, bool& ok)
{
    using namespace importexportdelegate_detail;
    ok = true;
    const auto failed = [&ok](const char* stepName) {
        logAlways(fmt::sprintf("ImportExportDelegate::databaseCompatibilityImpl %s failed\n", stepName));
        ok = false;
        return false;
    };
    if (!resourceService() || !requestOldSeesion(ok)) {
        failed("requestOldSeesion");
        return;
    }
    if (!m_migrate[0] && !m_migrate[1])
        return; // both in the current form already (a repeated start)
    if (instrumentType != 1 && instrumentType != 2) {
        // No changed database to bring the new forms: the old ones stay.
        logAlways(fmt::sprintf("ImportExportDelegate::databaseCompatibilityImpl instrument type %d unknown\n",
                               instrumentType));
        failed("addChangedDB");
        return;
    }
    const std::shared_ptr<objectstorage::iobjectstorage> store =
        objectstorage::objectstoragemanager::getStorage(objectstorage::kMainStoreId);
    if (!store) {
        failed("delChangedSession");
        return;
    }
    // Old methods go, new ones come and take the results, or nothing changes.
    const bool kept = store->batch([&] {
        if (!delChangedSession(ok))
            return failed("delChangedSession");
        if (!addChangedDB(instrumentType, ok))
            return failed("addChangedDB");
        if (!requestNewSeesion(ok))
            return failed("requestNewSeesion");
        return true;
    });
    if (!kept && ok)
        failed("requestNewSeesion");
}

} // namespace importexport::component
