#pragma once
// What every simulated device in tools/ shares (header only; this folder
// builds no program of its own):
//
// - Command line: "--dev-root DIR --sysfs-root DIR" (as scripts/run passes
//   them) and further "--key value" options of the device.
// - A pseudo-terminal linked under a fixed name below the device root, e.g.
//   "<dev-root>/ttyUSB0" -> "/dev/pts/7". The simulator keeps a slave
//   descriptor of its own open, so the program under test may open and close
//   the line as often as it likes, and sets the line raw until that program
//   programs it.
// - Stopping by itself: on SIGTERM, SIGINT or SIGHUP, and when its parent goes
//   (the run script or the test that started it). The link is removed on the
//   way out.
// - Request files that a developer or a test writes beside the link (the
//   cell's "<name>.ctl", the reader's "<name>.scan"): taken whole, however
//   they are written (takeRequest); a tool or test hands one over with
//   handRequest, which never replaces another's and waits for its own.

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <map>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace simsupport {

class Options
{
public:
    // Accepts "--key value" pairs and "--help" (or "-h") only; false with a
    // message otherwise.
    bool parse(int argc, char** argv, std::string& error)
    {
        for (int i = 1; i < argc; ++i) {
            std::string key = argv[i];
            if (key == "--help" || key == "-h") {
                m_help = true;
                continue;
            }
            if (key.rfind("--", 0) != 0 || i + 1 >= argc) {
                error = "expected --key value, got '" + key + "'";
                return false;
            }
            m_values[key.substr(2)] = argv[++i];
        }
        return true;
    }
    std::string get(const std::string& key, const std::string& fallback = std::string()) const
    {
        auto it = m_values.find(key);
        return it == m_values.end() ? fallback : it->second;
    }
    // A root folder option, always ending in '/'.
    std::string root(const std::string& key, const char* environment, const char* fallback) const
    {
        std::string value = get(key);
        if (value.empty()) {
            const char* env = std::getenv(environment);
            value = env && *env ? env : fallback;
        }
        if (value.empty() || value.back() != '/')
            value += '/';
        return value;
    }
    std::string devRoot() const { return root("dev-root", "BRELANTIS_DEV_ROOT", "."); }
    std::string sysfsRoot() const { return root("sysfs-root", "BRELANTIS_SYSFS_ROOT", "."); }
    bool helpAsked() const { return m_help; }

private:
    std::map<std::string, std::string> m_values;
    bool m_help = false;
};

// Reads the command line of the simulator <program>; false with the exit code
// when it is to end at once: 0 after --help (the usage on standard output), 2
// after a wrong argument (the message and the usage on standard error).
inline bool parseCommandLine(Options& options, int argc, char** argv, const char* program, const char* usage,
                             int& exitCode)
{
    std::string error;
    if (!options.parse(argc, argv, error)) {
        std::fprintf(stderr, "%s: %s\n%s", program, error.c_str(), usage);
        exitCode = 2;
        return false;
    }
    if (options.helpAsked()) {
        std::fputs(usage, stdout);
        exitCode = 0;
        return false;
    }
    return true;
}

namespace stop_detail {
inline volatile std::sig_atomic_t g_stop = 0;
inline pid_t g_parent = 0;
inline void onSignal(int)
{
    g_stop = 1;
}
} // namespace stop_detail

// Call once at start.
inline void installStopHandling()
{
    stop_detail::g_parent = ::getppid();
    struct sigaction sa
    {
    };
    sa.sa_handler = stop_detail::onSignal;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &sa, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != stop_detail::g_parent)
        stop_detail::g_stop = 1; // the parent went before the request took effect
}

// True once the simulator should end; loops check it at least every few
// hundred milliseconds.
inline bool stopRequested()
{
    if (::getppid() != stop_detail::g_parent)
        stop_detail::g_stop = 1;
    return stop_detail::g_stop != 0;
}

// A request file is taken in one step under the name "<path>.taken", so a
// writer that comes later makes a new file instead of writing into the one
// being read, and it is read once no writer holds it open any more (a read
// lease is granted only then): whatever was written before the take is in
// it, also from a writer that had opened it and not yet written. Where the
// file system grants no leases, a file whose last line has no end yet waits
// a second. The file goes once applied; requestPending stays true until then.
constexpr std::size_t kMaxRequestBytes = 64 * 1024;

inline std::string takenName(const std::string& path)
{
    return path + ".taken";
}

inline bool requestPending(const std::string& path)
{
    struct stat info
    {
    };
    return ::lstat(path.c_str(), &info) == 0 || ::lstat(takenName(path).c_str(), &info) == 0;
}

// Hands the text of a whole request to apply, then removes it; false while
// there is none or its writer has not finished (called again on the
// simulator's next round).
template <typename Apply> bool takeRequest(const std::string& path, Apply apply)
{
    const std::string taken = takenName(path);
    struct stat info
    {
    };
    // One taken at a time: a newer request waits behind it.
    if (::lstat(taken.c_str(), &info) != 0 && ::rename(path.c_str(), taken.c_str()) != 0)
        return false;
    const int fd = ::open(taken.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(taken.c_str()); // a link, a pipe or another thing that is no request
        return false;
    }
    const bool leased = ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0;
    if (!leased && errno == EAGAIN) {
        ::close(fd); // still open for writing
        return false;
    }
    std::string text;
    char buffer[4096];
    bool tooLong = false;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        if (text.size() + static_cast<std::size_t>(n) > kMaxRequestBytes) {
            tooLong = true;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    if (leased)
        ::fcntl(fd, F_SETLEASE, F_UNLCK);
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const bool fresh =
        ::fstat(fd, &info) == 0 &&
        (now.tv_sec - info.st_mtim.tv_sec) * 1000 + (now.tv_nsec - info.st_mtim.tv_nsec) / 1000000 < 1000;
    ::close(fd);
    if (!leased && !tooLong && fresh && (text.empty() || text.back() != '\n'))
        return false;
    if (tooLong)
        std::fprintf(stderr, "%s: more than %zu bytes, not taken\n", path.c_str(), kMaxRequestBytes);
    else
        apply(text);
    ::unlink(taken.c_str());
    return !tooLong;
}

// What came of a request handed over.
enum class Handed
{
    applied,     // the simulator took it whole and applied it
    not_taken,   // nobody took it in time: withdrawn, nothing of it stays
    not_applied, // taken, but not applied in time (it may still be)
    unwritable,  // it could not be written beside the request file
};

namespace hand_detail {
inline std::atomic<unsigned> g_handed{0}; // this process's requests, for their own names

inline bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

inline void nap()
{
    timespec wait{0, 10 * 1000 * 1000};
    ::nanosleep(&wait, nullptr);
}
} // namespace hand_detail

// Hands a whole request to the simulator that takes <path> (takeRequest)
// and waits until it has applied that very request. It is written under a
// name of its own first and then linked as <path>, which never replaces a
// request already lying there: while one does, this one waits (onWaiting is
// called once then). The own name stays linked to the request until the
// simulator removes it once applied, so several writers at once each wait
// for their own. Each wait is bounded by timeoutMs: a request nobody took
// is withdrawn again.
inline Handed handRequest(const std::string& path, const std::string& text, int timeoutMs,
                          const std::function<void()>& onWaiting = nullptr)
{
    using hand_detail::nap;
    using hand_detail::sameFile;
    using clock = std::chrono::steady_clock;
    const std::string own = path + ".hand" + std::to_string(::getpid()) + "-" +
                            std::to_string(hand_detail::g_handed++);
    ::unlink(own.c_str()); // left by a writer of the same number that was killed
    const int fd = ::open(own.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return Handed::unwritable;
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    struct stat mine
    {
    };
    const bool written = done == text.size() && ::fstat(fd, &mine) == 0;
    if (::close(fd) != 0 || !written) {
        ::unlink(own.c_str());
        return Handed::unwritable;
    }
    const auto give = [&] { return clock::now() + std::chrono::milliseconds(timeoutMs); };
    auto deadline = give();
    bool told = false;
    while (::link(own.c_str(), path.c_str()) != 0) {
        if (errno != EEXIST || clock::now() > deadline) {
            const bool inTheWay = errno == EEXIST;
            ::unlink(own.c_str());
            return inTheWay ? Handed::not_taken : Handed::unwritable;
        }
        if (!told && onWaiting)
            onWaiting();
        told = true;
        nap();
    }
    deadline = give();
    bool taken = false;
    for (;;) {
        struct stat now
        {
        };
        if (::stat(own.c_str(), &now) != 0 || now.st_nlink < 2) {
            ::unlink(own.c_str());
            return Handed::applied; // the simulator removed it once applied
        }
        if (clock::now() > deadline) {
            if (taken) {
                ::unlink(own.c_str());
                return Handed::not_applied;
            }
            // Still waiting to be taken: moved off <path> in one step, and
            // put back when what was moved is another writer's.
            struct stat there
            {
            };
            const std::string away = own + ".back";
            if (::lstat(path.c_str(), &there) == 0 && sameFile(there, mine) &&
                ::rename(path.c_str(), away.c_str()) == 0) {
                if (::lstat(away.c_str(), &there) == 0 && sameFile(there, mine)) {
                    ::unlink(away.c_str());
                    ::unlink(own.c_str());
                    return Handed::not_taken;
                }
                while (::link(away.c_str(), path.c_str()) != 0 && errno == EEXIST)
                    nap();
                ::unlink(away.c_str());
            }
            // Taken meanwhile: it is being applied.
            taken = true;
            deadline = give();
        }
        nap();
    }
}

class PtyLink
{
public:
    PtyLink(const std::string& devRoot, const std::string& name) : m_link(devRoot + name)
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            throw std::runtime_error("no pseudo-terminal");
        const char* slave = ::ptsname(m_master);
        if (!slave)
            throw std::runtime_error("no pseudo-terminal name");
        m_slavePath = slave;
        m_slave = ::open(slave, O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_slave < 0)
            throw std::runtime_error("cannot open " + m_slavePath);
        termios tio{};
        if (::tcgetattr(m_slave, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(m_slave, TCSANOW, &tio);
        }
        ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
        // Replace a stale link of an earlier run in one step.
        const std::string temp = m_link + ".new" + std::to_string(::getpid());
        ::unlink(temp.c_str());
        if (::symlink(m_slavePath.c_str(), temp.c_str()) != 0 || ::rename(temp.c_str(), m_link.c_str()) != 0)
            throw std::runtime_error("cannot link " + m_link);
    }
    ~PtyLink()
    {
        ::unlink(m_link.c_str());
        ::close(m_slave);
        ::close(m_master);
    }
    PtyLink(const PtyLink&) = delete;
    PtyLink& operator=(const PtyLink&) = delete;

    int master() const { return m_master; }
    const std::string& link() const { return m_link; }

    // Waits up to timeoutMs for input; the bytes read (empty when none).
    std::string receive(int timeoutMs)
    {
        pollfd pfd{m_master, POLLIN, 0};
        if (::poll(&pfd, 1, timeoutMs) <= 0)
            return std::string();
        char buf[4096];
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
    }

    bool send(const std::string& bytes)
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_master, bytes.data() + done, bytes.size() - done);
            if (n > 0) {
                done += static_cast<std::size_t>(n);
            } else if (n < 0 && errno == EAGAIN) {
                pollfd pfd{m_master, POLLOUT, 0};
                ::poll(&pfd, 1, 100);
            } else if (!(n < 0 && errno == EINTR)) {
                return false;
            }
        }
        return true;
    }

private:
    std::string m_link;
    std::string m_slavePath;
    int m_master = -1;
    int m_slave = -1;
};

} // namespace simsupport
