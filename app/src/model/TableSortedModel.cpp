#include "model/TableSortedModel.h"

#include "model/TableModel.h"

namespace model {

TableSortedModel::TableSortedModel(QObject* parent) : SortedProxyModel(parent, Qt::DisplayRole) {}

bool TableSortedModel::setReadonly(bool readonly)
{
    if (readonly == m_readonly)
        return false;
    m_readonly = readonly;
    Q_EMIT readonlyChanged(readonly);
    return true;
}

QString TableSortedModel::iconPath(const QString& index) const
{
    return TableModel::defaultIconPath(index);
}

int TableSortedModel::columnHorizontalAlignment(int) const
{
    return 0;
}

} // namespace model
