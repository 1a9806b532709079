#pragma once
// The waits of the shutdown latch (pauses it cuts short) that begin while a
// LatchWaits lives, each named by the function that began it: the first of
// the program's named functions on the waiting thread's stack outside the
// latch and the standard library ("method::MF_Blank::endOnCuvetteChange").
// A plain sleep is no such wait.

#include "core/shutdown_latch.h"
#include "support/function_name.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

class LatchWaits
{
public:
    LatchWaits()
    {
        core::shutdown_latch::setWaitHookForTesting([state = m_state] {
            const std::string site = caller();
            std::lock_guard<std::mutex> lock(state->mutex);
            state->sites.push_back(site);
        });
    }
    ~LatchWaits() { core::shutdown_latch::setWaitHookForTesting(nullptr); }
    LatchWaits(const LatchWaits&) = delete;
    LatchWaits& operator=(const LatchWaits&) = delete;

    std::vector<std::string> sites() const
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->sites;
    }
    // The waits begun from a function whose name starts so ("method::MF_Blank::").
    std::size_t from(const std::string& prefix) const
    {
        const std::vector<std::string> all = sites();
        return static_cast<std::size_t>(std::count_if(
            all.begin(), all.end(), [&](const std::string& site) { return site.rfind(prefix, 0) == 0; }));
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->sites.clear();
    }

private:
    struct State
    {
        std::mutex mutex;
        std::vector<std::string> sites;
    };

    static std::string caller()
    {
        void* frames[32];
        const int n = ::backtrace(frames, 32);
        bool inLatch = false;
        for (int i = 0; i < n; ++i) {
            Dl_info info{};
            if (::dladdr(frames[i], &info) == 0 || info.dli_sname == nullptr)
                continue;
            const std::string name = functionName(info.dli_sname);
            if (name.rfind("core::shutdown_latch::", 0) == 0) {
                inLatch = true;
                continue;
            }
            if (inLatch && name.rfind("std::", 0) != 0)
                return name;
        }
        return "(unnamed)";
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace testsupport
