#pragma once
// One stored performance-test result opened from the test history: its
// printout lines, long format first, and its printout on the line printer.
// A printout that cannot be made shows no error: the waiting popup closes a
// second after the run, whatever its outcome.

#include "context/SingleResultContext.h"

namespace context {

class SingleTestResultContext : public SingleResultContext
{
    Q_OBJECT
public:
    SingleTestResultContext(hmi::ContextManager* contextManager, const QString& rackName, int status);

    // The pause between the end of a printout and the closing of its popup.
    static constexpr int kPopupCloseDelayMs = 1000;

protected:
    void jobAnswered(const errorhandling::ErrInfo& error) override;
};

} // namespace context
