#pragma once
// What the sub-board firmware update task reports to its progress screen
// (the sub-board update screen implements it). Both calls come from the
// task's own thread.

namespace context {

class SubboardFwUpdateProgress
{
public:
    virtual ~SubboardFwUpdateProgress() = default;

    // The fraction of the update done, 0 to 1; 1 (above 0.999) when the
    // update is complete.
    virtual void set_fwPercent(float fraction) = 0;
    // The update cannot go on (the cell refused, a step failed or did not
    // answer in time); the last fraction reported stays.
    virtual void fwUpdateFailed() = 0;
};

} // namespace context
