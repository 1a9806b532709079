#include "core/logger_manager.h"

#include "core/io/root_room.h"
#include "core/log_channel.h"
#include "core/udpsocket.h"

#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core::log {

const char logger_manager::kLostNotice[] = "*** LOG MESSAGE(S) LOST ****\n";
const char logger_manager::kTruncatedNotice[] = "*** LOG FILE TRUNCATED ****\n";

namespace detail_logger {

std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
    return text;
}

bool isRegularFile(const std::string& path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string executablePath()
{
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0)
        return std::string();
    std::string path(buffer, static_cast<size_t>(n));
    const std::string deleted = " (deleted)";
    if (path.size() >= deleted.size() &&
        path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
        path.resize(path.size() - deleted.size());
    return path;
}

ssize_t writeAll(int fd, const char* data, size_t size)
{
    ssize_t n;
    do {
        n = ::write(fd, data, size);
    } while (n < 0 && errno == EINTR);
    return n;
}

void appendPadded(std::string& line, const std::string& text, size_t width)
{
    const size_t used = std::min(text.size(), width);
    line.append(text, 0, used);
    line.append(width - used, ' ');
}

// One datagram to a dotted IPv4 address; errors are ignored.
void sendUdpDatagram(const char* dotted, uint16_t port, const std::string& line)
{
    const core::inethostaddress address(dotted);
    core::udpsocket socket;
    socket.setPeer(address, port);
    socket.send(line.data(), line.size());
}

// Flushes and closes the process-wide manager's file at exit; lines logged
// later (static destructors) still reach standard output and UDP.
struct exit_guard
{
    std::shared_ptr<logger_manager> manager;
    ~exit_guard()
    {
        manager->stop();
        manager->shutdown(true);
    }
};

} // namespace detail_logger

std::shared_ptr<logger_manager> logger_manager::instance()
{
    // Never destroyed: channels, which hold a reference each, live until the
    // process ends as well.
    static std::shared_ptr<logger_manager>* const s_instance =
        new std::shared_ptr<logger_manager>(std::make_shared<logger_manager>());
    static detail_logger::exit_guard s_guard{*s_instance};
    return *s_instance;
}

logger_manager::logger_manager() : core::runnable("Logger")
{
    if ((m_defaultSinks.load() & kSinkSyslog) != 0)
        openSyslogTarget("127.0.0.1");
}

logger_manager::~logger_manager()
{
    if (m_thread.getState() == core::thread::running)
        stop();
    core::io::offer_disposable(offerOwner(), 10, {});
    std::lock_guard<std::mutex> lock(m_mutex);
    closeLogFileLocked();
    if (m_syslog && m_syslog->socket >= 0)
        ::close(m_syslog->socket);
    m_syslog.reset();
}

// --- channels ---------------------------------------------------------------

void logger_manager::registerChannel(channel& ch)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_registry.emplace(ch.name(), &ch);
}

void logger_manager::unregisterChannel(channel& ch)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_registry.find(ch.name());
    if (it != m_registry.end() && it->second == &ch)
        m_registry.erase(it);
}

core::runnable& logger_manager::currentRunnable()
{
    core::runnable* r = core::thread::currentRunnable();
    return r != nullptr ? *r : m_dummy;
}

std::string logger_manager::buildLine(const channel& ch, const std::string& message)
{
    core::runnable& r = currentRunnable();
    const int32_t depth = r.scopeDepth().load();
    const uint32_t prefix = ch.prefixBits();

    std::string line;
    line.reserve(64 + message.size());
    char piece[64];
    if (prefix & kPrefixPriority)
        line += "<4>|";
    if (prefix & kPrefixThreadName) {
        line += '[';
        detail_logger::appendPadded(line, r.getName(), 10);
        line += "]|";
    }
    if (prefix & kPrefixThreadId) {
        std::snprintf(piece, sizeof(piece), ">TID=%#8X|", core::thread::currentThreadId());
        line += piece;
    }
    if (prefix & kPrefixChannel) {
        detail_logger::appendPadded(line, ch.name(), 16);
        line += '|';
    }
    if (prefix & kPrefixTime) {
        const uint32_t tick = core::tick_count_ms();
        std::snprintf(piece, sizeof(piece), "TC =%7d.%03d|", static_cast<int>(tick / 1000u),
                      static_cast<int>(tick % 1000u));
        line += piece;
    }
    if (prefix & (kPrefixUdpAddr | kPrefixUdpPort)) {
        std::string address;
        uint16_t port = 0;
        {
            std::lock_guard<std::mutex> lock(m_udpMutex);
            address = m_udpAddress;
            port = m_udpPort;
        }
        if (prefix & kPrefixUdpAddr)
            line += "UDPAddr " + address + "|";
        if (prefix & kPrefixUdpPort) {
            std::snprintf(piece, sizeof(piece), "UDPPort %d|", static_cast<int>(port));
            line += piece;
        }
    }
    if (depth > 0)
        line.append(static_cast<size_t>(std::min<int32_t>(depth, 23)), '<');
    line += message;
    if ((ch.levelWord() & kNoLineEnd) == 0)
        line += '\n';
    return line;
}

bool logger_manager::write(channel& ch, const std::string& message)
{
    const uint32_t sinks = ch.sinkMask();
    const std::string line = buildLine(ch, message);
    if (sinks & (kSinkStdout | kSinkStdout2))
        writeStdout(line);
    if (sinks & kSinkFile) {
        if (m_queuedFlag.load())
            appendQueued(ch, line);
        else
            writeDirect(ch, line);
    }
    if (sinks & kSinkUdp)
        writeUdp(line);
    if (sinks & kSinkSyslog)
        writeSyslog(line);
    return true;
}

void logger_manager::writeStdout(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
}

// --- queued file sink -------------------------------------------------------

bool logger_manager::bufferEmptyLocked(int number) const
{
    return m_fill[number] == 0 && m_queue[0] != number && m_queue[1] != number;
}

void logger_manager::appendQueued(channel& ch, const std::string& line)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_queued) {
        // Queued mode ended while this line was on its way.
        lock.unlock();
        writeDirect(ch, line);
        return;
    }
    const uint32_t length = static_cast<uint32_t>(line.size());
    const uint32_t notice = sizeof(kLostNotice) - 1;
    if (m_current != 0) {
        // The notice goes right before the next accepted line, also when that
        // line still fits into the current buffer.
        const bool lost = m_lost.load();
        if (m_fill[m_current] + length + (lost ? notice : 0) <= kBufferSize) {
            if (lost) {
                m_lost = false;
                std::memcpy(m_buffer[m_current].data() + m_fill[m_current], kLostNotice, notice);
                m_fill[m_current] += notice;
            }
            std::memcpy(m_buffer[m_current].data() + m_fill[m_current], line.data(), length);
            m_fill[m_current] += length;
            m_wake.notify_all();
            return;
        }
        m_queue[m_queue[0] == 0 ? 0 : 1] = m_current;
        m_current = 0;
        m_wake.notify_all();
    }
    if (bufferEmptyLocked(1))
        m_current = 1;
    else if (bufferEmptyLocked(2))
        m_current = 2;
    else {
        m_lost = true;
        return;
    }
    if (m_lost.load() && notice + length <= kBufferSize) {
        m_lost = false;
        std::memcpy(m_buffer[m_current].data(), kLostNotice, notice);
        m_fill[m_current] = notice;
    }
    if (m_fill[m_current] + length <= kBufferSize) {
        std::memcpy(m_buffer[m_current].data() + m_fill[m_current], line.data(), length);
        m_fill[m_current] += length;
        m_wake.notify_all();
    } else {
        m_lost = true;
    }
}

bool logger_manager::currentHoldsLinesLocked() const
{
    return m_current != 0 && m_fill[m_current] > 0;
}

ssize_t logger_manager::writeToFile(int fd, const char* data, size_t size)
{
    const ssize_t n = detail_logger::writeAll(fd, data, size);
    if (n == static_cast<ssize_t>(size))
        m_cut = false;
    else if (n > 0)
        m_cut = true;
    return n;
}

bool logger_manager::writeLostNotice(int fd)
{
    // After a line cut short the notice starts a line of its own.
    const std::string notice = (m_cut.load() ? "\n" : "") + std::string(kLostNotice);
    return writeToFile(fd, notice.data(), notice.size()) == static_cast<ssize_t>(notice.size());
}

ssize_t logger_manager::writeBuffer(int fd, const char* data, uint32_t fill)
{
    // The notice of lines the appenders dropped may open the buffer already:
    // then it only has to start a line of its own.
    const size_t notice = sizeof(kLostNotice) - 1;
    const bool noted = fill >= notice && std::memcmp(data, kLostNotice, notice) == 0;
    bool ready = true;
    if (noted && m_cut.load())
        ready = writeToFile(fd, "\n", 1) == 1;
    else if (!noted && m_unwritten.load())
        ready = writeLostNotice(fd);
    if (!ready) {
        m_unwritten = true;
        return -1;
    }
    m_unwritten = false;
    const ssize_t n = writeToFile(fd, data, fill);
    if (n != static_cast<ssize_t>(fill))
        m_unwritten = true;
    return n;
}

int32_t logger_manager::run()
{
    if (m_stop.load())
        return 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (!m_stop.load())
            m_wake.wait(lock, [this] {
                return m_queue[0] != 0 || m_queue[1] != 0 || currentHoldsLinesLocked() || m_stop.load();
            });
        for (;;) {
            int taken = 0;
            if (m_queue[0] != 0) {
                taken = m_queue[0];
                m_queue[0] = m_queue[1];
                m_queue[1] = 0;
            } else if (currentHoldsLinesLocked() || (m_stop.load() && m_current != 0)) {
                // Each line goes out as soon as the thread is free: the
                // lines written meanwhile fill the other buffer.
                taken = m_current;
                m_current = 0;
            }
            if (taken == 0)
                break;
            const uint32_t fill = m_fill[taken];
            if (fill > 0) {
                // While a store deletes on its reserve's room the lines wait
                // in their buffers (the lock is not held meanwhile).
                lock.unlock();
                const core::io::room_writer writing;
                lock.lock();
                if (writing.may_write() && !(m_fd >= 0 && m_byteCount + fill <= kFileLimit))
                    openLogFileLocked();
                if (writing.may_write() && m_fd >= 0) {
                    // The file lock keeps the descriptor open during the write
                    // without holding the manager's lock.
                    std::unique_lock<std::mutex> io(m_fileIoMutex);
                    const int fd = m_fd;
                    lock.unlock();
                    const ssize_t n = writeBuffer(fd, m_buffer[taken].data(), fill);
                    io.unlock();
                    lock.lock();
                    if (n != 0)
                        m_byteCount += fill;
                } else {
                    m_unwritten = true;
                }
            }
            m_fill[taken] = 0;
        }
        m_drained = true;
        m_drainedCondition.notify_all();
        if (m_stop.load())
            return 0;
    }
}

void logger_manager::start(const std::string& base)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_queued && !m_stop.load()) {
            m_fileBase = base;
            offerOlderFilesLocked();
            // A file that direct lines opened under another base is closed:
            // the thread opens the new base's file for its first buffer.
            if (m_fd >= 0 && m_currentPath != logFilePathLocked())
                closeLogFileLocked();
            m_buffer[1].assign(kBufferSize, '\0');
            m_buffer[2].assign(kBufferSize, '\0');
            m_fill[1] = m_fill[2] = 0;
            m_current = 1;
            m_queue[0] = m_queue[1] = 0;
            m_queued = true;
            m_queuedFlag = true;
        }
    }
    m_thread.start(this);
}

void logger_manager::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_wake.notify_all();
    }
    m_thread.join(-1);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queued = false;
    m_queuedFlag = false;
    // Lines the thread could not write are noted by the next direct line.
    if (m_unwritten.exchange(false))
        m_lost = true;
}

void logger_manager::flush()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_queued || m_current == 0)
        return;
    m_queue[m_queue[0] == 0 ? 0 : 1] = m_current;
    m_current = 0;
    m_drained = false;
    m_wake.notify_all();
}

void logger_manager::shutdown(bool stopLogging)
{
    if (!stopLogging) {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_queued) {
            // Buffers queued when they filled up, or being written, are
            // waited for as well.
            if (m_current != 0) {
                m_queue[m_queue[0] == 0 ? 0 : 1] = m_current;
                m_current = 0;
            }
            if (m_fill[1] == 0 && m_fill[2] == 0)
                return;
            m_drained = false;
            m_wake.notify_all();
            m_drainedCondition.wait_until(lock, std::chrono::steady_clock::now() + std::chrono::seconds(1),
                                          [this] { return m_drained; });
        } else if (m_fd >= 0) {
            ::fsync(m_fd);
        }
        return;
    }
    bool queued = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        queued = m_queued;
    }
    if (queued) {
        stop();
        return;
    }
    m_stop = true;
    std::lock_guard<std::mutex> lock(m_mutex);
    closeLogFileLocked();
}

void logger_manager::setLogFileBase(const std::string& base)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_queued && !m_stop.load()) {
        m_fileBase = base;
        offerOlderFilesLocked();
    }
}

std::string logger_manager::olderFilePath(const std::string& path, int number)
{
    const std::string second = detail_logger::replaceAll(path, ".log", "2.log");
    return number == 2 ? second : detail_logger::replaceAll(second, "2.log", "3.log");
}

void logger_manager::offerOlderFilesLocked()
{
    std::vector<std::string> older;
    if (!m_fileBase.empty()) {
        const std::string path = logFilePathLocked();
        older = {olderFilePath(path, 3), olderFilePath(path, 2)};
    }
    core::io::offer_disposable(offerOwner(), 10, std::move(older));
}

std::string logger_manager::offerOwner() const
{
    char owner[48];
    std::snprintf(owner, sizeof owner, "log files %p", static_cast<const void*>(this));
    return owner;
}

void logger_manager::reopenLogFile()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    openLogFileLocked();
}

void logger_manager::closeLogFile()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    closeLogFileLocked();
}

std::string logger_manager::logFileBase() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fileBase;
}

std::string logger_manager::currentLogFile() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_currentPath;
}

bool logger_manager::isQueued() const
{
    return m_queuedFlag.load();
}

void logger_manager::closeLogFileLocked()
{
    if (m_fd < 0)
        return;
    std::lock_guard<std::mutex> io(m_fileIoMutex);
    ::fsync(m_fd);
    ::close(m_fd);
    m_fd = -1;
}

std::string logger_manager::logFilePathLocked() const
{
    return (m_fileBase.empty() ? detail_logger::executablePath() : m_fileBase) + ".log";
}

void logger_manager::openLogFileLocked()
{
    const std::string path = logFilePathLocked();
    closeLogFileLocked();
    if (detail_logger::isRegularFile(path)) {
        const std::string path2 = olderFilePath(path, 2);
        if (detail_logger::isRegularFile(path2)) {
            const std::string path3 = olderFilePath(path, 3);
            ::remove(path3.c_str());
            ::rename(path2.c_str(), path3.c_str());
        }
        ::rename(path.c_str(), path2.c_str());
    }
    // Appending: when a rename failed, the old lines stay intact instead of
    // being overwritten from the start.
    int fd;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_DSYNC | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    m_fd = fd;
    m_byteCount = 2;
    m_currentPath = path;
}

// --- direct file sink -------------------------------------------------------

void logger_manager::writeDirect(channel& ch, const std::string& line)
{
    // Waits while a store deletes on its reserve's room; the deleting thread's
    // own lines are lost (and noted): the room is the delete's.
    const core::io::room_writer writing;
    if (!writing.may_write()) {
        m_lost = true;
        return;
    }
    // Waits for a line that another thread is writing: lines are written one
    // after the other and none is dropped for a busy lock.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (ch.testAndSetSyncMarker())
        m_forcedSyncs = 5;
    if (m_fd < 0) {
        if (m_stop.load())
            return;
        openLogFileLocked();
        if (m_fd < 0) {
            m_lost = true;
            return;
        }
    }
    // A line never stands where the notice of lines lost before it belongs.
    if (m_lost.load() && !writeLostNotice(m_fd))
        return;
    m_lost = false;
    const ssize_t n = writeToFile(m_fd, line.data(), line.size());
    if (n != static_cast<ssize_t>(line.size()))
        m_lost = true;
    const uint32_t counted = n > 0 ? static_cast<uint32_t>(line.size()) : 0;

    if (m_syncCountdown == 0) {
        ::fsync(m_fd);
        m_syncCountdown = 10;
        if (m_forcedSyncs > 0)
            --m_forcedSyncs;
    } else if (m_forcedSyncs > 0) {
        ::fsync(m_fd);
        --m_forcedSyncs;
        m_syncCountdown = 10;
    } else {
        --m_syncCountdown;
    }

    m_byteCount += counted;
    if (m_byteCount > kFileLimit) {
        [[maybe_unused]] const int rc = ::ftruncate(m_fd, 0);
        ::lseek(m_fd, 0, SEEK_SET);
        m_byteCount = 2;
        if (detail_logger::writeAll(m_fd, kTruncatedNotice, sizeof(kTruncatedNotice) - 1) != 0)
            m_byteCount += sizeof(kTruncatedNotice) - 1;
    }
}

// --- UDP sinks --------------------------------------------------------------

void logger_manager::setUdpTarget(const std::string& address, uint16_t port)
{
    std::lock_guard<std::mutex> lock(m_udpMutex);
    m_udpAddress = address;
    m_udpPort = port;
}

std::string logger_manager::udpAddress() const
{
    std::lock_guard<std::mutex> lock(m_udpMutex);
    return m_udpAddress;
}

uint16_t logger_manager::udpPort() const
{
    std::lock_guard<std::mutex> lock(m_udpMutex);
    return m_udpPort;
}

void logger_manager::openSyslogTarget(const std::string& host)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_syslog && m_syslog->socket >= 0)
        ::close(m_syslog->socket);
    m_syslog.reset();
    if (host.empty())
        return;
    auto target = std::make_unique<syslog_target>();
    target->socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (std::isalpha(static_cast<unsigned char>(host[0]))) {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_DGRAM;
        addrinfo* result = nullptr;
        if (::getaddrinfo(host.c_str(), nullptr, &hints, &result) == 0 && result != nullptr) {
            target->address = reinterpret_cast<sockaddr_in*>(result->ai_addr)->sin_addr.s_addr;
            ::freeaddrinfo(result);
        } else {
            target->address = htonl(INADDR_BROADCAST);
        }
    } else {
        in_addr_t a = ::inet_addr(host.c_str());
        if (a == 0 || a == INADDR_NONE)
            a = htonl(INADDR_LOOPBACK);
        target->address = a;
    }
    m_syslog = std::move(target);
    m_syslogSocket = m_syslog->socket;
    m_syslogAddress = m_syslog->address;
}

void logger_manager::closeSyslogTarget()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_syslogSocket = -1;
    if (m_syslog && m_syslog->socket >= 0)
        ::close(m_syslog->socket);
    m_syslog.reset();
}

void logger_manager::writeSyslog(const std::string& line)
{
    const int fd = m_syslogSocket.load();
    if (fd < 0 || line.empty())
        return;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(514);
    to.sin_addr.s_addr = m_syslogAddress.load();
    ::sendto(fd, line.data(), line.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
}

void logger_manager::writeUdp(const std::string& line)
{
    std::string address;
    uint16_t port = 0;
    {
        std::lock_guard<std::mutex> lock(m_udpMutex);
        address = m_udpAddress;
        port = m_udpPort;
    }
    // The first four non-empty dotted parts, each converted base 10.
    int parts[4] = {0, 0, 0, 0};
    int count = 0;
    size_t pos = 0;
    while (count < 4 && pos <= address.size()) {
        const size_t dot = address.find('.', pos);
        const std::string part =
            address.substr(pos, dot == std::string::npos ? std::string::npos : dot - pos);
        if (!part.empty())
            parts[count++] = std::atoi(part.c_str());
        if (dot == std::string::npos)
            break;
        pos = dot + 1;
    }
    char dotted[64];
    std::snprintf(dotted, sizeof(dotted), "%d.%d.%d.%d", parts[0], parts[1], parts[2], parts[3]);
    detail_logger::sendUdpDatagram(dotted, port, line);
}

// --- registry and bulk operations ------------------------------------------

template <typename Op> void logger_manager::forEachChannelLocked(Op op)
{
    for (auto& entry : m_registry)
        op(*entry.second);
}

channel* logger_manager::findChannel(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_registry.find(name);
    return it != m_registry.end() ? it->second : nullptr;
}

void logger_manager::getChannels(std::vector<channel*>& list)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    list.clear();
    forEachChannelLocked([&](channel& ch) { list.push_back(&ch); });
}

void logger_manager::enableAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_defaultLevel &= ~kChannelOff;
    forEachChannelLocked([](channel& ch) { ch.enable(); });
}

void logger_manager::disableAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_defaultLevel |= kChannelOff;
    forEachChannelLocked([](channel& ch) { ch.disable(); });
}

void logger_manager::addLevels(uint32_t mask)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_defaultLevel |= mask;
    forEachChannelLocked([mask](channel& ch) { ch.addLevel(mask); });
}

void logger_manager::removeLevels(uint32_t mask)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_defaultLevel &= ~mask;
    forEachChannelLocked([mask](channel& ch) { ch.removeLevel(mask); });
}

void logger_manager::addSinks(uint32_t mask)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_defaultSinks |= mask;
    forEachChannelLocked([mask](channel& ch) { ch.addSinks(mask); });
}

void logger_manager::removeSinks(uint32_t mask)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_defaultSinks &= ~mask;
    forEachChannelLocked([mask](channel& ch) { ch.removeSinks(mask); });
}

void logger_manager::addPrefix(uint32_t mask)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_defaultPrefix |= mask;
    forEachChannelLocked([mask](channel& ch) { ch.addPrefix(mask); });
}

void logger_manager::removePrefix(uint32_t mask)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_defaultPrefix &= ~mask;
    forEachChannelLocked([mask](channel& ch) { ch.removePrefix(mask); });
}

} // namespace core::log
