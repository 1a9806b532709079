#include "hmi/HamburgerMenu.h"

namespace hmi {

HamburgerMenu::HamburgerMenu(const QString& title, const QString& icon, HamburgerMenu* parent)
    : QObject(parent), m_title(title), m_icon(icon)
{
    if (parent != nullptr)
        parent->addChild(this);
}

void HamburgerMenu::setTitle(const QString& title)
{
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

void HamburgerMenu::setIcon(const QString& icon)
{
    if (m_icon == icon)
        return;
    m_icon = icon;
    Q_EMIT iconChanged();
}

void HamburgerMenu::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

HamburgerMenu* HamburgerMenu::child(int index) const
{
    return index >= 0 && index < m_children.size() ? m_children.at(index) : nullptr;
}

void HamburgerMenu::addChild(HamburgerMenu* child)
{
    if (child != nullptr && !m_children.contains(child))
        m_children.append(child);
}

} // namespace hmi
