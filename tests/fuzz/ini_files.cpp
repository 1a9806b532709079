// The INI files of the data root as the program reads them: "config.ini",
// whose previous firmware version the start-up compares and then removes,
// and "hesk3.ini", whose proof constant the remote service takes.
//
// Checked besides "no crash": the start-up answers go on (1) or downgrade
// (0) and leaves no "config.ini" behind.

#include "support/fuzz_support.h"

#include "context/home/HomeContext.h"
#include "remoteservice/hesk3/HeskServiceDelegate.h"

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Writes the input and gives the file a time of its own, one millisecond on
// from the last: Qt rereads a settings file only when its size or time
// changed, and two inputs of one size can be written in one millisecond.
void writeInput(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    static long long stamp = 0;
    fuzzsupport::writeInputFile(path, data, size);
    ++stamp;
    const struct timespec times[2] = {{stamp / 1000, (stamp % 1000) * 1000000},
                                      {stamp / 1000, (stamp % 1000) * 1000000}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzsupport::DataRoot root("ini-files");

    const std::string config = root.path + "config.ini";
    writeInput(config, data, size);
    const int goOn = context::HomeContext::checkVersionDowngrade(root.path, "1.1.04");
    FUZZ_CHECK(goOn == 0 || goOn == 1);
    FUZZ_CHECK(!std::filesystem::exists(config));

    writeInput(root.path + hesk3::component::HeskServiceDelegate::kSettingsFile, data, size);
    hesk3::component::HeskServiceDelegate::readProofConstant();
    return 0;
}
