#include "model/ListSortedModel.h"

#include "model/ListModel.h"

namespace model {

ListSortedModel::ListSortedModel(QObject* parent) : SortedProxyModel(parent, ListModel::ColumnRole) {}

void ListSortedModel::sortColumnAboutToChange(int column)
{
    setSortRole(ListModel::ColumnRole);
    if (ListModel* list = sourceList())
        list->setSortColumn(column);
}

ListModel* ListSortedModel::sourceList() const
{
    return qobject_cast<ListModel*>(sourceModel());
}

int ListSortedModel::sourceRowOf(int proxyRow) const
{
    return mapToSource(index(proxyRow, 0)).row();
}

void ListSortedModel::addRow(int index, const QString& value, RowPropertiesModel::State row_state,
                             RowPropertiesModel::Style text_state)
{
    if (ListModel* list = sourceList())
        list->addRow(sourceRowOf(index), value, row_state, text_state, true);
}

void ListSortedModel::removeRow(int index)
{
    if (ListModel* list = sourceList())
        list->removeRow(sourceRowOf(index), true);
}

void ListSortedModel::moveRow(int from, int to)
{
    if (ListModel* list = sourceList())
        list->moveRow(from, to, true);
}

bool ListSortedModel::isRowDeletable(int index) const
{
    ListModel* list = sourceList();
    const int row = sourceRowOf(index);
    return list != nullptr && row >= 0 && list->isRowDeletable(row);
}

bool ListSortedModel::isAnyRowDeletable() const
{
    ListModel* list = sourceList();
    return list != nullptr && list->isAnyRowDeletable();
}

} // namespace model
