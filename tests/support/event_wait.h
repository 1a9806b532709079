#pragma once
// How long a test waits for something that must happen before it calls the
// behaviour wrong. Every wait ends as soon as the thing happens; the bound
// only tells "never" from "late on a busy machine" (CI may run on two loaded
// cores, where starting a sanitised program alone can take many seconds).

#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

constexpr int kEventWaitMs = 60000;

// Polls a condition another thread changes until it holds, for up to
// timeoutMs of the clock; the condition's answer.
inline bool eventually(const std::function<bool()>& condition, int timeoutMs = kEventWaitMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace testsupport
