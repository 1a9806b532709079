#include "support/page_standin.h"

#include <QtGlobal>

#include <mutex>
#include <utility>

// The resource lies in a static library: nothing else would keep it linked.
// Outside every namespace, where the resource's initialiser is declared.
static void registerPageStandIn()
{
    Q_INIT_RESOURCE(standin);
}

namespace testsupport {

QString pageStandInUrl()
{
    static std::once_flag registered;
    std::call_once(registered, registerPageStandIn);
    return QStringLiteral("qrc:/testsupport/PageStandIn.qml");
}

PageStandIn::PageStandIn(hmi::ContextManager* contextManager, QString title)
    : ContextBase(pageStandInUrl(), contextManager), m_title(std::move(title))
{
}

} // namespace testsupport
