#include "context/performanceresults/SingleTestResultContext.h"

namespace context {

SingleTestResultContext::SingleTestResultContext(hmi::ContextManager* contextManager, const QString& rackName,
                                                 int status)
    : SingleResultContext(contextManager, QStringLiteral("SinglePerformanceResultHistory.qml"), rackName, status,
                          true, true)
{
}

} // namespace context
