#pragma once
// Sorting proxy for a model::TableModel, by the display texts of a column;
// its read-only flag is its own, independent of the source's.

#include "model/SortedProxyModel.h"

namespace model {

class TableSortedModel : public SortedProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool readonly READ readonly WRITE setReadonly NOTIFY readonlyChanged)
public:
    explicit TableSortedModel(QObject* parent = nullptr);

    bool readonly() const { return m_readonly; }
    bool setReadonly(bool readonly);

    Q_INVOKABLE QString iconPath(const QString& index) const;
    Q_INVOKABLE int columnHorizontalAlignment(int index) const;

Q_SIGNALS:
    void readonlyChanged(bool readonly);

private:
    bool m_readonly = false;
};

} // namespace model
