// Simulated line printer on a pseudo-terminal linked as <dev-root>/ttyUSB0.
//
// It answers the identification "I2" with the configured model, the firmware
// query "I3", the serial-number query "I4", the command-mode access
// "XP0000 3958" and the command-mode serial-number query "XP0304", and records
// every byte it receives, in order, to the record file. Text lines, raster
// lines and code-page selections get no answer, as on the real printer.
// With --paper FILE ("-" for standard output) what it prints is also written
// there, a line each: "printed: " and the text (code-page bytes shown as
// Latin-1, a line feed inside a text starting a new line), or "printed:
// [image, N rows]" for a block of raster lines.
//
//   sim-lineprinter --dev-root DIR --sysfs-root DIR
//                   [--link ttyUSB0] [--model L-43] [--firmware V1.23]
//                   [--serial 1234567890] [--access-code 3958]
//                   [--record FILE] [--paper FILE] [--mode normal]
//
// The record file defaults to <dev-root>/<link>.record. Modes (named failure
// scenarios for tests): normal; silent (never answers); unquoted (answers
// without double-quoted values); split (sends every answer byte by byte, CR
// and LF in writes of their own).

#include "../simsupport/SimulatorSupport.h"

#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

enum class Mode
{
    Normal,
    Silent,
    Unquoted,
    Split
};

bool parseMode(const std::string& text, Mode& mode)
{
    static const std::pair<const char*, Mode> kModes[] = {{"normal", Mode::Normal},
                                                          {"silent", Mode::Silent},
                                                          {"unquoted", Mode::Unquoted},
                                                          {"split", Mode::Split}};
    for (const auto& [name, value] : kModes)
        if (text == name) {
            mode = value;
            return true;
        }
    return false;
}

struct Printer
{
    std::string model;
    std::string firmware;
    std::string serial;
    std::string accessCode;
    Mode mode = Mode::Normal;

    // The answer line (without CR LF) to one received line; empty when the
    // printer does not answer it.
    std::string answer(const std::string& line) const
    {
        const auto quoted = [this](const std::string& head, const std::string& value) {
            return mode == Mode::Unquoted ? head + " A " + value : head + " A \"" + value + "\"";
        };
        if (line == "I2")
            return quoted("I2", model);
        if (line == "I3")
            return quoted("I3", firmware);
        if (line == "I4")
            return quoted("I4", serial);
        if (line == "XP0000 " + accessCode)
            return "XP0000 A";
        if (line == "XP0304" && model == "USB-L17")
            return quoted("XP0304", serial);
        return std::string();
    }
};

// The printed form of the lines the printer takes without answering,
// written as they come; nowhere without a file.
class PaperLog
{
public:
    explicit PaperLog(std::FILE* out) : m_out(out) {}

    void take(const std::string& line)
    {
        if (m_out == nullptr)
            return;
        if (line.rfind("\x1bg", 0) == 0) {
            // A raster row, or the end of a block of them.
            if (line.size() > 2)
                ++m_rows;
            else
                endImage();
            return;
        }
        if (line.rfind("\x1b"
                       "CS",
                       0) == 0)
            return; // code-page selection
        endImage();
        // A line feed inside a text line starts a new line on the paper.
        std::size_t start = 0;
        for (std::size_t end; (end = line.find('\n', start)) != std::string::npos; start = end + 1)
            std::fprintf(m_out, "printed: %s\n", readable(line.substr(start, end - start)).c_str());
        std::fprintf(m_out, "printed: %s\n", readable(line.substr(start)).c_str());
        std::fflush(m_out);
    }

private:
    void endImage()
    {
        if (m_rows == 0)
            return;
        std::fprintf(m_out, "printed: [image, %d rows]\n", m_rows);
        std::fflush(m_out);
        m_rows = 0;
    }
    // Subscript digits (ESC "SN" digit) as the digit, bytes above 0x7F as
    // Latin-1 in UTF-8, other control bytes as '?'.
    static std::string readable(const std::string& bytes)
    {
        std::string text;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const auto c = static_cast<unsigned char>(bytes[i]);
            if (c == 0x1b && bytes.compare(i + 1, 2, "SN") == 0 && i + 3 < bytes.size()) {
                text.push_back(bytes[i + 3]);
                i += 3;
            } else if (c >= 0x80) {
                text.push_back(static_cast<char>(0xC0 | (c >> 6)));
                text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
            } else {
                text.push_back(c < 0x20 ? '?' : static_cast<char>(c));
            }
        }
        return text;
    }

    std::FILE* m_out;
    int m_rows = 0;
};

constexpr char kUsage[] =
    "usage: sim-lineprinter [--dev-root DIR] [--sysfs-root DIR] [--link ttyUSB0] [--model L-43]\n"
    "                       [--firmware V1.23] [--serial 1234567890] [--access-code 3958]\n"
    "                       [--record FILE] [--paper FILE|-] [--mode normal|silent|unquoted|split]\n"
    "  The printer on <dev-root>/<link>; every byte received goes to the record file\n"
    "  (<dev-root>/<link>.record unless given), what it prints to --paper (- standard output).\n";

} // namespace

int main(int argc, char** argv)
{
    simsupport::Options options;
    int exitCode = 0;
    if (!simsupport::parseCommandLine(options, argc, argv, "sim-lineprinter", kUsage, exitCode))
        return exitCode;
    Printer printer;
    printer.model = options.get("model", "L-43");
    printer.firmware = options.get("firmware", "V1.23");
    printer.serial = options.get("serial", "1234567890");
    printer.accessCode = options.get("access-code", "3958");
    if (!parseMode(options.get("mode", "normal"), printer.mode)) {
        std::fprintf(stderr, "sim-lineprinter: unknown mode '%s'\n", options.get("mode").c_str());
        return 2;
    }
    const std::string linkName = options.get("link", "ttyUSB0");
    const std::string recordPath = options.get("record", options.devRoot() + linkName + ".record");

    const std::string paperPath = options.get("paper");
    std::FILE* paperFile = nullptr;
    if (paperPath == "-") {
        paperFile = stdout;
    } else if (!paperPath.empty() && (paperFile = std::fopen(paperPath.c_str(), "w")) == nullptr) {
        std::fprintf(stderr, "sim-lineprinter: cannot write %s\n", paperPath.c_str());
        return 1;
    }

    simsupport::installStopHandling();
    const int record = ::open(recordPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (record < 0) {
        std::fprintf(stderr, "sim-lineprinter: cannot write %s\n", recordPath.c_str());
        return 1;
    }
    try {
        simsupport::PtyLink pty(options.devRoot(), linkName);
        PaperLog paper(paperFile);
        std::string line;
        while (!simsupport::stopRequested()) {
            const std::string bytes = pty.receive(200);
            if (!bytes.empty() && ::write(record, bytes.data(), bytes.size()) < 0)
                std::fprintf(stderr, "sim-lineprinter: recording failed\n");
            for (char c : bytes) {
                line.push_back(c);
                if (line.size() < 2 || line.compare(line.size() - 2, 2, "\r\n") != 0)
                    continue;
                line.resize(line.size() - 2);
                const std::string reply = printer.answer(line);
                if (reply.empty())
                    paper.take(line);
                line.clear();
                if (reply.empty() || printer.mode == Mode::Silent)
                    continue;
                if (printer.mode == Mode::Split) {
                    for (char r : reply + "\r\n") {
                        pty.send(std::string(1, r));
                        std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    }
                } else {
                    pty.send(reply + "\r\n");
                }
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sim-lineprinter: %s\n", e.what());
        ::close(record);
        return 1;
    }
    ::close(record);
    return 0;
}
