#include "hmi/HamburgerMenuModel.h"

#include "hmi/HamburgerMenu.h"

#include <QQmlEngine>

namespace hmi {

HamburgerMenuModel::HamburgerMenuModel(HamburgerMenu* entry, int depth, QObject* parent)
    : QAbstractListModel(parent), m_entry(entry), m_depth(depth)
{
}

int HamburgerMenuModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_entry)
        return 0;
    return m_entry->childCount();
}

QVariant HamburgerMenuModel::data(const QModelIndex& index, int role) const
{
    if (!m_entry || !index.isValid() || index.column() != 0)
        return QVariant();
    HamburgerMenu* child = m_entry->child(index.row());
    if (child == nullptr)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case ObjectRole:
        return QVariant::fromValue(child);
    case TitleRole:
        return child->title();
    case IconRole:
        return child->icon();
    case HasChildrenRole:
        return child->childCount() > 0;
    case EnabledRole:
        return child->enabled();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> HamburgerMenuModel::roleNames() const
{
    return {{ObjectRole, "object"},
            {TitleRole, "title"},
            {IconRole, "icon"},
            {HasChildrenRole, "hasChildren"},
            {EnabledRole, "enabled"}};
}

HamburgerMenuModel* HamburgerMenuModel::child(int index) const
{
    HamburgerMenu* entry = m_entry ? m_entry->child(index) : nullptr;
    if (entry == nullptr)
        return nullptr;
    auto* model = new HamburgerMenuModel(entry, m_depth + 1);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return model;
}

QString HamburgerMenuModel::getTitle() const
{
    return m_entry ? m_entry->title() : QString();
}

QString HamburgerMenuModel::getIcon() const
{
    return m_entry ? m_entry->icon() : QString();
}

void HamburgerMenuModel::trigger(int index)
{
    if (HamburgerMenu* entry = m_entry ? m_entry->child(index) : nullptr)
        Q_EMIT entry->triggered();
}

} // namespace hmi
