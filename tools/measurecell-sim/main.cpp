// Simulated measuring cell: opens a pseudo-terminal, links its slave side as
// "<dev-root>/ttyCell" (the node the device configuration names for the
// cell's serial line) and answers the cell's command set on it. It drives
// the lid and cuvette-position lines through their GPIO level files and
// stops by itself on SIGTERM or SIGINT, and when the program that talked to
// it has closed the line for good.
//
//   measurecell-sim [--dev-root DIR] [--sysfs-root DIR] [--name ttyCell]
//                   [--edition uv|vis]
//                   [--mode normal|silent|busy|garbled-crc|stop-mid-stream|lost-identity|short-stream|stall-mid-stream]
//                   [--seed N] [--lid-chip NODE] [--cuvette-chip NODE]
//                   [--lose FAULT] [--late FAULT] [--spoil FAULT]
//                   [--repeat FAULT] [--omit FAULT]
//                   [--boot-loader]
//
// --boot-loader starts the cell in its boot loader, as an update cut short
// leaves it: it holds the part of an image in "<dev-root>/<name>.firmware.part"
// (none when absent) and answers only the boot loader's commands ("SRST",
// "UDFM", an update's header and packages, "GTMA" refused) until an update
// brings a whole image.
//
// While it runs it takes commands from the control file "<dev-root>/<name>.ctl",
// one "key=value" per line, several at once in one write; the file is taken
// whole once its writer is done, applied and deleted (SimulatorSupport.h):
//   mode=<failure mode>   lid=0|1   cuvette=0|1   position=<holder position>
//                         a move of the carousel to another position flips
//                         the cuvette line, as the holder sensor does, unless
//                         the same file sets the line with cuvette=
//   pace=<ms between the packages of a streamed answer, 20 at start; 0 sends
//                         them all in one write, so one read takes them together>
//   lose=<FAULT>          the next answer FAULT names goes astray once: lost, or
//   late=<FAULT>          held until the cell receives its next command and sent
//                         then, ahead of that command's answer and in the same
//                         write (two answers in one read); empty: disarmed.
//                         FAULT is <CODE>[:<first parameter>][@<frame>]: the
//                         command answered, its first parameter as sent (RSBL:5000
//                         is the baseline at 500.0 nm), and of a streamed answer
//                         the frame: its number (1 the first; CDKC's end word is
//                         3), first, middle ((count + 1) / 2) or last; without
//                         @ the whole answer. A later key replaces an armed one.
//   spoil=<FAULT>         that answer comes with its last value replaced by "x";
//                         <FAULT>#<n>=<text> replaces its value n (1 the first)
//                         by <text>: spoil=RDVC#5=-1, spoil=RSCT=257
//   repeat=<FAULT>        it is sent twice: again behind the next frame the cell
//                         sends (the next package of its stream, or the answer to
//                         the next command)
//   omit=<FAULT>          the cell leaves it out of its answer and counts and
//                         numbers the other frames without it (of a single
//                         reply: no reply)
//   lamp=ok|low|faulty    the energy check finds the light sufficient, low or faulty
//   lamp-usage=<count>    the total usage both lamps report
//   lamp-counters=<T total>,<T last>,<X total>,<X last>   both lamps' counters
//                         (the total, then the usage since the last reset)
//   burn=<count>          the lamps burned on: both counters of both lamps grow
//                         by the count (hours of the T lamp, flashes of the X lamp)
//   lamp-reset=both|last  a lamp's reset ("TCLS", "XCLS") sets both its counters
//                         to 0 (as at start), or only the usage since the last
//                         reset, the total kept
//   init=ok|fail          positioning and wavelength calibration succeed or fail
//   hold=1|0              answers of operations a stop ends (positioning, energy
//                         check, measurements) wait for a stop, or go on at hold=0
//   tail=<ms>|off         a stop or cancel sends what the running operation still
//                         had to send behind the next command the cell receives,
//                         spread over <ms> after it, ahead of its own answer and
//                         of every later one (off: a stop drops it, as at start)
//   silent-ack=<CODE>[,<CODE>...]   these commands are taken without sending
//                         their acknowledgement (refusals still go); empty: none
//   ignore=<CODE>[,<CODE>...]   these commands never reach the cell (lost on
//                         the line): neither taken nor answered; empty: none
//   boot=fail|ok          an update's whole image leaves the board in its boot
//                         loader (its boot refused), or boots as it should
//   sample=dye|air|holmium|neutral:<A>|cutoff   what is in the beam (OpticalModel.h)
//   wavelength-offset=<nm>   photometric-error=<A>   noise=<A rms>
//   drift=<A per minute>     baseline-tilt=<A at 1000 nm>   stray-light=<%T>
// It writes a received firmware image to "<dev-root>/<name>.firmware", the
// part of one under way to "<dev-root>/<name>.firmware.part" (gone once the
// image is whole), the lamps' counters to "<dev-root>/<name>.lamps" (read
// again at its next start, as a cell keeps them), and every accepted command
// line, an update's header and packages among them, to "<dev-root>/<name>.log".

#include "../simsupport/SimulatorSupport.h"
#include "CellSimulator.h"

#include "device/GpioDriverLevelFiles.h"

#include <chrono>
#include <cinttypes>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int)
{
    g_stop = 1;
}

// How long the line may stay closed after a peer has used it before the
// simulator ends: the instrument closes and reopens the port when it binds
// the serial driver.
constexpr int64_t kPeerGoneGraceMs = 3000;
// Lines of the GPIO chips (lid on line 2, cuvette position on line 1).
constexpr unsigned kLidLine = 2;
constexpr unsigned kCuvetteLine = 1;

int64_t nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string withSlash(std::string dir)
{
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

std::string envOr(const char* name, const char* fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

bool makeDirs(const std::string& path)
{
    std::string partial;
    std::stringstream parts(path);
    std::string part;
    if (!path.empty() && path[0] == '/')
        partial = "/";
    while (std::getline(parts, part, '/')) {
        if (part.empty())
            continue;
        partial += part + "/";
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

bool writeLevel(const std::string&, const std::string& node, unsigned line, int level)
{
    return device::GpioDriverLevelFiles::writeLevelFile(node, line, level ? 1 : 0);
}

struct Options
{
    std::string devRoot = envOr("BRELANTIS_DEV_ROOT", "/dev/");
    std::string sysfsRoot = envOr("BRELANTIS_SYSFS_ROOT", "/sys/");
    std::string name = "ttyCell";
    std::string lidChip = "gpiochip2";
    std::string cuvetteChip = "gpiochip3";
    bool uv = true;
    cellsim::FailureMode mode = cellsim::FailureMode::None;
    cellsim::LineFault fault;
    uint32_t seed = 1;
    bool bootLoader = false;
};

// The kind of a line fault's key ("lose", "late", "spoil", "repeat",
// "omit"); None for another key.
cellsim::LineFault::Kind faultKind(const std::string& key)
{
    using Kind = cellsim::LineFault::Kind;
    static const std::pair<const char*, Kind> kinds[] = {{"lose", Kind::Lose},
                                                         {"late", Kind::Late},
                                                         {"spoil", Kind::Spoil},
                                                         {"repeat", Kind::Repeat},
                                                         {"omit", Kind::Omit}};
    for (const auto& kind : kinds)
        if (key == kind.first)
            return kind.second;
    return Kind::None;
}

// A line fault's key with its FAULT text (empty disarms); false for another
// key or a bad text.
bool parseFault(const std::string& key, const std::string& value, cellsim::LineFault& fault)
{
    const cellsim::LineFault::Kind kind = faultKind(key);
    if (kind == cellsim::LineFault::Kind::None)
        return false;
    cellsim::LineFault parsed;
    if (!value.empty()) {
        if (!cellsim::parseLineFault(value, parsed))
            return false;
        parsed.kind = kind;
    }
    fault = parsed;
    return true;
}

void printUsage(std::FILE* to)
{
    std::fprintf(
        to, "usage: measurecell-sim [--dev-root DIR] [--sysfs-root DIR] [--name ttyCell]\n"
            "                       [--edition uv|vis] [--seed N] [--lid-chip NODE] [--cuvette-chip NODE]\n"
            "                       [--mode "
            "normal|silent|busy|garbled-crc|stop-mid-stream|lost-identity|short-stream|stall-mid-stream]\n"
            "                       [--lose FAULT] [--late FAULT] [--spoil FAULT]\n"
            "                       [--repeat FAULT] [--omit FAULT] [--boot-loader]\n"
            "  The cell on <dev-root>/<name>; commands come from the control file <dev-root>/<name>.ctl,\n"
            "  one key=value per line (the source lists them), among them:\n"
            "    pace=<ms>     between the packages of a streamed answer (20; 0: all in one write)\n"
            "    lose=FAULT    the next answer FAULT names is lost on the line, once\n"
            "    late=FAULT    it is held until the cell's next command and sent then, ahead of\n"
            "                  that command's answer in the same write; a key with no FAULT disarms\n"
            "    spoil=FAULT   it comes with its last value replaced by \"x\" (no number);\n"
            "                  FAULT#N=TEXT replaces its value N (1 the first) by TEXT instead\n"
            "    repeat=FAULT  it is sent twice, again behind the next frame the cell sends\n"
            "    omit=FAULT    the cell leaves it out, counting and numbering the others without it\n"
            "    silent-ack=CODE,...  taken without an answer; ignore=CODE,...  never reach the cell\n"
            "    boot=fail     a whole image leaves the board in its boot loader (boot=ok: it boots)\n"
            "  FAULT is <CODE>[:<first parameter>][@<frame>]: the command answered, its first\n"
            "  parameter as sent (RSBL:5000 is the baseline at 500.0 nm) and, of a streamed answer,\n"
            "  the frame: its number (1 the first; CDKC@3 is CDKC's end word), first, middle\n"
            "  ((count + 1) / 2) or last; without @ the whole answer. E.g. lose=CDKC@1,\n"
            "  late=RSBL:5000, lose=CSBL@last, repeat=CSBL@1. --lose, --late, --spoil, --repeat\n"
            "  and --omit arm one at start.\n"
            "  --boot-loader  start in the boot loader, without firmware, holding the part of an image\n"
            "                 in <dev-root>/<name>.firmware.part (as an update cut short leaves it); only\n"
            "                 an update with a whole image brings the firmware back\n");
}

// False with the exit code when the simulator is to end at once: 0 after
// --help, 2 after a wrong argument.
bool parseOptions(int argc, char** argv, Options& o, int& exitCode)
{
    exitCode = 2;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            printUsage(stdout);
            exitCode = 0;
            return false;
        }
        if (arg == "--boot-loader") {
            o.bootLoader = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "measurecell-sim: %s needs a value\n", arg.c_str());
            return false;
        }
        const std::string value = argv[++i];
        if (arg == "--dev-root")
            o.devRoot = value;
        else if (arg == "--sysfs-root")
            o.sysfsRoot = value;
        else if (arg == "--name")
            o.name = value;
        else if (arg == "--lid-chip")
            o.lidChip = value;
        else if (arg == "--cuvette-chip")
            o.cuvetteChip = value;
        else if (arg == "--seed")
            o.seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        else if (arg == "--edition" && (value == "uv" || value == "vis"))
            o.uv = value == "uv";
        else if (arg == "--mode" && cellsim::parseFailureMode(value, o.mode))
            continue;
        else if (arg.rfind("--", 0) == 0 && parseFault(arg.substr(2), value, o.fault) &&
                 o.fault.kind != cellsim::LineFault::Kind::None)
            continue;
        else {
            std::fprintf(stderr, "measurecell-sim: bad option %s %s\n", arg.c_str(), value.c_str());
            printUsage(stderr);
            return false;
        }
    }
    o.devRoot = withSlash(o.devRoot);
    o.sysfsRoot = withSlash(o.sysfsRoot);
    // The level files are found below the sysfs root the way the host GPIO
    // driver finds them.
    ::setenv("BRELANTIS_SYSFS_ROOT", o.sysfsRoot.c_str(), 1);
    if (o.name.find('/') != std::string::npos) {
        std::fprintf(stderr, "measurecell-sim: the name must not contain '/'\n");
        return false;
    }
    return true;
}

// "sample=dye|air|holmium|neutral:<A>|cutoff"; false for another value.
bool setSample(const std::string& value, cellsim::Bench& bench)
{
    static const std::pair<const char*, cellsim::Sample> kinds[] = {{"dye", cellsim::Sample::Dye},
                                                                    {"air", cellsim::Sample::Air},
                                                                    {"holmium", cellsim::Sample::Holmium},
                                                                    {"cutoff", cellsim::Sample::Cutoff}};
    for (const auto& kind : kinds)
        if (value == kind.first) {
            bench.sample = kind.second;
            return true;
        }
    if (value.rfind("neutral:", 0) != 0)
        return false;
    char* end = nullptr;
    const double a = std::strtod(value.c_str() + 8, &end);
    if (end == value.c_str() + 8 || *end != '\0' || !std::isfinite(a))
        return false;
    bench.sample = cellsim::Sample::Neutral;
    bench.neutral = a;
    return true;
}

// A bench fault "key=<number>"; false for another key or a value that is no number.
bool setFault(const std::string& key, const std::string& value, cellsim::Bench& bench)
{
    static const std::pair<const char*, double cellsim::Bench::*> faults[] = {
        {"wavelength-offset", &cellsim::Bench::wavelengthOffset},
        {"photometric-error", &cellsim::Bench::photometricError},
        {"noise", &cellsim::Bench::noise},
        {"drift", &cellsim::Bench::drift},
        {"baseline-tilt", &cellsim::Bench::baselineTilt},
        {"stray-light", &cellsim::Bench::strayLight}};
    for (const auto& fault : faults) {
        if (key != fault.first)
            continue;
        char* end = nullptr;
        const double number = std::strtod(value.c_str(), &end);
        if (end == value.c_str() || *end != '\0' || !std::isfinite(number))
            return false;
        bench.*fault.second = number;
        if (key == "drift")
            bench.driftSince = nowMs();
        return true;
    }
    return false;
}

void applyLines(const Options& o, const std::string& lines, cellsim::CellSimulator& cell, int& cuvetteLevel)
{
    const bool lineGiven = ("\n" + lines).find("\ncuvette=") != std::string::npos;
    std::istringstream in(lines);
    std::string line;
    while (std::getline(in, line)) {
        const std::string::size_type eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        cellsim::FailureMode mode;
        if (key == "mode" && cellsim::parseFailureMode(value, mode))
            cell.setFailureMode(mode);
        else if (key == "lid")
            writeLevel(o.sysfsRoot, o.lidChip, kLidLine, value == "1");
        else if (key == "cuvette") {
            cuvetteLevel = value == "1" ? 1 : 0;
            writeLevel(o.sysfsRoot, o.cuvetteChip, kCuvetteLine, cuvetteLevel);
        } else if (key == "position") {
            const int position = std::atoi(value.c_str());
            const bool moved = position != cell.holderPosition();
            cell.setHolderPosition(position);
            if (moved && !lineGiven) {
                cuvetteLevel = 1 - cuvetteLevel;
                writeLevel(o.sysfsRoot, o.cuvetteChip, kCuvetteLine, cuvetteLevel);
            }
        } else if (key == "pace")
            cell.setPackageSpacing(std::atoi(value.c_str()));
        else if (key == "lamp" && (value == "ok" || value == "low" || value == "faulty"))
            cell.setLampLevel(value == "ok" ? 3 : value == "low" ? 2 : 1);
        else if (key == "lamp-usage")
            cell.setLampUsage(std::strtoull(value.c_str(), nullptr, 10));
        else if (key == "lamp-counters") {
            uint64_t total[2] = {};
            uint64_t last[2] = {};
            if (std::sscanf(value.c_str(), "%" SCNu64 ",%" SCNu64 ",%" SCNu64 ",%" SCNu64, &total[0],
                            &last[0], &total[1], &last[1]) == 4)
                cell.setLampCounters(total, last);
        } else if (key == "lamp-reset" && (value == "both" || value == "last"))
            cell.setResetKeepsTotal(value == "last");
        else if (key == "burn")
            cell.burnLamps(std::strtoull(value.c_str(), nullptr, 10));
        else if (key == "init" && (value == "ok" || value == "fail"))
            cell.setInitFails(value == "fail");
        else if (key == "hold" && (value == "0" || value == "1"))
            cell.setHold(value == "1", nowMs());
        else if (faultKind(key) != cellsim::LineFault::Kind::None) {
            cellsim::LineFault fault;
            if (parseFault(key, value, fault))
                cell.setLineFault(fault);
        } else if (key == "tail")
            cell.setStopTail(value == "off" ? -1 : std::max(0, std::atoi(value.c_str())));
        else if (key == "silent-ack" || key == "ignore") {
            std::set<std::string> codes;
            std::stringstream list(value);
            for (std::string code; std::getline(list, code, ',');)
                if (!code.empty())
                    codes.insert(code);
            if (key == "ignore")
                cell.setIgnored(std::move(codes));
            else
                cell.setSilentAcks(std::move(codes));
        } else if (key == "boot" && (value == "fail" || value == "ok"))
            cell.setBootFails(value == "fail");
        else if (key == "sample")
            setSample(value, cell.bench());
        else
            setFault(key, value, cell.bench());
    }
}

void applyControl(const Options& o, cellsim::CellSimulator& cell, int& cuvetteLevel)
{
    simsupport::takeRequest(o.devRoot + o.name + ".ctl",
                            [&](const std::string& lines) { applyLines(o, lines, cell, cuvetteLevel); });
}

bool writeAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            pollfd pfd{fd, POLLOUT, 0};
            if (::poll(&pfd, 1, 200) < 0 && errno != EINTR)
                return false;
            if (g_stop)
                return false;
            continue;
        }
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    int exitCode = 0;
    if (!parseOptions(argc, argv, options, exitCode))
        return exitCode;

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        std::perror("measurecell-sim: pseudo-terminal");
        return 1;
    }
    termios tio{};
    if (::tcgetattr(master, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(master, TCSANOW, &tio);
    }
    const std::string slave = ::ptsname(master);
    const std::string link = options.devRoot + options.name;
    makeDirs(options.devRoot);
    // The lid starts closed (level 1), the cuvette line low.
    writeLevel(options.sysfsRoot, options.lidChip, kLidLine, 1);
    int cuvetteLevel = 0;
    writeLevel(options.sysfsRoot, options.cuvetteChip, kCuvetteLine, cuvetteLevel);

    cellsim::CellSimulator cell(options.uv, options.seed);
    cell.setFailureMode(options.mode);
    cell.setLineFault(options.fault);
    const std::string firmwarePath = options.devRoot + options.name + ".firmware";
    const std::string partPath = firmwarePath + ".part";
    cell.onFirmware = [&](const std::string& image) {
        std::ofstream out(firmwarePath, std::ios::binary | std::ios::trunc);
        out << image;
        ::unlink(partPath.c_str());
    };
    cell.onImagePart = [&](const std::string& part) {
        std::ofstream out(partPath, std::ios::binary | std::ios::trunc);
        out << part;
    };
    if (options.bootLoader) {
        std::ifstream in(partPath, std::ios::binary);
        cell.startInBootLoader(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // The lamps' counters last from one start of the cell to the next.
    const std::string lampsPath = options.devRoot + options.name + ".lamps";
    {
        std::ifstream in(lampsPath);
        uint64_t total[2] = {};
        uint64_t last[2] = {};
        if (in >> total[0] >> last[0] >> total[1] >> last[1])
            cell.setLampCounters(total, last);
    }
    cell.onLampCounters = [&](const uint64_t total[2], const uint64_t last[2]) {
        const std::string temporary = lampsPath + ".part";
        {
            std::ofstream out(temporary, std::ios::trunc);
            out << total[0] << ' ' << last[0] << ' ' << total[1] << ' ' << last[1] << '\n';
        }
        std::rename(temporary.c_str(), lampsPath.c_str());
    };
    std::ofstream trace(options.devRoot + options.name + ".log", std::ios::app);
    cell.onCommand = [&](const std::string& line) { trace << line << std::endl; };

    // The link is the sign that the cell answers: it appears only once the
    // lines, the trace and the cell are ready and the loop is about to run.
    ::unlink(link.c_str());
    if (::symlink(slave.c_str(), link.c_str()) != 0) {
        std::perror("measurecell-sim: link");
        return 1;
    }
    std::printf("measurecell-sim: %s -> %s (%s edition, mode %s%s)\n", link.c_str(), slave.c_str(),
                options.uv ? "UV" : "VIS", cellsim::failureModeName(options.mode),
                cell.inBootLoader() ? ", in the boot loader" : "");
    std::fflush(stdout);

    // A simulator whose starter has gone (a test that crashed) ends too.
    const pid_t parent = ::getppid();
    bool peerSeen = false;
    int64_t hangupSince = -1;
    while (!g_stop && ::getppid() == parent) {
        applyControl(options, cell, cuvetteLevel);
        int timeout = 20;
        const int64_t due = cell.nextDue();
        if (due >= 0)
            timeout = static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(20, due - nowMs())));
        pollfd pfd{master, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, timeout);
        if (ready < 0 && errno != EINTR)
            break;
        bool hangup = ready > 0 && (pfd.revents & POLLHUP);
        if (ready > 0 && (pfd.revents & POLLIN)) {
            char buffer[4096];
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n > 0) {
                peerSeen = true;
                hangup = false;
                hangupSince = -1;
                cell.receive(std::string(buffer, static_cast<std::size_t>(n)), nowMs());
            } else if (n < 0 && errno == EIO) {
                hangup = true;
            }
        }
        if (hangup) {
            // Nobody holds the line open. Before the first peer that is the
            // normal waiting state; after it, the peer has gone.
            if (peerSeen && hangupSince < 0)
                hangupSince = nowMs();
            if (peerSeen && nowMs() - hangupSince > kPeerGoneGraceMs)
                break;
            ::usleep(20000);
        } else if (ready > 0) {
            hangupSince = -1;
        }
        const std::string out = cell.takeDue(nowMs());
        if (!out.empty() && !writeAll(master, out) && g_stop)
            break;
    }
    ::unlink(link.c_str());
    ::close(master);
    return 0;
}
