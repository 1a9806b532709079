#include "context/shared/ResultOverride.h"

namespace context {

ResultOverride& ResultOverride::instance()
{
    static ResultOverride store;
    return store;
}

void ResultOverride::setEnabled(bool enabled)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_state.enabled = enabled;
}

void ResultOverride::setText(int number, const std::string& text)
{
    if (number < 1 || number > kTexts)
        return;
    std::lock_guard<std::mutex> hold(m_lock);
    m_state.texts[static_cast<std::size_t>(number - 1)] = text.empty() ? "0" : text;
}

ResultOverride::Snapshot ResultOverride::snapshot() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_state;
}

} // namespace context
