#pragma once
// A request that holds a scheduler's thread until released: what a device
// whose queue does not move looks like to its callers.

#include "core/mfcall_request.h"

#include <future>
#include <utility>

namespace testsupport {

class HoldingRequest : public core::mfcall_request
{
public:
    explicit HoldingRequest(std::shared_future<void> release) : m_release(std::move(release)) {}
    bool execute() override
    {
        m_release.wait();
        return true;
    }

private:
    std::shared_future<void> m_release;
};

} // namespace testsupport
