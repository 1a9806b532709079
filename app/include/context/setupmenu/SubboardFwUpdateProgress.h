#pragma once
// What the sub-board firmware update task reports to its progress screen
// (the sub-board update screen implements it). Both calls come from the
// task's own thread.

#include <cstdint>

namespace context {

class SubboardFwUpdateProgress
{
public:
    virtual ~SubboardFwUpdateProgress() = default;

    // The steps of the update done, of how many; the update is complete
    // once done equals steps.
    virtual void set_fwPercent(std::uint32_t done, std::uint32_t steps) = 0;
    // The update cannot go on (the cell refused, a step failed or did not
    // answer in time); the last fraction reported stays.
    virtual void fwUpdateFailed() = 0;
};

} // namespace context
