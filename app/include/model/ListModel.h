#pragma once
// Base of the lists that screens show in QML (method lists, favourites,
// history, results). The subclass owns the row contents and answers the
// virtual operations; the base keeps one model::RowPropertiesModel per row,
// the header texts and column widths, and adds, removes and moves rows with
// exactly the notifications that keep a view in step. GUI thread only.

#include "model/RowPropertiesModel.h"

#include <QAbstractListModel>
#include <QString>

#include <vector>

namespace model {

// What a sorted proxy tells its source list: the column it sorts by.
class AbstractListModel
{
public:
    virtual ~AbstractListModel() = default;
    virtual void setSortColumn(int column) = 0;
};

class ListModel : public QAbstractListModel, public AbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool sortable READ sortable NOTIFY isSortableChanged)
    Q_PROPERTY(bool readonly READ readonly WRITE setReadonly NOTIFY readonlyChanged)
    Q_PROPERTY(int initialIndex READ initialIndex WRITE setInitialIndex NOTIFY initialIndexChanged)
    Q_PROPERTY(std::vector<int> columnWidths READ columnWidths NOTIFY columnWidthsChanged)
public:
    enum Roles
    {
        ObjectRole = Qt::UserRole,
        RowStateRole,
        RowTextPropRole,
        ColumnRole,
        FullTextRow,
    };

    ListModel(QObject* parent, int rowCount);
    ~ListModel() override;

    Q_INVOKABLE virtual bool isRowInsertable(int index) = 0;
    Q_INVOKABLE virtual bool isRowDeletable(int index) = 0;
    Q_INVOKABLE virtual bool isRowDraggable(int index) = 0;
    void setSortColumn(int column) override { m_sortColumn = column; }
    // Display, ObjectRole (the row's column texts as a list), ColumnRole (the
    // text of the sort column) and FullTextRow.
    virtual QVariant rowData(int row, int role) const = 0;
    // Store, drop or move a row's content; false refuses.
    virtual bool insertRowData(const QString& value, int to) = 0;
    virtual bool removeRowData(int from) = 0;
    virtual bool moveRowData(int from, int to) = 0;
    virtual bool isRowMoveAllowed(int from, int to, bool refresh_content) = 0;
    // Replaces every row property object by count fresh ones (Regular,
    // Normal); announces nothing.
    virtual void resetRowProperties(int count);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool sortable() const { return false; }
    bool readonly() const { return m_readonly; }
    bool setReadonly(bool readonly);
    int initialIndex() const { return m_initialIndex; }
    bool setInitialIndex(int index);
    std::vector<int> columnWidths() const { return m_columnWidths; }
    int sortColumn() const { return m_sortColumn; }

    Q_INVOKABLE void addRow(int to, const QString& value,
                            model::RowPropertiesModel::State row_state = RowPropertiesModel::Regular,
                            model::RowPropertiesModel::Style text_state = RowPropertiesModel::Normal,
                            bool refresh_content = true);
    Q_INVOKABLE void removeRow(int from, bool refresh_content = true);
    Q_INVOKABLE void moveRow(int from, int to, bool refresh_content = true);
    Q_INVOKABLE bool isAnyRowDeletable();

    // Equal widths when their number differs from the number of texts.
    void setHeader(const std::vector<QString>& headers, const std::vector<int>& widths);
    std::vector<QString> header() const { return m_header; }
    void setRowState(int row, RowPropertiesModel::State state);
    void setRowStyle(int row, RowPropertiesModel::Style style);
    // One regular row's properties more, at the end.
    void appendRowProperties();
    RowPropertiesModel::State rowState(int row) const;

Q_SIGNALS:
    void isSortableChanged(bool sortable);
    void isInsertableChanged(bool insertable);
    void columnWidthsChanged();
    void readonlyChanged(bool readonly);
    void initialIndexChanged();
    void removeRowDone();

private:
    struct Pending
    {
        enum Kind
        {
            None,
            Inserted,
            Removed,
            Moved,
        } kind = None;
        int from = 0;
        int to = 0;
    };

    void resetOwnRowProperties(int count);
    int sourceRow(int row) const;

    Pending m_pending;

    std::vector<RowPropertiesModel*> m_rows; // children
    std::vector<QString> m_header;
    std::vector<int> m_columnWidths;
    int m_sortColumn = 0;
    bool m_readonly = false;
    int m_initialIndex = 0;
};

} // namespace model
