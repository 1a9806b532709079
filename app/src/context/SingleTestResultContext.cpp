#include "context/SingleTestResultContext.h"

#include "core/log.h"

#include <QTimer>

namespace context {

SingleTestResultContext::SingleTestResultContext(hmi::ContextManager* contextManager, const QString& rackName,
                                                 int status)
    : SingleResultContext(contextManager, QStringLiteral("SinglePerformanceResultHistory.qml"), rackName, status,
                          true, true)
{
}

void SingleTestResultContext::jobAnswered(const errorhandling::ErrInfo& error)
{
    if (error.isError())
        CORE_LOG(ALWAYS, core::log::kLevelAny, "SingleTestResultContext::%s(%d) nothing printed %u/%u",
                 "printData", __LINE__, error.getGroup(), static_cast<unsigned>(error.getSub()));
    QTimer::singleShot(kPopupCloseDelayMs, this, [this, ok = !error.isError()] {
        closeJobPopup();
        Q_EMIT jobDone(ok);
    });
}

} // namespace context
