// kitset-writer: installs a test-kit method set into the data root
// (BRELANTIS_DATA_ROOT) as the firmware update screen does, or enters an
// update in the instrument history as the start does, for the tests that
// stop it in the middle.
//
//   kitset-writer <main file> <differentiation file> <stop at>
//   kitset-writer --enter <stop at>
//   kitset-writer --upgrade <marker file> <stop at>
//   kitset-writer --history
//
// The files keep their names. Each step of the replacement (a file begun or
// about to be renamed, each folder step of the set) is counted from 1 and
// printed as "S <n> <step>" on its own line, flushed; at the step numbered
// <stop at> the writer kills itself (SIGKILL), as a power cut would stop it.
// 0 runs to the end. Exit status 0 when the set was installed, 1 otherwise.
//
// --enter writes the history entry an installed set left due, into the
// service store of the data root ("database.sqlite"). --upgrade does the
// same for a firmware update whose upgrade marker (the EEPROM's on the
// instrument) is the marker file: its one digit is the upgrade type (1 the
// instrument's firmware, 2 the optical unit's, "2.01"), and clearing it is
// the step "marker cleared", which writes "0" there. --history prints each
// entry of the history as "H <seconds> <instrument fw>|<optical unit fw>|<kit set>".

#include "core/io/whole_file.h"
#include "core/platform.h"
#include "hesk3/Hesk3Help.h"
#include "importexport/WatertestMethodSet.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/component/ResourceService.h"
#include "resource/component/ResourceServiceProxy.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "setup/SystemInfo.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

unsigned long g_stopAt = 0;
unsigned long g_steps = 0;

void reached(const std::string& step)
{
    std::printf("S %lu %s\n", ++g_steps, step.c_str());
    std::fflush(stdout);
    if (g_steps == g_stopAt)
        ::kill(::getpid(), SIGKILL);
}

bool readFile(const std::string& path, importexport::WatertestMethodSet::File& file)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    file.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    file.name = path.substr(path.rfind('/') + 1);
    return true;
}

// The service store of the data root with the instrument history in it.
struct HistoryStore
{
    resource::component::ResourceService service;
    std::shared_ptr<resource::component::ResourceServiceProxy> proxy =
        std::make_shared<resource::component::ResourceServiceProxy>(&service);

    bool open()
    {
        if (!objectstorage::objectstoragemanager::registerStorage(
                new objectstorage::objectstorageapp_sqlite(core::platform::dataPath("database.sqlite"), 1)))
            return false;
        resource::ResourceHandlerManager::registerHandler(
            new resource::InstrumentHistoryRecord_ResourceHandler);
        resource::InstrumentHistoryRecord_ReadSession read("InstrumentHistory");
        proxy->requestSession(read);
        const bool there = read.isActive();
        proxy->releaseSession(read);
        if (there)
            return true;
        resource::InstrumentHistoryRecord_AddSession add;
        proxy->requestSession(add);
        add.getRecord().m_name = "InstrumentHistory";
        const bool added = add.isActive() && add.commit();
        proxy->releaseSession(add);
        return added;
    }
};

int printHistory(HistoryStore& store)
{
    resource::InstrumentHistoryRecord_ReadSession read("InstrumentHistory");
    store.proxy->requestSession(read);
    if (!read.isActive())
        return 1;
    for (const InstrumentHistoryOperationRecord& entry : read.getRecord().OperationList)
        std::printf("H %lld %s|%s|%s\n", static_cast<long long>(entry.m_operation_datetime.seconds()),
                    entry.m_instrument_FW.c_str(), entry.m_opticalUnit_FW.c_str(),
                    entry.m_tervalin_version.c_str());
    store.proxy->releaseSession(read);
    return 0;
}

// The upgrade marker kept in a file.
setup::UpgradeMarker fileMarker(const std::string& path)
{
    const auto write = [path](const char* type) {
        core::io::whole_file file(path);
        return file.write(type) && file.commit();
    };
    return {[path](std::uint32_t& type) {
                std::ifstream in(path);
                return static_cast<bool>(in >> type);
            },
            [write] {
                reached("marker cleared");
                return write("0");
            },
            [write] { return write("0"); }};
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if ((mode == "--enter" && argc == 3) || (mode == "--upgrade" && argc == 4) ||
        (mode == "--history" && argc == 2)) {
        HistoryStore store;
        if (!store.open()) {
            std::fprintf(stderr, "kitset-writer: no history store\n");
            return 2;
        }
        if (mode == "--history")
            return printHistory(store);
        g_stopAt = std::strtoul(argv[argc - 1], nullptr, 10);
        importexport::WatertestMethodSet::setHookForTesting(reached);
        core::io::whole_file::set_hook_for_testing([](const std::string& path, bool committing) {
            reached((committing ? "rename " : "begin ") + path.substr(path.rfind('/') + 1));
        });
        if (mode == "--enter") {
            setup::SystemInfo::recordTestKitUpdate(store.proxy);
        } else {
            // An optical-unit update, entered with the version the optical
            // unit reports, as its settle at the start enters it.
            fileMarker(argv[2]).enter(
                store.proxy, setup::UpgradeMarker::kOpticalUnitFw,
                [](InstrumentHistoryOperationRecord& entry) { entry.m_opticalUnit_FW = "2.01"; });
        }
        std::printf("entered\n");
        return 0;
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: kitset-writer <main file> <differentiation file> <stop at>\n"
                             "       kitset-writer --enter <stop at>\n"
                             "       kitset-writer --upgrade <marker file> <stop at>\n"
                             "       kitset-writer --history\n");
        return 2;
    }
    importexport::WatertestMethodSet::File norm;
    importexport::WatertestMethodSet::File differentiation;
    if (!readFile(argv[1], norm) || !readFile(argv[2], differentiation)) {
        std::fprintf(stderr, "kitset-writer: cannot read the set\n");
        return 2;
    }
    g_stopAt = std::strtoul(argv[3], nullptr, 10);
    core::io::whole_file::set_hook_for_testing([](const std::string& path, bool committing) {
        reached((committing ? "rename " : "begin ") + path.substr(path.rfind('/') + 1));
    });
    importexport::WatertestMethodSet::setHookForTesting(reached);
    const bool installed = importexport::WatertestMethodSet::install(norm, differentiation) ==
                           importexport::WatertestMethodSet::Result::installed;
    std::printf("%s\n", installed ? "installed" : "refused");
    return installed ? 0 : 1;
}
