#include "model/SortedProxyModel.h"

namespace model {

SortedProxyModel::SortedProxyModel(QObject* parent, int sortRole) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    setSortRole(sortRole);
    sort(0, Qt::AscendingOrder);
}

bool SortedProxyModel::setInitialIndex(int index)
{
    if (index == m_initialIndex)
        return false;
    m_initialIndex = index;
    Q_EMIT initialIndexChanged();
    return true;
}

void SortedProxyModel::setSortColumn(int sort_column)
{
    if (sort_column == sortColumn())
        return;
    sortColumnAboutToChange(sort_column);
    sort(sort_column, m_sortOrder);
    Q_EMIT sortColumnChanged(sort_column);
}

void SortedProxyModel::setSortOrder(Qt::SortOrder sort_order)
{
    if (sort_order == m_sortOrder)
        return;
    m_sortOrder = sort_order;
    sort(sortColumn(), sort_order);
    Q_EMIT sortOrderChanged(sort_order);
}

void SortedProxyModel::toggleSortOrder()
{
    setSortOrder(m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
}

QString SortedProxyModel::headerData(int column, Qt::Orientation orientation) const
{
    return sourceModel() == nullptr
               ? QString()
               : sourceModel()->headerData(column, orientation, Qt::DisplayRole).toString();
}

bool SortedProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return m_lessThan ? m_lessThan(left, right) : QSortFilterProxyModel::lessThan(left, right);
}

} // namespace model
