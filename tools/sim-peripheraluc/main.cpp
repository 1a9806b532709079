// Simulated peripheral microcontroller on a pseudo-terminal linked as
// <dev-root>/ttyPeripheralUc. It answers the identification "ID?" with its
// identification line and makes sure the EEPROM the microcontroller carries is
// reachable: the EEPROM file <sysfs-root>/bus/i2c/devices/<node>/eeprom is
// created when it does not exist, as 4096 bytes of 0xFF (an erased chip)
// holding a valid identity record: the instrument type of the edition, a
// serial number, the first-start flag clear. "--eeprom erased" leaves the
// chip erased, "--eeprom first-start" sets the first-start flag.
//
//   sim-peripheraluc --dev-root DIR --sysfs-root DIR
//                    [--link ttyPeripheralUc] [--id "PUC-SIM 1.0"] [--eeprom-node 0-0050]
//                    [--eeprom identity|erased|first-start] [--edition uv|vis]

#include "../simsupport/SimulatorSupport.h"
#include "core/mfcall_scheduler.h"
#include "device/component/peripherals/EEPROMProxy.h"
#include "device/component/peripherals/EepromDelegate.h"

#include <cstdio>
#include <sys/stat.h>

namespace {

// The chip's bytes: erased, with the identity record unless asked not to.
std::string freshChip(const std::string& eeprom, const std::string& edition)
{
    std::string chip(4096, '\xFF');
    if (eeprom == "erased")
        return chip;
    device::component::EepromData identity;
    identity.mainBoardId = "SIM1";
    identity.instrumentSNR = "SIM0000001";
    identity.instrumentType = edition == "vis" ? 1 : 2;
    identity.firstStart = eeprom == "first-start";
    identity.instrumentVersion = "1.00";
    const std::vector<std::uint8_t> record = device::component::EepromDelegate::encodeRecord(identity);
    chip.replace(device::component::EepromDelegate::kRecordOffset, record.size(),
                 std::string(record.begin(), record.end()));
    return chip;
}

bool ensureEeprom(const std::string& sysfsRoot, const std::string& node, const std::string& chip)
{
    std::string path = sysfsRoot;
    for (const char* part : {"bus", "i2c", "devices"}) {
        path += part;
        ::mkdir(path.c_str(), 0755);
        path += '/';
    }
    path += node;
    ::mkdir(path.c_str(), 0755);
    path += "/eeprom";
    struct stat st;
    if (::stat(path.c_str(), &st) == 0)
        return true;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool ok = std::fwrite(chip.data(), 1, chip.size(), file) == chip.size();
    return std::fclose(file) == 0 && ok;
}

constexpr char kUsage[] =
    "usage: sim-peripheraluc [--dev-root DIR] [--sysfs-root DIR] [--link ttyPeripheralUc]\n"
    "                        [--id \"PUC-SIM 1.0\"] [--eeprom-node 0-0050]\n"
    "                        [--eeprom identity|erased|first-start] [--edition uv|vis]\n"
    "  The microcontroller on <dev-root>/<link>; an EEPROM file it does not find below\n"
    "  <sysfs-root>/bus/i2c/devices/<node>/ is made as --eeprom says (identity unless given).\n";

} // namespace

int main(int argc, char** argv)
{
    simsupport::Options options;
    int exitCode = 0;
    if (!simsupport::parseCommandLine(options, argc, argv, "sim-peripheraluc", kUsage, exitCode))
        return exitCode;
    const std::string id = options.get("id", "PUC-SIM 1.0");
    simsupport::installStopHandling();
    const std::string eeprom = options.get("eeprom", "identity");
    if (eeprom != "identity" && eeprom != "erased" && eeprom != "first-start") {
        std::fprintf(stderr, "sim-peripheraluc: --eeprom identity|erased|first-start\n");
        return 2;
    }
    if (!ensureEeprom(options.sysfsRoot(), options.get("eeprom-node", "0-0050"),
                      freshChip(eeprom, options.get("edition", "uv")))) {
        std::fprintf(stderr, "sim-peripheraluc: cannot create the EEPROM file\n");
        return 1;
    }
    try {
        simsupport::PtyLink pty(options.devRoot(), options.get("link", "ttyPeripheralUc"));
        std::string line;
        while (!simsupport::stopRequested()) {
            for (char c : pty.receive(200)) {
                if (c == '\r')
                    continue;
                if (c != '\n') {
                    line += c;
                    continue;
                }
                if (line == "ID?")
                    pty.send(id + "\r\n");
                line.clear();
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sim-peripheraluc: %s\n", e.what());
        return 1;
    }
    return 0;
}
