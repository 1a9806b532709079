#include "coreex/CComponent.h"

#include <algorithm>

namespace coreex {

void CComponent::removePlugin(CComponentPlugin* plugin)
{
    auto it = std::find(m_plugins.begin(), m_plugins.end(), plugin);
    if (it != m_plugins.end())
        m_plugins.erase(it);
}

} // namespace coreex
