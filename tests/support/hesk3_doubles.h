#pragma once
// Doubles for the remote-protocol library: an in-memory transport and a
// handler that records every call and answers from fields the test sets.
// Used by the library's tests and its fuzz targets.

#include "event_wait.h"
#include "qdhesk3/HeskServiceProxy.h"
#include "qdhesk3/transport/AbstractTransport.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// Payloads queued by the test are read one per readTelegram; an empty queue
// answers false after a short wait, like a silent line. Written payloads are
// recorded with their time.
class MemoryTransport : public qdhesk3::transport::AbstractTransport
{
public:
    using Clock = std::chrono::steady_clock;

    void push(const std::string& payload)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_incoming.push_back(payload);
        m_cv.notify_all();
    }
    bool readTelegram(std::string& payload) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_reads;
        m_cv.wait_for(lock, std::chrono::milliseconds(m_silenceMs), [this] { return !m_incoming.empty(); });
        if (m_incoming.empty())
            return false;
        payload = m_incoming.front();
        m_incoming.pop_front();
        return true;
    }
    bool writeTelegram(const std::string& payload) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_written.push_back(payload);
        m_times.push_back(Clock::now());
        m_cv.notify_all();
        return true;
    }

    std::vector<std::string> written() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_written;
    }
    std::vector<Clock::time_point> writeTimes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_times;
    }
    // Waits until at least n payloads were written; false after the time-out.
    bool waitForWritten(std::size_t n, int timeoutMs = testsupport::kEventWaitMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return m_written.size() >= n; });
    }
    void clearWritten()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_written.clear();
        m_times.clear();
    }
    // The peer goes: the next look of the loop learns it, once.
    void losePeer() { m_peerLost = true; }
    bool peerLost() override { return m_peerLost.exchange(false); }
    // How long a read waits on an empty queue (0: it fails at once, like a
    // hung-up line).
    void setSilenceMs(int ms) { m_silenceMs = ms; }
    int reads() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reads;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<std::string> m_incoming;
    std::vector<std::string> m_written;
    std::vector<Clock::time_point> m_times;
    int m_silenceMs = 20;
    int m_reads = 0;
    std::atomic<bool> m_peerLost{false};
};

// Records calls as lines such as "executeMethod M01 note" or
// "onStateChanged 2 3"; a call answers `answer` unless `answers` names it.
class CallRecorder
{
public:
    bool answer = true;
    std::map<std::string, bool> answers;

    std::vector<std::string> calls() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    // The recorded lines of one operation (or of a prefix of its line).
    std::vector<std::string> callsOf(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const std::string& call : calls())
            if (call.compare(0, prefix.size(), prefix) == 0 &&
                (call.size() == prefix.size() || call[prefix.size()] == ' '))
                out.push_back(call);
        return out;
    }
    void clearCalls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.clear();
    }

protected:
    bool record(const std::string& operation, const std::string& arguments)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(arguments.empty() ? operation : operation + " " + arguments);
        const auto found = answers.find(operation);
        return found != answers.end() ? found->second : answer;
    }

    mutable std::mutex m_mutex;

private:
    std::vector<std::string> m_calls;
};

// A handler whose out values come from the fields below.
class RecordingHandler : public qdhesk3::HeskServiceProxy, public CallRecorder
{
public:
    std::uint32_t handle = 0x2A;
    std::int32_t state = qdhesk3::kRunning;
    std::int32_t error = qdhesk3::kAborded;
    std::string text = "progress";
    std::vector<std::string> list = {"a.txt", "b.txt"};
    std::vector<std::uint32_t> handles = {7, 9};
    std::string buffer = std::string("\0\x01\x02", 3);
    qdhesk3::PropertyValue value = std::string("value");
    qdhesk3::InstrumentInfo info;

    // The last value handed to setProperty.
    qdhesk3::PropertyValue lastSetValue() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lastSet;
    }

    bool getInstrumentInfo(qdhesk3::InstrumentInfo& out) override
    {
        out = info;
        return record("getInstrumentInfo", "");
    }
    void onStateChanged(qdhesk3::EServiceState oldState, qdhesk3::EServiceState newState) override
    {
        record("onStateChanged", std::to_string(oldState) + " " + std::to_string(newState));
    }
    bool enterService(const std::string& userName) override { return record("enterService", userName); }
    void leaveService() override { record("leaveService", ""); }
    bool executeMethod(const std::string& method, const std::string& comment, std::uint32_t& out) override
    {
        const bool ok = record("executeMethod", method + " " + comment + " " + std::to_string(out));
        out = handle;
        return ok;
    }
    bool cancelMethod(std::uint32_t h) override { return record("cancelMethod", std::to_string(h)); }
    bool getMethodState(std::uint32_t h, std::int32_t& out) override
    {
        out = state;
        return record("getMethodState", std::to_string(h));
    }
    bool getMethodProgress(std::uint32_t h, std::string& out) override
    {
        out = text;
        return record("getMethodProgress", std::to_string(h));
    }
    bool getMethodResults(std::uint32_t h, std::vector<std::string>& out) override
    {
        out = list;
        return record("getMethodResults", std::to_string(h));
    }
    bool getMethodError(std::uint32_t h, std::int32_t& out) override
    {
        out = error;
        return record("getMethodError", std::to_string(h));
    }
    bool cleanupMethod(std::uint32_t h) override { return record("cleanupMethod", std::to_string(h)); }
    bool getQueuedMethods(std::vector<std::uint32_t>& out) override
    {
        out = handles;
        return record("getQueuedMethods", "");
    }
    bool openFile(qdhesk3::EFilesystem fs, const std::string& name, bool write, std::uint32_t& out) override
    {
        out = handle;
        return record("openFile", std::to_string(fs) + " " + name + " " + (write ? "write" : "read"));
    }
    bool readFile(std::uint32_t h, std::string& out) override
    {
        out = buffer;
        return record("readFile", std::to_string(h));
    }
    bool writeFile(std::uint32_t h, const std::string& in) override
    {
        return record("writeFile", std::to_string(h) + " " + std::to_string(in.size()));
    }
    bool closeFile(std::uint32_t h) override { return record("closeFile", std::to_string(h)); }
    bool getListOfFiles(qdhesk3::EFilesystem fs, std::vector<std::string>& out) override
    {
        out = list;
        return record("getListOfFiles", std::to_string(fs));
    }
    bool deleteFile(qdhesk3::EFilesystem fs, const std::string& name) override
    {
        return record("deleteFile", std::to_string(fs) + " " + name);
    }
    bool setProperty(const std::string& path, const qdhesk3::PropertyValue& in) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lastSet = in;
        }
        return record("setProperty", path + " " + std::to_string(in.index()));
    }
    bool getProperty(const std::string& path, qdhesk3::PropertyValue& out) override
    {
        out = value;
        return record("getProperty", path);
    }
    bool getListOfProperties(std::vector<std::string>& out) override
    {
        out = list;
        return record("getListOfProperties", "");
    }

private:
    qdhesk3::PropertyValue m_lastSet;
};

} // namespace testsupport
