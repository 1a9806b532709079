#pragma once
// The import/export component: every operation that moves stored data
// between the object storage and files. Passive: each operation runs in its
// caller's thread (start-up, GUI thread, PC link) and takes no lock of its
// own; concurrent users of one stored resource are kept apart by the leases
// of the resource service only.
//
// Operations that reach the USB stick refuse, writing nothing, while no stick
// is mounted (the stick root is then "/"): false, an import result with
// state 3, or "absent".
//
// They stay on the stick they started on: its root is opened once, as the
// stick that was mounted, and every folder and file is reached below it
// (core::io::pinned_dir). A stick pulled or unmounted meanwhile is noticed
// before each file and before each file's rename, and ends the operation
// with false; the mount folder and the folders above the stick are never
// made. A folder or file on the stick that is a symbolic link, or lies on
// another file system, is neither written, removed nor read: the operation
// ends with false. A StickOutcome, where the caller gives one, tells which
// of the two stopped it and how many files stand complete.
//
// Method files carry names from outside: a method name that would become
// part of a file name on the stick is refused when it holds "/", "\\" or a
// control character, or is "." or "..". Files read from outside above the
// input size bound are refused before parsing (FileSafety.h).

#include "coreex/CPassiveComponent.h"
#include "importexport/DBImporter.h"
#include "importexport/StickOutcome.h"
#include "methods/records/MFAdjustmentOldRecord.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace resource {
class SessionContainer;
namespace component {
class ResourceServiceProxy;
}
} // namespace resource

namespace util {
class Spreadsheet;
}

namespace importexport {
class Exporter;
class ExporterToXML;
} // namespace importexport

namespace core::io {
class whole_file;
}

namespace importexport::component {

class ImportExportProxyProxyProvider;

class ImportExportDelegate : public coreex::COuterComponent, private importexport::ImporterCallback
{
public:
    explicit ImportExportDelegate(ImportExportProxyProxyProvider* provider);
    // Leaves the process-wide method and step factories to their other users.
    ~ImportExportDelegate() override;

    void importAllMethodsFromUsbStickImpl(ImportResult& result);
    void exportAllMethodsToUsbStickImpl(bool& ok);
    // The PC link's exchange of all methods ("kovadirect/export_all_methods.xml");
    // virtual so that the PC link's tests can stand in for them.
    virtual void exportKovaDirectAllMethodsImpl(bool& ok);
    void importMethodFileImpl(ImportResult& result, const std::string& path);
    void importKovaDirectSingleMethodImpl(ImportResult& result, const std::string& methodId);
    virtual ImportResult importKovaDirectAllMethodsImpl();
    bool exportMethodToUsbStickImpl(const std::string& methodName, StickOutcome* outcome = nullptr);
    void exportMethodDocumentImpl(std::string& document, const std::string& methodName, bool& ok);
    // Writes the queued log lines out, then copies every regular file of the
    // log folder whose name holds "log" into "logfiles/<stamp>/" on the
    // stick. ok, set at the end: the folder was made and every copy
    // succeeded. Logging goes on afterwards.
    void exportLogFilesImpl(bool& ok, StickOutcome* outcome = nullptr);
    // The common set-up database, then the edition's (1 VIS, 2 UV; any other
    // type imports the common file only). ok: every import gave state 0.
    void setupDBImpl(int instrumentType, bool& ok);
    // The service database; the type is not used.
    void setupServiceDBImpl(int instrumentType, bool& ok);
    // "export_memory_copy.xml" on the stick, or in "/Storage Card/" of the
    // instrument ("Storage Card/" under the data root on a host).
    void isMemoryCopyPresentImpl(bool usbStick, bool& present);
    // Brings the adjustment methods of an older store ("Y01" system baseline,
    // "Z01" dark current, their result in a step of type 22) into the current
    // form (step 30 with the measurement time) from the edition's changed
    // database, keeping their results. One transaction of the main store:
    // the old methods go only once the new ones hold the results; any failure
    // (a method leased or in neither form, an edition other than 1 and 2, a
    // failed import) leaves both as they were. A method already in the
    // current form stays as it is.
    void databaseCompatibilityImpl(int instrumentType, bool& ok);
    // The status table as "KovaUV_VIS_status_<yyyy_MM_dd>.csv" on the stick,
    // then the log copy, whose result is ok. A table that cannot be written
    // ends the operation with false; one whose file cannot be opened makes it
    // false after the log copy.
    void exportSettingsImpl(const std::shared_ptr<util::Spreadsheet>& table, bool& ok,
                            StickOutcome* outcome = nullptr);
    // The instrument history table as "Instrument_history_<yyyy_MM_dd>.csv" in
    // the service results folder. ok is cleared when the file cannot be
    // opened or written, otherwise kept as the caller set it.
    void exportInstrumentHistoryImpl(const std::shared_ptr<util::Spreadsheet>& table, bool& ok);

    // The edition's "changed" database (1 VIS, 2 UV); true without import for
    // any other type. Returns ok.
    bool addChangedDB(int instrumentType, bool& ok);
    // Appends "Date" (now, "YYYY-MM-DD hh:mm:ss"), "SerialNumber",
    // "SoftwareVersion" and "InstrumentType" (the edition's name in the current
    // language) to the document's root; call it before sealing.
    static void addExportInfo(importexport::ExporterToXML& exporter);
    // Flushes the file systems (after writes to a USB stick).
    static void syncFileSystem();
    // Tests: called in a log copy onto the stick as its log folder is about
    // to be made (after the status file, in a status export); an empty
    // function ends the calls.
    static void setBeforeLogFolderForTesting(std::function<void()> hook);
    // Whether every method of the file fits the VIS edition: each wavelength
    // of its wave-path step within the instrument's range ("m_wavelength1"
    // only when present), and a colour method (id 401 to 420) with a colour
    // scale that needs no UV light. False for a file without methods.
    static bool checkMethodForVisEdition(const std::string& path);

    // Deletes every stored record of the general, USB stick, peripherals,
    // language, instrument type and spectro settings in one batch of delete
    // sessions; a record leased elsewhere stays.
    void deleteSettingsRecords();
    // Requests and releases a read session on "GeneralSettings".
    void probeGeneralSettings();

private:
    // Imports a database of the installation (relative to the program's
    // folder) with a new importer: existing keys kept, no checksum required,
    // no "app-version" accepted. True when the state is 0.
    bool importInstallationDatabase(DBImporter& importer, const char* relativeName);
    // All stored methods whose "method.id" is selected into the exporter's
    // sealed document; false, nothing written, without methods or when one
    // cannot be read.
    void exportAllMethods(importexport::Exporter& exporter, bool (*selected)(const std::string& id),
                          bool& ok);
    // Imports a method file: "app-version" at most 3, checksum required.
    ImportResult importMethods(const std::string& path, bool overwrite);
    std::shared_ptr<resource::component::ResourceServiceProxy> resourceService() const;
    // The mounted stick's root ("<mount point>/"), or false when there is no
    // stick: the root "/", a relative root, one with a ".." part, or one that
    // is no folder.
    static bool stickRoot(std::string& root);

    class StickHold;
    // The log copy of exportLogFilesImpl on the stick held.
    void copyLogFiles(StickHold& stick, bool& ok);

    enum class TableWrite
    {
        kWritten,
        kNotOpened,
        kWriteFailed,
    };
    // Writes the table with "," into the file (under its temporary name,
    // renamed once whole); nothing of a failed write stays.
    static TableWrite writeTable(util::Spreadsheet& table, core::io::whole_file& file);

    // Adds a delete session of the record type R for every stored record of
    // that type.
    template <typename R>
    static void addDelSessionsOfType(resource::SessionContainer& container,
                                     resource::component::ResourceServiceProxy& service);

    // ImporterCallback: nothing is done, and an import is never stopped.
    void resourceAdded(const resource::ResourceKey&) override {}
    void resourceKept(const resource::ResourceKey&) override {}
    void resourceReplaced(const resource::ResourceKey&) override {}
    void resourceRemoved(const resource::ResourceKey&) override {}
    bool stopImport(const ImportResult&, const resource::ResourceKey&) override { return false; }

    struct AdjustmentMethod
    {
        const char* name;
        const char* word; // in the log lines
        MFAdjustmentOldRecord& record;
        bool& migrate;
    };
    // 0 "Y01", 1 "Z01".
    AdjustmentMethod adjustmentMethod(int index);
    // The steps of the migration, "Y01" before "Z01" in each; each answers ok.
    // Reads the old records (a method in the current form is left out).
    bool requestOldSeesion(bool& ok);
    // Deletes the old methods; a delete refused is logged only.
    bool delChangedSession(bool& ok);
    // Writes the held records, with the time now, into the new methods.
    bool requestNewSeesion(bool& ok);

    ImportExportProxyProxyProvider* m_provider; // not owned
    MFAdjustmentOldRecord m_oldSystemBaseline;
    MFAdjustmentOldRecord m_oldDarkCurrent;
    bool m_migrate[2] = {false, false};
};

} // namespace importexport::component
