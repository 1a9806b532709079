// Simulated power-off input: the level file of the power-off line of the
// "PowerOffDet_GpioChip" chip, <sysfs-root>/gpio-levels/<chip>/line<line>.
// It sets "power good" (1) at start unless told otherwise, so the program on a
// host never sees a power failure it did not ask for. Ask for one with
// --level 0, or by writing 0 into the file.
//
//   sim-poweroff --dev-root DIR --sysfs-root DIR [--chip gpiochip0] [--line 10] [--level 1]

#include "../simsupport/SimulatorSupport.h"

#include "device/GpioDriverLevelFiles.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr char kUsage[] =
    "usage: sim-poweroff [--dev-root DIR] [--sysfs-root DIR] [--chip gpiochip0] [--line 10] [--level 1]\n"
    "  Sets the power-off line's level file below <sysfs-root>/gpio-levels/ (1: power good);\n"
    "  write 0 into it for a power failure.\n";

} // namespace

int main(int argc, char** argv)
{
    simsupport::Options options;
    int exitCode = 0;
    if (!simsupport::parseCommandLine(options, argc, argv, "sim-poweroff", kUsage, exitCode))
        return exitCode;
    ::setenv("BRELANTIS_SYSFS_ROOT", options.sysfsRoot().c_str(), 1);
    const std::string chip = options.get("chip", "gpiochip0");
    const auto line = static_cast<std::uint32_t>(std::atoi(options.get("line", "10").c_str()));
    const auto level = static_cast<std::uint8_t>(options.get("level", "1") == "0" ? 0 : 1);
    simsupport::installStopHandling();
    if (!device::GpioDriverLevelFiles::writeLevelFile(chip, line, level)) {
        std::fprintf(stderr, "sim-poweroff: cannot write the level of %s line %u\n", chip.c_str(), line);
        return 1;
    }
    while (!simsupport::stopRequested())
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return 0;
}
