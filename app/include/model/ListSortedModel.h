#pragma once
// Sorting proxy over a model::ListModel: the view of a list whose rows the
// user sorts by tapping a column header. It sorts by the source's ColumnRole,
// which answers the text of the column the proxy hands down.

#include "model/RowPropertiesModel.h"
#include "model/SortedProxyModel.h"

namespace model {

class ListModel;

class ListSortedModel : public SortedProxyModel
{
    Q_OBJECT
public:
    explicit ListSortedModel(QObject* parent = nullptr);

    // Proxy rows map to source rows; a row that does not exist maps to -1,
    // which the source ignores.
    Q_INVOKABLE void addRow(int index, const QString& value,
                            model::RowPropertiesModel::State row_state = RowPropertiesModel::Regular,
                            model::RowPropertiesModel::Style text_state = RowPropertiesModel::Normal);
    Q_INVOKABLE void removeRow(int index);
    // The two numbers go to the source unmapped.
    Q_INVOKABLE void moveRow(int from, int to);
    Q_INVOKABLE bool isRowInsertable(int) const { return false; }
    Q_INVOKABLE bool isRowDraggable(int) const { return false; }
    Q_INVOKABLE bool isRowDeletable(int index) const;
    Q_INVOKABLE bool isAnyRowDeletable() const;

protected:
    void sortColumnAboutToChange(int column) override;

private:
    ListModel* sourceList() const;
    int sourceRowOf(int proxyRow) const;
};

} // namespace model
