// Exports to a USB stick that runs out of room, and method imports and
// test-kit updates onto a full data root (tools/fullroot-shim, which this
// program preloads, on the stick's or the data root's folder). At every
// amount of room: a file that could not be written whole is not on the
// stick, under its name or another, and what the export reports stays true;
// an import or update that finds no room says that the memory is full and
// leaves the store or the installed kits as they were.

#include "context/lists/ImportAndExportMethodListContext.h"
#include "context/lists/MultiHistoryResultsContext.h"
#include "context/setupmenu/SetupFWUpdateContext.h"
#include "core/io/path_spec.h"
#include "core/io/pinned_dir.h"
#include "core/io/whole_file.h"
#include "core/platform.h"
#include "importexport/FileSafety.h"
#include "importexport/WatertestMethodSet.h"
#include "importexport/component/ImportExportDelegate.h"
#include "importexport/component/ImportExportProxy.h"
#include "importexport/component/ImportExportProxyProxyProvider.h"
#include "lists/lists_rig.h"
#include "methods/helper/MethodHelper.h"
#include "resource/MethodSessions.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "setup/StartupHelpers.h"
#include "setup/SystemInfo.h"
#include "support/full_root.h"
#include "support/storage_writer.h"
#include "support/store_rig.h"
#include "translator/UVTranslator.h"
#include "util/Spreadsheet.h"
#include "util/WatertestMethodFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using context::ImportAndExportMethodListContext;
using testsupport::FullRoot;

// The regular files below the folder by file name (the log copy's folder
// carries the time of the copy), with their bytes.
std::map<std::string, std::string> filesByName(const std::string& folder)
{
    std::map<std::string, std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error))
            files[it->path().filename().string()] = testsupport::readFile(it->path().string());
    return files;
}

// Every file on the stick is one of the whole export's, byte for byte.
void expectOnlyWholeFiles(const std::string& stick, const std::map<std::string, std::string>& whole,
                          long long room)
{
    for (const auto& [name, bytes] : filesByName(stick)) {
        const auto found = whole.find(name);
        EXPECT_TRUE(found != whole.end() && found->second == bytes)
            << name << " (" << bytes.size() << " bytes) with " << room << " bytes of room";
    }
}

// The results history's export of ten results.
class FullStickHistory : public testsupport::FullRootRig<liststest::HistoryRig>
{
protected:
    bool exportAll(const std::vector<std::string>& racks, std::size_t& written)
    {
        const context::ProtocolServiceProxyPtr reports(proxy.get(), [](auto*) {});
        return context::MultiHistoryResultsContext::exportResults(serviceProxy, reports, racks, &written);
    }
};

// The store with methods, the import/export component over it and the stick
// as a folder of the data root.
class FullRootExchange : public testsupport::FullRootRig<periphtest::StoreRig>
{
protected:
    void SetUp() override
    {
        FullRootRig::SetUp();
        importExportProvider.setResourceServiceProxy(serviceProxy);
        fs::create_directories(stick);
        fs::create_directories(logs);
        setup::SystemInfo::instance()->setRootPath(stick);
    }
    void TearDown() override
    {
        setup::SystemInfo::instance()->setRootPath(std::string());
        FullRootRig::TearDown();
    }
    std::string storedTitle(const std::string& id)
    {
        resource::MethodReadSession session(id);
        serviceProxy->requestSession(session);
        std::string title;
        if (session.isActive())
            MethodHelper::getMethodTitle(session.getMethod(), title);
        serviceProxy->releaseSession(session);
        return title;
    }

    const std::string stick = roots.dataRoot() + "stick/";
    const std::string logs = roots.dataRoot() + "logs/";
    importexport::component::ImportExportProxyProxyProvider importExportProvider{&handler};
    importexport::component::ImportExportDelegate importExport{&importExportProvider};
    std::shared_ptr<importexport::component::ImportExportProxy> proxy =
        std::make_shared<importexport::component::ImportExportProxy>(&importExport);
};

} // namespace

// The stick fills during the export: each result is on the stick whole or
// not at all, and the count of exported results is the count of files.
TEST_F(FullStickHistory, AResultThatDoesNotFitIsNotLeftCutAndTheCountStaysTrue)
{
    std::vector<std::string> racks;
    for (int i = 0; i < 10; ++i)
        racks.push_back(store({minutesBefore(i), 1, "S" + std::to_string(i)}));
    std::size_t written = 0;
    ASSERT_TRUE(exportAll(racks, written));
    ASSERT_EQ(written, 10u);
    const std::map<std::string, std::string> whole = filesByName(stickRoot());
    ASSERT_EQ(whole.size(), 10u);
    const long long size = FullRoot::usedBytes(stickRoot());
    for (long long room = 0; room < size; room += 301) {
        fs::remove_all(exportFolder());
        FullRoot::leaveRoom(stickRoot(), room);
        const bool done = exportAll(racks, written);
        FullRoot::lift();
        EXPECT_FALSE(done) << room;
        EXPECT_EQ(exported().size(), written) << room;
        expectOnlyWholeFiles(stickRoot(), whole, room);
    }
}

// The status file and the log files: each on the stick whole or not at all;
// the export says whether all of them are there.
TEST_F(FullRootExchange, StatusAndLogFilesOntoAFullStickAreWholeOrNotThere)
{
    for (const char* name : {"system.log", "system.log.1", "jobs.log"})
        ASSERT_TRUE(testsupport::writeFile(logs + name, std::string(700, name[0]) + name));
    auto table = std::make_shared<util::Spreadsheet>("", "\t");
    for (int i = 0; i < 40; ++i)
        table->addRow({"Setting " + std::to_string(i), "Value " + std::to_string(i)});
    bool ok = false;
    proxy->exportSettings(table, ok);
    ASSERT_TRUE(ok);
    const std::map<std::string, std::string> whole = filesByName(stick);
    ASSERT_EQ(whole.size(), 4u);
    const long long size = FullRoot::usedBytes(stick);
    for (long long room = 0; room < size; room += 173) {
        fs::remove_all(stick);
        fs::create_directories(stick);
        // A new stick at the mount point, as the stick's component announces it.
        setup::SystemInfo::instance()->setRootPath(stick);
        FullRoot::leaveRoom(stick, room);
        ok = true;
        proxy->exportSettings(table, ok);
        FullRoot::lift();
        EXPECT_FALSE(ok) << room;
        EXPECT_LT(filesByName(stick).size(), whole.size()) << room;
        expectOnlyWholeFiles(stick, whole, room);
    }
}

// A method export that does not fit leaves no file; one that fits is whole.
TEST_F(FullRootExchange, AMethodExportOntoAFullStickIsWholeOrNotThere)
{
    addMethod(testsupport::makeMethod("101", "My method", 1));
    for (long long room = 0;; room += 199) {
        fs::remove_all(stick);
        fs::create_directories(stick);
        setup::SystemInfo::instance()->setRootPath(stick);
        FullRoot::leaveRoom(stick, room);
        const bool exported = proxy->exportMethodToUsbStick("101");
        FullRoot::lift();
        const std::map<std::string, std::string> files = filesByName(stick);
        if (!exported) {
            EXPECT_TRUE(files.empty()) << room;
            ASSERT_LT(room, 1 << 20);
            continue;
        }
        ASSERT_EQ(files.size(), 1u);
        pugi::xml_document document;
        EXPECT_TRUE(importexport::loadBoundedXml(document, stick + "Photometric/" + files.begin()->first,
                                                 pugi::parse_default));
        EXPECT_GT(room, 0);
        break;
    }
}

// The import finds no room, for the adapted file it writes first or in the
// store: it says so, the slot keeps its method and no file is left.
TEST_F(FullRootExchange, AnImportOntoAFullDataRootSaysSoAndTheStoreStaysAsItWas)
{
    addMethod(testsupport::makeMethod("101", "My method", 1));
    addMethod(testsupport::makeMethod("103", "Old", 1));
    ASSERT_TRUE(proxy->exportMethodToUsbStick("101"));
    const std::string file = stick + "Photometric/" + filesByName(stick).begin()->first;
    const std::string temporary = core::platform::dataPath("temp.xml");
    bool fileRefused = false;
    bool storeRefused = false;
    for (long long room = 0;; room += 256) {
        ASSERT_LT(room, 1 << 20);
        FullRoot::leaveRoom(roots.dataRoot(), room);
        ImportAndExportMethodListContext::ImportRequest request{file, 1, "103", false, temporary};
        std::string title;
        const int status = ImportAndExportMethodListContext::importFile(request, serviceProxy, proxy, title);
        FullRoot::lift();
        if (status == ImportAndExportMethodListContext::kStored)
            break;
        EXPECT_EQ(status, ImportAndExportMethodListContext::kNoRoom) << room;
        (objectstorage::objectstoragemanager::isFull() ? storeRefused : fileRefused) = true;
        EXPECT_EQ(storedTitle("103"), "Old") << room;
        EXPECT_FALSE(fs::exists(temporary)) << room;
        EXPECT_FALSE(fs::exists(core::io::whole_file::temporary_name(temporary))) << room;
    }
    EXPECT_TRUE(fileRefused);
    EXPECT_TRUE(storeRefused);
    EXPECT_EQ(storedTitle("103"), "My method");
}

// The import sub-screen in the running user interface.
using FullRootImportPages = testsupport::FullRootRig<liststest::ImportPages>;

// On screen: the memory is full, not the stick's file to blame.
TEST_F(FullRootImportPages, AnImportOntoAFullDataRootSaysTheMemoryIsFull)
{
    storeSlots(1, 5);
    context::MethodListContext* list = nullptr;
    ImportAndExportMethodListContext* screen = openImportOfMyMethod(list);
    ASSERT_NE(screen, nullptr);
    screen->rowClicked(0);
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    ASSERT_TRUE(
        waitForPopup(tr.get1106OverwritingMethodContentStr().arg("Method 103").arg(3).arg("My method")));
    FullRoot::leaveRoom(roots.dataRoot(), 0);
    tapPopupButton(tr.getBoolYesStr());
    ASSERT_TRUE(waitForPopup(tr.getMethodNotStoredStr() + QLatin1Char('\n') + tr.getStoreFullStr()));
    testsupport::settle();
    rig->screenshot("ImportAndExportSubPage-MemoryFull", "fullroot");
    FullRoot::lift();
    std::string title;
    int type = 0;
    context::MethodListContext::readMethodTitle(serviceProxy, "103", title, type);
    EXPECT_EQ(title, "Method 103");
}

// Parts that killed or pulled exports left on the stick under names of their
// own (method exports carry the time, results the time or their number) go
// with the next export into that folder; other files stay, ".part" or not.
TEST_F(FullRootExchange, TheNextExportRemovesThePartsEarlierExportsLeft)
{
    addMethod(testsupport::makeMethod("101", "My method", 1));
    const std::string methods = stick + "Photometric/";
    fs::create_directories(methods);
    const std::map<std::string, std::string> stale{
        {methods, "Photometric_Old_102_01-02-2024 10-11-12.xml.part"},
        {stick, "KovaUV_VIS_status_2024_02_01.csv.part"},
    };
    const std::vector<std::string> others{methods + "notes.xml.part", methods + "Photometric_mine.xml.part",
                                          methods + "kept.xml", stick + "KovaUV_VIS_status_copy.csv.part"};
    for (const auto& [folder, name] : stale)
        testsupport::writeFile(folder + name, "cut");
    for (const std::string& path : others)
        testsupport::writeFile(path, "mine");
    ASSERT_TRUE(proxy->exportMethodToUsbStick("101"));
    bool ok = false;
    importExport.exportSettingsImpl(std::make_shared<util::Spreadsheet>("", "\t"), ok);
    for (const auto& [folder, name] : stale)
        EXPECT_FALSE(fs::exists(folder + name)) << name;
    for (const std::string& path : others)
        EXPECT_EQ(testsupport::readFile(path), "mine") << path;
}

// On a root full to the last block a stored method is deleted through its
// delete session (the store's reserve takes the journal), the store stays
// whole, and the room it freed takes the next method.
TEST_F(FullRootExchange, AMethodIsDeletedOnARootFullToTheLastBlockAndItsRoomTakesTheNext)
{
    addMethod(testsupport::makeMethod("101", "Kept", 1));
    addMethod(testsupport::makeMethod("102", "Deleted", 1));
    FullRoot::leaveRoom(roots.dataRoot(), 0);
    {
        resource::MethodDelSession remove("102");
        serviceProxy->requestSession(remove);
        ASSERT_TRUE(remove.isActive());
        EXPECT_TRUE(remove.commit());
        serviceProxy->releaseSession(remove);
    }
    EXPECT_EQ(storedTitle("102"), "");
    EXPECT_EQ(storedTitle("101"), "Kept");
    addMethod(testsupport::makeMethod("103", "Into the freed room", 1));
    EXPECT_EQ(storedTitle("103"), "Into the freed room");
    FullRoot::lift();
    EXPECT_EQ(testsupport::integrityCheck(roots.dataRoot() + "database.sqlite"), "ok");
}

// A test-kit update onto a data root without room for the new set and the
// room the root keeps free says that the memory is full and leaves the
// installed set as it was, with nothing beside it; with room it goes through.
TEST(FullRootKits, ATestKitUpdateWithoutRoomSaysTheMemoryIsFullAndKeepsTheInstalledSet)
{
    ASSERT_TRUE(FullRoot::preloaded()) << "run with the shim preloaded (ctest -L fullroot)";
    testsupport::HostRoots roots;
    testsupport::TempDir stick;
    const std::pair<const char*, const char*> shipped[] = {
        {"watertest/TK20240115_norm.xml", "TK20250101_norm.xml"},
        {"watertest_differetiation/TK20240115_diff.xml", "TK20250101_diff.xml"}};
    for (const auto& [installation, name] : shipped)
        ASSERT_TRUE(testsupport::writeFile(
            stick.file(name),
            testsupport::readFile(testsupport::sourcePath(std::string("resources/uvspec/") + installation))));
    core::io::pinned_dir root;
    ASSERT_EQ(root.open(stick.path().substr(0, stick.path().size() - 1)), core::io::pinned_dir::result::ok);
    copyWatertestMethods();
    const auto installed = filesByName(roots.dataRoot() + "uvspec/");
    ASSERT_EQ(installed.size(), 2u);

    // The new set takes 11,729 bytes, beside the room the root keeps free.
    constexpr long long kKept = core::io::kRootRoomKept;
    for (long long room : {0LL, 4096LL, 11000LL, kKept, kKept + 11000}) {
        FullRoot::leaveRoom(roots.dataRoot(), room);
        EXPECT_EQ(context::SetupFWUpdateContext::replaceTestKits(root, [] { return true; }),
                  context::SetupFWUpdateContext::kTestKitMemoryFull)
            << room;
        EXPECT_EQ(filesByName(roots.dataRoot() + "uvspec/"), installed) << room;
    }
    FullRoot::leaveRoom(roots.dataRoot(), kKept + 65536);
    EXPECT_EQ(context::SetupFWUpdateContext::replaceTestKits(root, [] { return true; }),
              context::SetupFWUpdateContext::kTestKitsUpdated);
    FullRoot::lift();
    EXPECT_EQ(getWatertestMethodFiles(), "TK20250101");
}

namespace {

// How often the start's rename of the new folder into place fails, and
// whether the start then completes the update.
struct RecordedUpdateFault
{
    const char* name;
    long times;
    bool completes;
};

void PrintTo(const RecordedUpdateFault& fault, std::ostream* out)
{
    *out << fault.name;
}

class FullRootKitsStart : public ::testing::TestWithParam<RecordedUpdateFault>
{
};

} // namespace

// A test-kit update recorded and cut short by a kill while its folders were
// swapped (the installed main folder set aside), then a start whose rename of
// the new folder into place fails. Once: the start tries again and completes
// the update, its record left with the history entry's mark alone. At every
// try: the start takes the swap back, so that its run reads the installed set
// whole, and keeps the record; the start after it, on a sound medium,
// completes the update.
TEST_P(FullRootKitsStart, ARecordedUpdateIsCompletedOrTheStartRunsOnTheInstalledSet)
{
    const RecordedUpdateFault& fault = GetParam();
    using Set = importexport::WatertestMethodSet;
    ASSERT_TRUE(FullRoot::preloaded()) << "run with the shim preloaded (ctest -L fullroot)";
    testsupport::HostRoots roots;
    copyWatertestMethods();
    ASSERT_EQ(getWatertestMethodFiles(), "TK20240115");
    const auto shipped = [](const char* file) {
        return testsupport::readFile(testsupport::sourcePath(std::string("resources/uvspec/") + file)) +
               "<!-- later -->\n";
    };
    struct Killed
    {
    };
    Set::setHookForTesting([](const std::string& step) {
        if (step == "aside watertest")
            throw Killed();
    });
    try {
        Set::install({"TK20250101_norm.xml", shipped("watertest/TK20240115_norm.xml")},
                     {"TK20250101_diff.xml", shipped("watertest_differetiation/TK20240115_diff.xml")});
        ADD_FAILURE() << "no kill";
    } catch (const Killed&) {
    }
    Set::setHookForTesting({});
    ASSERT_FALSE(fs::exists(roots.dataRoot() + "uvspec/watertest"));

    const long long failedBefore = FullRoot::failedCalls();
    FullRoot::failCalls("rename", "*/uvspec/watertest_update/watertest", EIO, 0, fault.times);
    Set::finish();
    FullRoot::failNone();
    EXPECT_GT(FullRoot::failedCalls(), failedBefore) << "the rename did not fail";
    if (fault.completes) {
        EXPECT_EQ(getWatertestMethodFiles(), "TK20250101") << "the start tried again";
        EXPECT_EQ(getWatertestDifferentiationMethodFiles(), "TK20250101");
        // The record keeps only the mark of the history entry still due.
        std::vector<std::string> record;
        for (const auto& entry : fs::directory_iterator(roots.dataRoot() + "uvspec/watertest_update"))
            record.push_back(entry.path().filename().string());
        EXPECT_EQ(record, std::vector<std::string>{"history"});
        EXPECT_TRUE(Set::entryDue());
        return;
    }
    EXPECT_EQ(getWatertestMethodFiles(), "TK20240115") << "the run reads the installed set";
    EXPECT_EQ(getWatertestDifferentiationMethodFiles(), "TK20240115");
    EXPECT_TRUE(fs::is_directory(roots.dataRoot() + "uvspec/watertest_update/watertest"));

    Set::finish();
    EXPECT_EQ(getWatertestMethodFiles(), "TK20250101");
    EXPECT_EQ(getWatertestDifferentiationMethodFiles(), "TK20250101");
}

INSTANTIATE_TEST_SUITE_P(RenameFails, FullRootKitsStart,
                         ::testing::Values(RecordedUpdateFault{"Once", 1, true},
                                           RecordedUpdateFault{"AtEveryTry", FullRoot::kEvery, false}),
                         [](const auto& info) { return std::string(info.param.name); });
