// Simulated built-in serial barcode reader on a pseudo-terminal linked as
// <dev-root>/ttyBarcode. It sends a code on request: a test (or a developer)
// writes the code text into the request file <dev-root>/ttyBarcode.scan; the
// reader sends it as one reading of 35 bytes (the text cut or padded with
// blanks to 33 bytes, then CR LF) and removes the file. The scan-mode
// commands "SCANMODE 1" and "SCANMODE 2" (CR LF) are taken without an answer;
// the mode is printed on standard error.
//
//   sim-barcode --dev-root DIR --sysfs-root DIR [--link ttyBarcode]   (--help lists the options)
//
// Scanning a test kit's 2D code with the reader that runs:
//
//   sim-barcode --dev-root DIR --test NUMBER --lot LOT [--expiry YYYY-MM] [--link ttyBarcode]
//
// builds the code's payload (byte 0 'T', the test number 1 to 65535
// little-endian in bytes 1 and 2, the lot in bytes 3 to 10, padded with
// blanks, the expiry month and the year less 2000 in bytes 11 and 12; expiry
// 2040-12 unless given), hands it to the running reader and waits until the
// reader has sent it (exit code 0; 1 when no reader took it within 10 s, 2
// for a wrong argument). Scans started together are sent one after the
// other, each waiting for its own.

#include "../simsupport/SimulatorSupport.h"

#include <cstdio>

namespace {

constexpr std::size_t kCodeLength = 33;

constexpr char kUsage[] =
    "usage: sim-barcode [--dev-root DIR] [--sysfs-root DIR] [--link ttyBarcode]\n"
    "         runs the reader on <dev-root>/<link>: a code written into <dev-root>/<link>.scan\n"
    "         is sent as one reading\n"
    "       sim-barcode [--dev-root DIR] --test NUMBER --lot LOT [--expiry YYYY-MM] [--link ttyBarcode]\n"
    "         scans a test kit's 2D code with the running reader and waits until it was sent\n"
    "  --dev-root DIR    the program's device root (BRELANTIS_DEV_ROOT unless given)\n"
    "  --sysfs-root DIR  the program's sysfs root (BRELANTIS_SYSFS_ROOT unless given)\n"
    "  --link NAME       the reader's link below the device root (ttyBarcode)\n"
    "  --test NUMBER     the kit's test number, 1 to 65535\n"
    "  --lot LOT         the kit's lot, 1 to 8 characters\n"
    "  --expiry YYYY-MM  the kit's expiry month, 2000-01 to 2255-12 (2040-12 unless given)\n"
    "  --help            this text\n";

// The number of the whole text, or -1.
long wholeNumber(const std::string& text)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stol(text);
}

// The payload of a test kit's 2D code; false with a message for a wrong
// argument.
bool kitCode(const simsupport::Options& options, std::string& code, std::string& error)
{
    const long test = wholeNumber(options.get("test"));
    if (test < 1 || test > 65535) {
        error = "--test takes a test number from 1 to 65535";
        return false;
    }
    const std::string lot = options.get("lot");
    if (lot.empty() || lot.size() > 8) {
        error = "--lot takes a lot text of 1 to 8 characters";
        return false;
    }
    const std::string expiry = options.get("expiry", "2040-12");
    const long year = expiry.size() == 7 && expiry[4] == '-' ? wholeNumber(expiry.substr(0, 4)) : -1;
    const long month = expiry.size() == 7 && expiry[4] == '-' ? wholeNumber(expiry.substr(5)) : -1;
    if (year < 2000 || year > 2255 || month < 1 || month > 12) {
        error = "--expiry takes a month as YYYY-MM (2000-01 to 2255-12)";
        return false;
    }
    code.assign(kCodeLength, ' ');
    code[0] = 'T';
    code[1] = static_cast<char>(test & 0xff);
    code[2] = static_cast<char>(test >> 8);
    code.replace(3, lot.size(), lot);
    code[11] = static_cast<char>(month);
    code[12] = static_cast<char>(year - 2000);
    return true;
}

// Hands the code to the running reader through its request file and waits
// until the reader has sent that very code: a scan started beside another
// waits for its turn and never replaces the other's code.
int scanKit(const simsupport::Options& options, const std::string& requestPath)
{
    std::string code;
    std::string error;
    if (!kitCode(options, code, error)) {
        std::fprintf(stderr, "sim-barcode: %s\n", error.c_str());
        return 2;
    }
    const simsupport::Handed handed = simsupport::handRequest(requestPath, code, 10000, [] {
        std::fprintf(stderr, "sim-barcode: waiting for the reader to send an earlier code\n");
    });
    switch (handed) {
    case simsupport::Handed::applied:
        std::printf("sim-barcode: test %s, lot %s scanned\n", options.get("test").c_str(),
                    options.get("lot").c_str());
        return 0;
    case simsupport::Handed::not_taken:
        std::fprintf(stderr,
                     "sim-barcode: no reader took the code (is the simulated reader running on %s?)\n",
                     options.devRoot().c_str());
        return 1;
    case simsupport::Handed::not_applied:
        std::fprintf(stderr, "sim-barcode: the reader took the code but has not sent it\n");
        return 1;
    case simsupport::Handed::unwritable:
        break;
    }
    std::fprintf(stderr, "sim-barcode: cannot write %s\n", requestPath.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    simsupport::Options options;
    int exitCode = 0;
    if (!simsupport::parseCommandLine(options, argc, argv, "sim-barcode", kUsage, exitCode))
        return exitCode;
    const std::string linkName = options.get("link", "ttyBarcode");
    const std::string requestPath = options.devRoot() + linkName + ".scan";
    if (!options.get("test").empty() || !options.get("lot").empty())
        return scanKit(options, requestPath);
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
            simsupport::takeRequest(requestPath, [&](std::string code) {
                while (!code.empty() && (code.back() == '\n' || code.back() == '\r'))
                    code.pop_back();
                code.resize(kCodeLength, ' ');
                pty.send(code + "\r\n");
            });
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sim-barcode: %s\n", e.what());
        return 1;
    }
    return 0;
}
