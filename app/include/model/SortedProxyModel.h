#pragma once
// What model::ListSortedModel and model::TableSortedModel share: a sorting
// proxy with dynamic sorting, a sort column and order that the header sets,
// an optional comparison function and the row a view shows first.

#include <QSortFilterProxyModel>

#include <functional>

namespace model {

class SortedProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int sortColumn READ sortColumn WRITE setSortColumn NOTIFY sortColumnChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(bool sortable READ isSortable NOTIFY isSortableChanged)
    Q_PROPERTY(int initialIndex READ initialIndex WRITE setInitialIndex NOTIFY initialIndexChanged)
public:
    using LessThan = std::function<bool(const QModelIndex& left, const QModelIndex& right)>;

    // Sorts by column 0 ascending, in the role given.
    SortedProxyModel(QObject* parent, int sortRole);

    void setLessThan(LessThan lessThan) { m_lessThan = std::move(lessThan); }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    int initialIndex() const { return m_initialIndex; }
    bool setInitialIndex(int index);

    Q_INVOKABLE void toggleSortOrder();
    // The source's header text of the column, in the display role.
    Q_INVOKABLE QString headerData(int column, Qt::Orientation orientation) const;

public Q_SLOTS:
    void setSortColumn(int sort_column);
    void setSortOrder(Qt::SortOrder sort_order);
    bool isSortable() const { return true; }

Q_SIGNALS:
    void sortColumnChanged(int sort_column);
    void sortOrderChanged(Qt::SortOrder sort_order);
    void isSortableChanged(bool sortable);
    void initialIndexChanged();

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    // Before the proxy sorts by a new column.
    virtual void sortColumnAboutToChange(int) {}

private:
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    LessThan m_lessThan;
    int m_initialIndex = 0;
};

} // namespace model
