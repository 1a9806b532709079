// The service exports of the import/export component on a temporary data
// root: the instrument history and status tables, the log copy to the USB
// stick, the memory copy test and the settings record reset.

#include "core/datetime.h"
#include "core/log.h"
#include "core/logger_manager.h"
#include "importexport/component/ImportExportProxy.h"
#include "importexport/component/ImportExportProxyProxyProvider.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "resource/settings/InstrumentTypeRecord.h"
#include "resource/settings/LanguageSettingsRecord.h"
#include "resource/settings/PeripheralsRecord.h"
#include "resource/settings/ServiceSettingRecord.h"
#include "resource/settings/SpectroSettingRecord.h"
#include "resource/settings/USBStickRecord.h"
#include "setup/SystemInfo.h"
#include "support/pulled_stick.h"
#include "util/Spreadsheet.h"
#include "xmldb_fixture.h"

#include <fmt/printf.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

namespace {

namespace fs = std::filesystem;
using importexport::component::ImportExportDelegate;
using importexport::component::ImportExportProxy;
using importexport::component::ImportExportProxyProxyProvider;
using testsupport::namesIn;

// The one file in the folder whose name starts with the prefix, checked to
// carry the date of a day between the two given (the day may turn meanwhile).
std::string exportedFile(const std::string& folder, const std::string& prefix, const core::datetime& from,
                         const core::datetime& to)
{
    std::string found;
    for (const std::string& name : namesIn(folder))
        if (name.rfind(prefix, 0) == 0) {
            EXPECT_TRUE(found.empty()) << name;
            found = folder + name;
            bool dated = false;
            for (const core::datetime& day : {from, to})
                dated = dated ||
                        name == prefix + fmt::sprintf("%04d_%02d_%02d", day.year(), day.month(), day.day()) +
                                    ".csv";
            EXPECT_TRUE(dated) << name;
        }
    return found;
}

// Runs an export and returns the dated file it wrote.
template <typename Export>
std::string runExport(const std::string& folder, const std::string& prefix, Export exportNow)
{
    const core::datetime from(true);
    exportNow();
    return exportedFile(folder, prefix, from, core::datetime(true));
}

std::shared_ptr<util::Spreadsheet> table(const std::string& separator)
{
    auto sheet = std::make_shared<util::Spreadsheet>("", separator);
    sheet->addRow({"Operation", "Date"});
    sheet->addRow({"Initial", "2023-01-09 14:07:09"});
    return sheet;
}

class XmldbServiceExports : public XmldbStoreFixture
{
protected:
    void SetUp() override
    {
        XmldbStoreFixture::SetUp();
        provider.setResourceServiceProxy(proxy);
        ASSERT_TRUE(fs::create_directories(stick));
        setup::SystemInfo::instance()->setRootPath(stick.substr(0, stick.size() - 1));
        fs::create_directories(roots.dataRoot() + "logs");
    }
    void TearDown() override
    {
        setup::SystemInfo::instance()->setRootPath("");
        XmldbStoreFixture::TearDown();
    }

    testsupport::HostRoots roots;
    const std::string stick = roots.devRoot() + "usb/sda1/";
    const std::string results = roots.dataRoot() + "service/results/";
    ImportExportProxyProxyProvider provider{nullptr};
    ImportExportDelegate delegate{&provider};
    ImportExportProxy importExport{&delegate};
};

TEST_F(XmldbServiceExports, InstrumentHistoryGoesToTheResultsFolderWithCommas)
{
    bool ok = true;
    importExport.exportInstrumentHistory(table("\t"), ok);
    EXPECT_FALSE(ok) << "no results folder";
    EXPECT_TRUE(namesIn(roots.dataRoot() + "service").empty());

    fs::create_directories(results);
    ok = true;
    const std::string file = runExport(results, "Instrument_history_",
                                       [&] { importExport.exportInstrumentHistory(table("\t"), ok); });
    EXPECT_TRUE(ok);
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(testsupport::readFile(file), "Operation,Date,\r\nInitial,2023-01-09 14:07:09,\r\n");
    EXPECT_EQ(namesIn(results).size(), 1u);

    // The caller's false stays false.
    ok = false;
    importExport.exportInstrumentHistory(table(","), ok);
    EXPECT_FALSE(ok);
}

// A write that fails half-way (the file size limit stands for a full medium)
// leaves the older file as it was and no partial file.
TEST_F(XmldbServiceExports, FailedSaveKeepsTheOlderFile)
{
    fs::create_directories(results);
    bool ok = true;
    const std::string file = runExport(results, "Instrument_history_",
                                       [&] { importExport.exportInstrumentHistory(table(","), ok); });
    ASSERT_TRUE(ok);
    const std::string before = testsupport::readFile(file);

    auto big = std::make_shared<util::Spreadsheet>("", ",");
    big->addRow({std::string(64 * 1024, 'x')});
    {
        const testsupport::FileSizeLimit full(4096);
        importExport.exportInstrumentHistory(big, ok);
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(testsupport::readFile(file), before);
    EXPECT_EQ(namesIn(results).size(), 1u);
}

TEST_F(XmldbServiceExports, StatusTableOnTheStickThenTheLogFiles)
{
    const std::string logs = roots.dataRoot() + "logs/";
    for (const char* name : {"system.log.1", "2.log", "trace.txt", "Catalogue"})
        ASSERT_TRUE(testsupport::writeFile(logs + name, name));
    fs::create_directories(logs + "old.log");

    bool ok = false;
    const std::string status =
        runExport(stick, "KovaUV_VIS_status_", [&] { importExport.exportSettings(table("\t"), ok); });
    EXPECT_TRUE(ok);
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(testsupport::readFile(status), "Operation,Date,\r\nInitial,2023-01-09 14:07:09,\r\n");

    const std::set<std::string> stamps = namesIn(stick + "logfiles");
    ASSERT_EQ(stamps.size(), 1u);
    EXPECT_EQ(stamps.begin()->size(), std::string("2023.01.09-14.07.09").size());
    EXPECT_EQ(namesIn(stick + "logfiles/" + *stamps.begin()),
              (std::set<std::string>{"system.log.1", "2.log", "Catalogue"}));
}

TEST_F(XmldbServiceExports, StatusTableThatCannotBeOpenedStillCopiesTheLogs)
{
    ASSERT_TRUE(testsupport::writeFile(roots.dataRoot() + "logs/a.log", "a"));
    bool ok = true;
    importExport.exportSettings(nullptr, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(namesIn(stick), (std::set<std::string>{"logfiles"}));
    ASSERT_EQ(namesIn(stick + "logfiles").size(), 1u);
}

TEST_F(XmldbServiceExports, LogSourceThatIsAFileFails)
{
    fs::remove(roots.dataRoot() + "logs");
    ASSERT_TRUE(testsupport::writeFile(roots.dataRoot() + "logs", "x"));
    bool ok = true;
    importExport.exportLogFiles(ok);
    EXPECT_FALSE(ok);
}

// Without a stick (the root is "/"), or with a root that is no absolute
// folder, every stick operation refuses and writes nothing.
TEST_F(XmldbServiceExports, StickOperationsRefuseWithoutAStick)
{
    ASSERT_TRUE(testsupport::writeFile(roots.dataRoot() + "logs/a.log", "a"));
    for (const std::string& root : {std::string(), std::string("../x"), std::string("relative/stick"),
                                    roots.devRoot() + "usb/sdb1", stick + "../sda1"}) {
        SCOPED_TRACE(root);
        setup::SystemInfo::instance()->setRootPath(root);
        bool ok = true;
        importExport.exportSettings(table(","), ok);
        EXPECT_FALSE(ok);
        ok = true;
        importExport.exportLogFiles(ok);
        EXPECT_FALSE(ok);
        bool present = true;
        importExport.isMemoryCopyPresent(true, present);
        EXPECT_FALSE(present);
    }
    EXPECT_TRUE(namesIn(stick).empty());
    EXPECT_FALSE(fs::exists(roots.devRoot() + "usb/sdb1"));
    EXPECT_FALSE(fs::exists("/logfiles"));
}

// The stick pulled during the status export, as each file is begun or as
// its written part is about to take its name, the mount folder gone or
// left bare as a lazy unmount leaves it. The export fails as the stick's
// going with the files that stand counted; nothing is made at the mount
// point, and no part is left on the stick.
TEST_F(XmldbServiceExports, AStickPulledDuringTheStatusExportEndsItThere)
{
    for (const char* name : {"a.log", "b.log"})
        ASSERT_TRUE(testsupport::writeFile(roots.dataRoot() + "logs/" + name, name));
    const std::string mount = stick.substr(0, stick.size() - 1);
    struct Case
    {
        int file; // 0 the status file, 1 and 2 the log files
        bool atPart;
        bool bare;
    };
    const Case cases[] = {
        {0, false, false}, {0, true, true}, {1, false, true}, {1, true, false}, {2, true, true}};
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "file " << c.file << (c.atPart ? " at its part" : " begun")
                                        << (c.bare ? ", bare mount folder" : ", mount folder gone"));
        fs::remove_all(stick);
        ASSERT_TRUE(fs::create_directories(stick));
        setup::SystemInfo::instance()->setRootPath(mount);
        const std::string away = roots.dataRoot() + "pulled" + std::to_string(round++);
        importexport::StickOutcome outcome;
        bool ok = true;
        {
            const testsupport::PulledStick pull(mount, away, c.file, c.atPart, c.bare);
            importExport.exportSettings(table(","), ok, &outcome);
            EXPECT_TRUE(pull.pulled());
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(outcome.stop, importexport::StickOutcome::Stop::kStickMissing);
        EXPECT_EQ(outcome.written, c.file);
        EXPECT_EQ(outcome.planned, c.file == 0 ? 1 : 3);
        if (c.bare)
            EXPECT_TRUE(namesIn(stick).empty());
        else
            EXPECT_FALSE(fs::exists(mount));
        int files = 0;
        for (const auto& [name, bytes] : testsupport::treeOf(away)) {
            EXPECT_EQ(name.find(".part"), std::string::npos) << name;
            files += bytes != "/";
        }
        EXPECT_EQ(files, c.file);
    }

    // Left bare before the export began: not the stick that was mounted.
    fs::remove_all(stick);
    ASSERT_TRUE(fs::create_directories(stick));
    setup::SystemInfo::instance()->setRootPath(mount);
    fs::rename(mount, roots.dataRoot() + "pulled-before");
    ASSERT_TRUE(fs::create_directory(mount));
    importexport::StickOutcome outcome;
    bool ok = true;
    importExport.exportSettings(table(","), ok, &outcome);
    EXPECT_FALSE(ok);
    EXPECT_EQ(outcome.stop, importexport::StickOutcome::Stop::kStickMissing);
    EXPECT_TRUE(namesIn(stick).empty());
}

// Links on the stick where the status export writes: its log folder, a
// file named like the status file, a part of that name, each leading out of
// the stick. The export is refused as a link; the link stays, and nothing
// outside the stick changes. A status table refused for its name is one
// that could not be opened: the log files are copied all the same.
TEST_F(XmldbServiceExports, LinksOnTheStickLeadTheStatusExportNowhere)
{
    ASSERT_TRUE(testsupport::writeFile(roots.dataRoot() + "logs/a.log", "a"));
    const std::string outside = roots.dataRoot() + "outside/";
    ASSERT_TRUE(testsupport::writeFile(outside + "kept.csv", "kept"));
    ASSERT_TRUE(fs::create_directories(outside + "folder"));
    const core::datetime now(true);
    const std::string status =
        fmt::sprintf("KovaUV_VIS_status_%04d_%02d_%02d.csv", now.year(), now.month(), now.day());
    const std::pair<std::string, std::string> links[] = {{"logfiles", outside + "folder"},
                                                         {status, outside + "kept.csv"},
                                                         {status + ".part", outside + "kept.csv"}};
    for (const auto& [name, target] : links) {
        SCOPED_TRACE(name);
        fs::remove_all(stick);
        ASSERT_TRUE(fs::create_directories(stick));
        setup::SystemInfo::instance()->setRootPath(stick.substr(0, stick.size() - 1));
        fs::create_symlink(target, stick + name);
        const auto before = testsupport::treeOf(outside);
        importexport::StickOutcome outcome;
        bool ok = true;
        importExport.exportSettings(table(","), ok, &outcome);
        EXPECT_FALSE(ok);
        EXPECT_EQ(outcome.stop, importexport::StickOutcome::Stop::kLink);
        EXPECT_TRUE(fs::is_symlink(stick + name));
        EXPECT_EQ(testsupport::treeOf(outside), before);
        if (name == status) {
            const std::set<std::string> stamps = namesIn(stick + "logfiles");
            ASSERT_EQ(stamps.size(), 1u);
            EXPECT_EQ(namesIn(stick + "logfiles/" + *stamps.begin()), std::set<std::string>{"a.log"});
            EXPECT_EQ(outcome.written, 1);
            EXPECT_EQ(outcome.planned, 2);
        }
    }
}

TEST_F(XmldbServiceExports, MemoryCopyOnTheStickAndInTheStorageCard)
{
    bool present = true;
    importExport.isMemoryCopyPresent(false, present);
    EXPECT_FALSE(present);
    importExport.isMemoryCopyPresent(true, present);
    EXPECT_FALSE(present);
    ASSERT_TRUE(testsupport::writeFile(stick + "export_memory_copy.xml", "<x/>"));
    fs::create_directories(roots.dataRoot() + "Storage Card/export_memory_copy.xml");
    importExport.isMemoryCopyPresent(true, present);
    EXPECT_TRUE(present);
    present = false;
    importExport.isMemoryCopyPresent(false, present);
    EXPECT_TRUE(present);

    // On the stick only what stands there: a link to a copy elsewhere, or
    // the stick's mount folder a link, is none.
    const std::string outside = roots.dataRoot() + "outside/";
    ASSERT_TRUE(testsupport::writeFile(outside + "export_memory_copy.xml", "<x/>"));
    fs::remove(stick + "export_memory_copy.xml");
    fs::create_symlink(outside + "export_memory_copy.xml", stick + "export_memory_copy.xml");
    importExport.isMemoryCopyPresent(true, present);
    EXPECT_FALSE(present);
    fs::remove_all(stick);
    fs::create_symlink(outside, stick.substr(0, stick.size() - 1));
    setup::SystemInfo::instance()->setRootPath(stick.substr(0, stick.size() - 1));
    present = true;
    importExport.isMemoryCopyPresent(true, present);
    EXPECT_FALSE(present);
}

// The copy writes the queued lines out first, and logging goes on after it.
TEST_F(XmldbServiceExports, LoggingGoesOnAfterTheLogCopy)
{
    const auto logger = core::log::logger_manager::instance();
    logger->start(roots.dataRoot() + "logs/KovaUV_VIS");
    ASSERT_TRUE(logger->isQueued());
    CORE_LOG(ALWAYS, core::log::kLevelAny, "line before the copy");
    bool ok = false;
    importExport.exportLogFiles(ok);
    ASSERT_TRUE(ok);
    CORE_LOG(ALWAYS, core::log::kLevelAny, "line after the copy");
    logger->shutdown(false);

    const std::set<std::string> stamps = namesIn(stick + "logfiles");
    ASSERT_EQ(stamps.size(), 1u);
    const std::string copy = testsupport::readFile(stick + "logfiles/" + *stamps.begin() + "/KovaUV_VIS.log");
    EXPECT_NE(copy.find("line before the copy"), std::string::npos);
    EXPECT_EQ(copy.find("line after the copy"), std::string::npos);
    // The flush waits a second at most; on a loaded machine the line is written later.
    const std::string logPath = roots.dataRoot() + "logs/KovaUV_VIS.log";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (testsupport::readFile(logPath).find("line after the copy") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_NE(testsupport::readFile(logPath).find("line after the copy"), std::string::npos);
    logger->stop();
}

class XmldbSettingsReset : public XmldbServiceExports
{
protected:
    template <typename R> void add(const std::string& name)
    {
        resource::RecordAddSession<R> session;
        proxy->requestSession(session);
        ASSERT_TRUE(session.isActive());
        session.getRecord().m_name = name;
        ASSERT_TRUE(session.commit());
        proxy->releaseSession(session);
    }
    // Two language records, one of each other reset type, and a service
    // setting, which the reset leaves alone.
    void addSettings()
    {
        add<GeneralSettingsRecord>("GeneralSettings");
        add<USBStickRecord>("USBStick");
        add<PeripheralsRecord>("Peripherals");
        add<LanguageSettingsRecord>("LanguageSettings");
        add<LanguageSettingsRecord>("LanguageSettings2");
        add<InstrumentTypeRecord>("InstrumentType");
        add<SpectroSettingRecord>("SpectroSetting");
        add<ServiceSettingRecord>("ServiceSetting");
    }
    std::uint16_t storedSettings()
    {
        resource::ResourceMetaDataList list;
        proxy->getResources(list, resource::ResourceType(2, 0, 0));
        return list.size();
    }
};

TEST_F(XmldbSettingsReset, DeletesEveryRecordOfTheSixTypes)
{
    addSettings();
    const int before = storedSettings();
    delegate.probeGeneralSettings();
    delegate.deleteSettingsRecords();
    EXPECT_EQ(before - storedSettings(), 7);
    EXPECT_NE(storedBlob<ServiceSettingRecord>("ServiceSetting"), "");
    // Nothing left to delete.
    delegate.deleteSettingsRecords();
    EXPECT_EQ(before - storedSettings(), 7);
}

TEST_F(XmldbSettingsReset, LeasedRecordSurvives)
{
    addSettings();
    const int before = storedSettings();
    resource::LanguageSettingsRecord_EditSession held("LanguageSettings2");
    held.setOwner("JobThread");
    proxy->requestSession(held);
    ASSERT_TRUE(held.isActive());
    delegate.deleteSettingsRecords();
    proxy->releaseSession(held);
    EXPECT_EQ(before - storedSettings(), 6);
    EXPECT_NE(storedBlob<LanguageSettingsRecord>("LanguageSettings2"), "");
    EXPECT_EQ(storedBlob<LanguageSettingsRecord>("LanguageSettings"), "");
}

} // namespace
