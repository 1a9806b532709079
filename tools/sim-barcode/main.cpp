// Simulated built-in serial barcode reader on a pseudo-terminal linked as
// <dev-root>/ttyBarcode. It sends a code on request: a test (or a developer)
// writes the code text into the request file <dev-root>/ttyBarcode.scan; the
// reader sends it as one reading of 35 bytes (the text cut or padded with
// blanks to 33 bytes, then CR LF) and removes the file. The scan-mode
// commands "SCANMODE 1" and "SCANMODE 2" (CR LF) are taken without an answer;
// the mode is printed on standard error.
//
//   sim-barcode --dev-root DIR --sysfs-root DIR [--link ttyBarcode]

#include "../simsupport/SimulatorSupport.h"

#include <cstdio>
#include <fstream>
#include <sstream>

int main(int argc, char** argv)
{
    simsupport::Options options;
    std::string error;
    if (!options.parse(argc, argv, error)) {
        std::fprintf(stderr, "sim-barcode: %s\n", error.c_str());
        return 2;
    }
    const std::string linkName = options.get("link", "ttyBarcode");
    const std::string requestPath = options.devRoot() + linkName + ".scan";
    simsupport::installStopHandling();
    try {
        simsupport::PtyLink pty(options.devRoot(), linkName);
        std::string line;
        while (!simsupport::stopRequested()) {
            for (char c : pty.receive(50)) {
                if (c == '\r')
                    continue;
                if (c != '\n') {
                    line += c;
                    continue;
                }
                if (line == "SCANMODE 1" || line == "SCANMODE 2")
                    std::fprintf(stderr, "sim-barcode: %s\n", line.c_str());
                line.clear();
            }
            std::ifstream request(requestPath);
            if (!request)
                continue;
            std::stringstream text;
            text << request.rdbuf();
            request.close();
            std::remove(requestPath.c_str());
            std::string code = text.str();
            while (!code.empty() && (code.back() == '\n' || code.back() == '\r'))
                code.pop_back();
            code.resize(33, ' ');
            pty.send(code + "\r\n");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sim-barcode: %s\n", e.what());
        return 1;
    }
    return 0;
}
