#include "core/io/root_room.h"

#include "iolog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace core::io {

namespace root_room_detail {

struct Gate
{
    std::mutex mutex;
    std::condition_variable changed;
    int writers = 0;      // threads writing (each counted once)
    int waitingHolds = 0; // holds waiting for the writers to end
    bool held = false;
};

Gate& gate()
{
    static Gate* const instance = new Gate;
    return *instance;
}

// How deep the calling thread writes, and whether it holds a reserve.
thread_local int t_writing = 0;
thread_local bool t_holding = false;

struct Offer
{
    int rank;
    std::vector<std::string> paths;
};

std::mutex g_offersMutex;
std::map<std::string, Offer>& offers()
{
    static auto* const instance = new std::map<std::string, Offer>;
    return *instance;
}

} // namespace root_room_detail

using namespace root_room_detail;

room_writer::room_writer()
{
    if (t_holding) {
        m_mayWrite = false;
        return;
    }
    if (t_writing++ > 0)
        return;
    Gate& g = gate();
    std::unique_lock<std::mutex> lock(g.mutex);
    // A hold that waits goes first: a steady stream of writers (the log)
    // never keeps a delete waiting.
    g.changed.wait(lock, [&] { return !g.held && g.waitingHolds == 0; });
    ++g.writers;
    m_counted = true;
}

room_writer::~room_writer()
{
    if (!m_mayWrite)
        return;
    --t_writing;
    if (!m_counted)
        return;
    Gate& g = gate();
    std::lock_guard<std::mutex> lock(g.mutex);
    --g.writers;
    g.changed.notify_all();
}

reserve_hold::reserve_hold()
{
    if (t_writing > 0 || t_holding)
        return;
    Gate& g = gate();
    std::unique_lock<std::mutex> lock(g.mutex);
    ++g.waitingHolds;
    g.changed.wait(lock, [&] { return g.writers == 0 && !g.held; });
    --g.waitingHolds;
    g.held = true;
    t_holding = true;
    m_held = true;
}

reserve_hold::~reserve_hold()
{
    if (!m_held)
        return;
    t_holding = false;
    Gate& g = gate();
    std::lock_guard<std::mutex> lock(g.mutex);
    g.held = false;
    g.changed.notify_all();
}

void offer_disposable(const std::string& owner, int rank, std::vector<std::string> paths)
{
    std::lock_guard<std::mutex> lock(g_offersMutex);
    offers()[owner] = Offer{rank, std::move(paths)};
}

long long give_up_room(const std::string& near, long long wanted)
{
    struct stat folder
    {
    };
    if (::stat(near.c_str(), &folder) != 0)
        return 0;
    std::vector<std::pair<int, std::string>> candidates;
    {
        std::lock_guard<std::mutex> lock(g_offersMutex);
        for (const auto& [owner, offer] : offers())
            for (const std::string& path : offer.paths)
                candidates.emplace_back(offer.rank, path);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    long long freed = 0;
    for (const auto& [rank, path] : candidates) {
        if (freed >= wanted)
            break;
        struct stat st
        {
        };
        // A file with another name linked to it would free nothing.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 ||
            st.st_dev != folder.st_dev || ::unlink(path.c_str()) != 0)
            continue;
        freed += static_cast<long long>(st.st_size);
        iolog::write(iolog::Channel::PathSpec, iolog::kEvent,
                     "root_room: '%s' given up for a delete (%lld bytes)", path.c_str(),
                     static_cast<long long>(st.st_size));
    }
    return freed;
}

} // namespace core::io
