#pragma once
// The waits of the shutdown latch (pauses it cuts short) that begin while a
// LatchWaits lives, each by the name its caller gives it
// ("MF_Blank::endOnCuvetteChange"), in the order they began. A plain sleep is
// no such wait.

#include "core/shutdown_latch.h"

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
        core::shutdown_latch::setWaitHookForTesting([state = m_state](const char* name) {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->names.emplace_back(name);
        });
    }
    ~LatchWaits() { core::shutdown_latch::setWaitHookForTesting(nullptr); }
    LatchWaits(const LatchWaits&) = delete;
    LatchWaits& operator=(const LatchWaits&) = delete;

    std::vector<std::string> names() const
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->names;
    }
    // The waits whose name starts so ("MF_Service_Diagnosis::").
    std::vector<std::string> from(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& name : names()) {
            if (name.rfind(prefix, 0) == 0)
                found.push_back(name);
        }
        return found;
    }

private:
    struct State
    {
        std::mutex mutex;
        std::vector<std::string> names;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace testsupport
