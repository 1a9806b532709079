#pragma once
// One stored performance-test result opened from the test history: its
// printout lines, long format first, and its printout on the line printer
// as a stored result's.

#include "context/lists/SingleResultContext.h"

namespace context {

class SingleTestResultContext : public SingleResultContext
{
    Q_OBJECT
public:
    SingleTestResultContext(hmi::ContextManager* contextManager, const QString& rackName, int status);
};

} // namespace context
