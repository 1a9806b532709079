#pragma once
// The one log manager: channel registry, line building and the sinks.
//
// Sinks: standard output (0x01/0x02, written by the logging thread), the log
// file (0x04), a UDP datagram per line (0x08) and a datagram to a syslog
// target on port 514 (0x10).
//
// The log file is written directly by the logging thread, one whole line at
// a time under the manager's lock, until start() turns on queued mode: lines
// are then copied into one of two 8192-byte buffers and the "Logger" thread
// writes them to the file of start()'s base as soon as it is free (a line
// never waits for its buffer to fill; lines logged during a write are
// written together after it). Files are named
// <base>.log, <base>2.log, <base>3.log and rotated when the file is opened
// and when the next buffer would take it past 5 MiB.
//
// While a store deletes on its reserve's room (core/io/root_room.h) nothing
// is written to the file: queued lines wait in their buffers (lines beyond
// them are lost and noted), a direct line waits, and the deleting thread's
// own direct lines are lost. The older files (<base>2.log, <base>3.log) of a
// base set by start() or setLogFileBase() are offered as room a delete on a
// full data root may take.
//
// Every line that does not reach the file whole (dropped, refused by a full
// medium, cut short, no file to write to) is lost, and the first write that
// goes through again starts with one "*** LOG MESSAGE(S) LOST ****" line.
//
// Lock order: the room gate before the manager's mutex; while the mutex is
// held, only the leaf lock of the offered files is taken.

#include "core/runnable.h"
#include "core/thread.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <vector>

namespace core::log {

class channel;

class logger_manager : public core::runnable
{
public:
    // Name and scope depth of threads that were not started by core::thread.
    class DummyRunnable : public core::runnable
    {
    public:
        DummyRunnable() : core::runnable("MAIN-THR>") {}
        int32_t run() override { return 0; }
    };

    static constexpr uint32_t kBufferSize = 8192;
    static constexpr uint32_t kFileLimit = 0x500000;
    static const char kLostNotice[];      // "*** LOG MESSAGE(S) LOST ****\n"
    static const char kTruncatedNotice[]; // "*** LOG FILE TRUNCATED ****\n"

    // The process-wide manager, created on first use.
    static std::shared_ptr<logger_manager> instance();

    // A manager of its own (tests); the program uses instance().
    logger_manager();
    ~logger_manager() override;

    // Channels.
    void registerChannel(channel& ch);
    void unregisterChannel(channel& ch);
    bool write(channel& ch, const std::string& message);
    // Builds the line of a message as write() hands it to the sinks.
    std::string buildLine(const channel& ch, const std::string& message);

    // Runnable of the calling thread, or the fallback runnable.
    core::runnable& currentRunnable();

    // File sink.
    void start(const std::string& base);
    void stop();
    void shutdown(bool stop);
    // Hands the lines queued so far to the writing thread without waiting
    // for them; logging goes on.
    void flush();
    void setLogFileBase(const std::string& base);
    void reopenLogFile();
    void closeLogFile();
    std::string currentLogFile() const;
    // The base setLogFileBase() gave (empty: beside the executable).
    std::string logFileBase() const;
    bool isQueued() const;

    // UDP sinks.
    void openSyslogTarget(const std::string& host);
    void closeSyslogTarget();
    void setUdpTarget(const std::string& address, uint16_t port);
    std::string udpAddress() const;
    uint16_t udpPort() const;

    // Registry and bulk operations; each also changes the default that
    // channels created later start with.
    channel* findChannel(const std::string& name);
    void getChannels(std::vector<channel*>& list);
    void enableAll();
    void disableAll();
    void addLevels(uint32_t mask);
    void removeLevels(uint32_t mask);
    void addSinks(uint32_t mask);
    void removeSinks(uint32_t mask);
    void addPrefix(uint32_t mask);
    void removePrefix(uint32_t mask);

    // Starting values of new channels.
    uint32_t defaultSinkMask() const { return m_defaultSinks.load(); }
    uint32_t defaultLevelBits() const { return m_defaultLevel.load(); }
    uint32_t defaultPrefixBits() const { return m_defaultPrefix.load(); }

    // The "Logger" thread body.
    int32_t run() override;

private:
    struct syslog_target
    {
        int socket = -1;
        uint32_t address = 0; // network order
    };

    void writeStdout(const std::string& line);
    void writeUdp(const std::string& line);
    void writeSyslog(const std::string& line);
    void appendQueued(channel& ch, const std::string& line);
    void writeDirect(channel& ch, const std::string& line);
    // Caller holds m_mutex.
    std::string logFilePathLocked() const;
    // <base>2.log or <base>3.log of the file's path.
    static std::string olderFilePath(const std::string& path, int number);
    void offerOlderFilesLocked();
    std::string offerOwner() const;
    void openLogFileLocked();
    void closeLogFileLocked();
    bool bufferEmptyLocked(int number) const;
    // The current buffer holds lines not yet handed to the thread.
    bool currentHoldsLinesLocked() const;
    // Writes bytes into the log file, noting a write cut short inside a line.
    ssize_t writeToFile(int fd, const char* data, size_t size);
    // The lost notice, on a line of its own; true when written whole.
    bool writeLostNotice(int fd);
    // The thread's write of a buffer, after the notice of the lines it could
    // not write before; a buffer not written whole counts as lost.
    ssize_t writeBuffer(int fd, const char* data, uint32_t fill);
    template <typename Op> void forEachChannelLocked(Op op);

    DummyRunnable m_dummy;
    int m_fd = -1;
    std::string m_currentPath;
    std::string m_fileBase;
    std::unique_ptr<syslog_target> m_syslog;
    std::atomic<int> m_syslogSocket{-1};
    std::atomic<uint32_t> m_syslogAddress{0};

    mutable std::mutex m_udpMutex; // leaf: address and port of sink 0x08
    std::string m_udpAddress = "127.0.0.1";
    uint16_t m_udpPort = 5000;

    mutable std::mutex m_mutex;
    std::map<std::string, channel*> m_registry;
    std::atomic<bool> m_lost{false};      // lines dropped or not written whole (direct writes, appenders)
    std::atomic<bool> m_unwritten{false}; // buffers the thread could not write whole
    std::atomic<bool> m_cut{false};       // the file ends inside a line
    uint32_t m_byteCount = 0;
    bool m_queued = false;
    std::atomic<bool> m_queuedFlag{false}; // m_queued, readable without the lock
    std::mutex m_fileIoMutex;              // taken after m_mutex; held while a buffer is written
    core::thread m_thread;
    int m_current = 0;
    uint32_t m_fill[3] = {0, 0, 0};
    std::vector<char> m_buffer[3];
    std::condition_variable m_wake;
    std::condition_variable m_drainedCondition;
    bool m_drained = false;
    int m_queue[2] = {0, 0};
    std::atomic<bool> m_stop{false};

    uint32_t m_syncCountdown = 10;
    uint32_t m_forcedSyncs = 0;

    std::atomic<uint32_t> m_defaultSinks{0x05};
    std::atomic<uint32_t> m_defaultLevel{0x08C00000};
    std::atomic<uint32_t> m_defaultPrefix{0x0E};
};

} // namespace core::log
