#pragma once
// The setup delegate plug-in: the application's start and stop work.
//
// systemStarting: switches the log channels, registers the hardware drivers
// with the driver manager and opens the main store ("database.sqlite", id 1,
// version "4") and the service store ("service.sqlite", id 2, version "1")
// below the data root's "database/" folder. systemStarted: fills a new store
// from the factory databases, converts an older main store, stamps the
// versions and starts the system information service. systemShuttingDown
// stops it; systemShutdown frees the sample, step and result factories.
//
// A store's version word is written only once its content is complete: the
// main store of a database-creation run after its initial import, the
// service store after its import. A main store still carrying the schema's
// "0" (an earlier first start that did not finish) is filled like one of a
// database-creation run. A service store at a wrong version is renamed aside
// (kept) and built anew. A store that cannot be opened fails the start.
//
// Each store runs SQLite's quick check when it opens, and the data root is
// probed for writing. A damaged store whose version still reads, and a data
// root that cannot be written, do not stop the start: they are logged at
// once (standard output carries them even without a log file) and reported
// through the error handler when the system has started, where the screens
// find them (startProblems()).
// Once the main store is complete, a start that finds no backup of it
// ("backup/database.sqlite") makes one. The backup is offered as room that a
// delete on a full data root may take when nothing else is left to give
// (core/io/root_room.h): the next start with room makes it again.

#include "errorhandling/ErrInfo.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "setup/component/ISetupDelegatePlugin.h"

#include <memory>
#include <string>
#include <vector>

namespace resource::component {
class ResourceServiceProxy;
}

namespace setup::component {

class SetupDelegatePluginProxyProvider;

class SetupDelegatePlugin : public ISetupDelegatePlugin
{
public:
    static constexpr const char* kMainDatabaseFile = "database.sqlite";
    static constexpr const char* kServiceDatabaseFile = "service.sqlite";
    static constexpr const char* kMainDatabaseVersion = "4";
    static constexpr const char* kServiceDatabaseVersion = "1";
    // The version of a store created from the schema and never stamped.
    static constexpr const char* kUnstampedVersion = "0";
    static constexpr std::uint16_t kMainStoreId = objectstorage::kMainStoreId;
    static constexpr std::uint16_t kServiceStoreId = 2;
    // Sub codes (group errFile) of the start problems; 292 is that of the
    // start-up files (setup/StartupFiles.h).
    static constexpr std::uint16_t kSubStoreDamaged = 290;
    static constexpr std::uint16_t kSubDataRootReadOnly = 291;
    static constexpr std::uint16_t kSubRecordDamaged = 293;
    static constexpr std::uint16_t kSubStoreRestored = 294;
    static constexpr std::uint16_t kSubBackupFailed = 295;
    static constexpr std::uint16_t kSubStoreRebuilt = 296;
    static constexpr std::uint16_t kSubDataRootFull = 297;
    // The mark of damaged things kept aside.
    static constexpr const char* kDamagedMark = "damaged";

    explicit SetupDelegatePlugin(SetupDelegatePluginProxyProvider* provider);
    ~SetupDelegatePlugin() override;

    bool systemStarting() override;
    bool systemStarted() override;
    bool systemShuttingDown() override;
    bool systemShutdown() override;

    // Called by the program entry once every component has started: logs
    // "SetupDelegatePlugin::systemIsReady:  OK!" and sets the system-ready
    // flag.
    static void systemIsReady();
    // The system-ready flag, polled by the home screen's warm-up thread.
    static bool isSystemReady();
    // The problems the last start reported (damaged store, data root that
    // cannot be written); empty when it found none.
    static std::vector<errorhandling::ErrInfo> startProblems();

    // What the store steps found (diagnostics and tests).
    const std::string& mainDatabaseVersion() const { return m_mainDatabaseVersion; }
    const std::string& serviceDatabaseVersion() const { return m_serviceDatabaseVersion; }
    bool mainDatabaseMismatch() const { return m_mainDatabaseMismatch; }
    bool mainDatabaseCreation() const { return m_mainDatabaseCreation; }
    bool serviceDatabaseRefill() const { return m_serviceDatabaseRefill; }
    // The file a mismatching service store was moved to; empty when none.
    const std::string& movedServiceDatabase() const { return m_movedServiceDatabase; }

private:
    void setLogChannels();
    bool registerDrivers();
    bool initPersistence();
    bool initMainDatabase();
    // Replaces the main store's file that cannot be opened by its backup.
    bool restoreMainDatabase(const std::string& path);
    bool initServiceDatabase();
    bool checkServiceDatabase(const std::string& path, bool& refill);
    bool moveServiceDatabaseAside(const std::string& path);
    bool completeDatabases();
    // The edition the database steps import and convert for.
    int startEdition() const;
    // Logs a start problem and keeps it for the report of systemStarted.
    void noteStartProblem(std::uint16_t sub, const std::string& what, const std::string& detail);
    void checkStore(std::uint16_t storeId, const std::string& path);
    // Moves the settings records whose blob does not read aside.
    void setDamagedRecordsAside();
    // Writes the defaults of the records set aside and reports them.
    void replaceDamagedRecords(int instrumentType);
    void ensureDatabaseBackup();
    void reportStartProblems();

    SetupDelegatePluginProxyProvider* m_provider; // not owned
    std::shared_ptr<resource::component::ResourceServiceProxy> m_resourceService;
    std::string m_mainDatabaseVersion;
    std::string m_serviceDatabaseVersion;
    bool m_mainDatabaseMismatch = false;
    // A database-creation run, or a main store that was never stamped.
    bool m_mainDatabaseCreation = false;
    bool m_serviceDatabaseRefill = false;
    std::string m_movedServiceDatabase;
    std::vector<errorhandling::ErrInfo> m_startProblems;
    struct DamagedRecord
    {
        bool serviceStore;
        std::string name;
        std::string keptAs;
    };
    std::vector<DamagedRecord> m_damagedRecords;
};

} // namespace setup::component
