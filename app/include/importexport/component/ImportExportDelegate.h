#pragma once
// The import/export component: every operation that moves stored data
// between the object storage and files. Passive: each operation runs in its
// caller's thread (start-up, GUI thread, PC link) and takes no lock of its
// own; concurrent users of one stored resource are kept apart by the leases
// of the resource service only.
//
// Built here: the import of the factory databases (setupDB, setupServiceDB,
// addChangedDB). The other operations answer "not available" (false, or an
// import result with state 3) and log so.

#include "coreex/CPassiveComponent.h"
#include "importexport/DBImporter.h"
#include "methods/MFAdjustmentOldRecord.h"

#include <memory>
#include <string>

namespace util {
class Spreadsheet;
}

namespace importexport {
class ExporterToXML;
}

namespace importexport::component {

class ImportExportProxyProxyProvider;

class ImportExportDelegate : public coreex::COuterComponent, private importexport::ImporterCallback
{
public:
    explicit ImportExportDelegate(ImportExportProxyProxyProvider* provider);
    // Deletes the method and step factories of this subsystem, so that a
    // later use makes them anew.
    ~ImportExportDelegate() override;

    void importAllMethodsFromUsbStickImpl(ImportResult& result);
    void exportAllMethodsToUsbStickImpl(bool& ok);
    void exportKovaDirectAllMethodsImpl(bool& ok);
    void importMethodFileImpl(ImportResult& result, const std::string& path);
    void importKovaDirectSingleMethodImpl(ImportResult& result, const std::string& methodId);
    ImportResult importKovaDirectAllMethodsImpl();
    bool exportMethodToUsbStickImpl(const std::string& methodName);
    void exportMethodDocumentImpl(std::string& document, const std::string& methodName, bool& ok);
    void exportLogFilesImpl(bool& ok);
    // The common set-up database, then the edition's (1 VIS, 2 UV; any other
    // type imports the common file only). ok: every import gave state 0.
    void setupDBImpl(int instrumentType, bool& ok);
    // The service database; the type is not used.
    void setupServiceDBImpl(int instrumentType, bool& ok);
    void isMemoryCopyPresentImpl(bool usbStick, bool& present);
    void databaseCompatibilityImpl(int instrumentType, bool& ok);
    void exportSettingsImpl(const std::shared_ptr<util::Spreadsheet>& table, bool& ok);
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

private:
    // Imports a database of the installation (relative to the program's
    // folder) with a new importer: existing keys kept, no checksum required,
    // no "app-version" accepted. True when the state is 0.
    bool importInstallationDatabase(DBImporter& importer, const char* relativeName);
    static void notAvailable(const char* operation);

    // ImporterCallback: nothing is done, and an import is never stopped.
    void resourceAdded(const resource::ResourceKey&) override {}
    void resourceKept(const resource::ResourceKey&) override {}
    void resourceReplaced(const resource::ResourceKey&) override {}
    void resourceRemoved(const resource::ResourceKey&) override {}
    bool stopImport(const ImportResult&, const resource::ResourceKey&) override { return false; }

    ImportExportProxyProxyProvider* m_provider; // not owned
    MFAdjustmentOldRecord m_oldSystemBaseline;
    MFAdjustmentOldRecord m_oldDarkCurrent;
};

} // namespace importexport::component
