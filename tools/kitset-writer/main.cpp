// kitset-writer: installs a test-kit method set into the data root
// (BRELANTIS_DATA_ROOT) as the firmware update screen does, for the tests
// that stop it in the middle.
//
//   kitset-writer <main file> <differentiation file> <stop at>
//
// The files keep their names. Each step of the replacement (a file begun or
// about to be renamed, each folder step of the set) is counted from 1 and
// printed as "S <n> <step>" on its own line, flushed; at the step numbered
// <stop at> the writer kills itself (SIGKILL), as a power cut would stop it.
// 0 runs to the end. Exit status 0 when the set was installed, 1 otherwise.

#include "core/io/whole_file.h"
#include "importexport/WatertestMethodSet.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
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

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: kitset-writer <main file> <differentiation file> <stop at>\n");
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
    importexport::WatertestMethodSet::set_hook_for_testing(reached);
    const bool installed = importexport::WatertestMethodSet::install(norm, differentiation) ==
                           importexport::WatertestMethodSet::Result::installed;
    std::printf("%s\n", installed ? "installed" : "refused");
    return installed ? 0 : 1;
}
