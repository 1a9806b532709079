// Simulated peripheral microcontroller on a pseudo-terminal linked as
// <dev-root>/ttyPeripheralUc. It answers the identification "ID?" with its
// identification line and makes sure the EEPROM the microcontroller carries is
// reachable: the EEPROM file <sysfs-root>/bus/i2c/devices/<node>/eeprom is
// created with 4096 bytes of 0xFF (an erased chip) when it does not exist.
//
//   sim-peripheraluc --dev-root DIR --sysfs-root DIR
//                    [--link ttyPeripheralUc] [--id "PUC-SIM 1.0"] [--eeprom-node 0-0050]

#include "../simsupport/SimulatorSupport.h"

#include <cstdio>
#include <sys/stat.h>

namespace {

bool ensureEeprom(const std::string& sysfsRoot, const std::string& node)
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
    const std::string erased(4096, '\xFF');
    const bool ok = std::fwrite(erased.data(), 1, erased.size(), file) == erased.size();
    return std::fclose(file) == 0 && ok;
}

} // namespace

int main(int argc, char** argv)
{
    simsupport::Options options;
    std::string error;
    if (!options.parse(argc, argv, error)) {
        std::fprintf(stderr, "sim-peripheraluc: %s\n", error.c_str());
        return 2;
    }
    const std::string id = options.get("id", "PUC-SIM 1.0");
    simsupport::installStopHandling();
    if (!ensureEeprom(options.sysfsRoot(), options.get("eeprom-node", "0-0050"))) {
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
