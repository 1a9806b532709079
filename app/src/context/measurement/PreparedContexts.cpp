#include "context/measurement/PreparedContexts.h"

#include <set>

namespace context {

namespace {
std::set<const ContextBase*>& preparedContexts()
{
    static std::set<const ContextBase*> contexts;
    return contexts;
}
} // namespace

void listPreparedContext(ContextBase* screen)
{
    if (screen != nullptr)
        preparedContexts().insert(screen);
}

bool unlistPreparedContext(const ContextBase* screen)
{
    return preparedContexts().erase(screen) > 0;
}

bool isPreparedContext(const ContextBase* screen)
{
    return preparedContexts().count(screen) > 0;
}

} // namespace context
