#include "model/ListModel.h"

#include <algorithm>

namespace model {

namespace {

const QHash<int, QByteArray>& listRoleNames()
{
    static const QHash<int, QByteArray> names{{ListModel::ObjectRole, "object"},
                                              {ListModel::RowStateRole, "rowState"},
                                              {ListModel::RowTextPropRole, "rowTextProp"},
                                              {ListModel::ColumnRole, "column"},
                                              {ListModel::FullTextRow, "fullTextRow"}};
    return names;
}

} // namespace

ListModel::ListModel(QObject* parent, int rowCount) : QAbstractListModel(parent)
{
    qRegisterMetaType<RowPropertiesModel*>();
    if (rowCount != 0)
        resetOwnRowProperties(rowCount);
}

ListModel::~ListModel()
{
    for (RowPropertiesModel* row : m_rows)
        delete row;
}

void ListModel::resetRowProperties(int count)
{
    resetOwnRowProperties(count);
}

void ListModel::resetOwnRowProperties(int count)
{
    for (RowPropertiesModel* row : m_rows)
        delete row;
    m_rows.clear();
    m_rows.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        m_rows.push_back(
            new RowPropertiesModel(this, RowPropertiesModel::Regular, RowPropertiesModel::Normal));
}

void ListModel::appendRowProperties()
{
    m_rows.push_back(new RowPropertiesModel(this, RowPropertiesModel::Regular, RowPropertiesModel::Normal));
}

// Rows have no children: a view or model tester that asks under a row gets 0.
int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

// A list without header texts still has its one column: its rows must be
// indexable.
int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(1, static_cast<int>(m_header.size()));
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= rowCount())
        return {};
    switch (role) {
    case RowStateRole:
    case RowTextPropRole:
        return row < static_cast<int>(m_rows.size()) ? QVariant::fromValue(m_rows[static_cast<size_t>(row)])
                                                     : QVariant();
    case Qt::DisplayRole:
    case ObjectRole:
    case ColumnRole:
    case FullTextRow: {
        const int source = sourceRow(row);
        return source < 0 ? QVariant() : rowData(source, role);
    }
    default:
        return {};
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation, int) const
{
    if (section < 0 || section >= static_cast<int>(m_header.size()))
        return {};
    return m_header[static_cast<size_t>(section)];
}

QHash<int, QByteArray> ListModel::roleNames() const
{
    return listRoleNames();
}

bool ListModel::setReadonly(bool readonly)
{
    if (readonly == m_readonly)
        return false;
    m_readonly = readonly;
    Q_EMIT readonlyChanged(readonly);
    return true;
}

bool ListModel::setInitialIndex(int index)
{
    if (index == m_initialIndex)
        return false;
    m_initialIndex = index;
    Q_EMIT initialIndexChanged();
    return true;
}

// The subclass is asked first, so that a refusal announces nothing. Until the
// announcement ends, data() reads the subclass's rows through the change
// (sourceRow), so that the view sees the old layout between begin and end.
int ListModel::sourceRow(int row) const
{
    switch (m_pending.kind) {
    case Pending::Inserted:
        return row >= m_pending.from ? row + 1 : row;
    case Pending::Removed:
        return row == m_pending.from ? -1 : (row > m_pending.from ? row - 1 : row);
    case Pending::Moved: {
        const int from = m_pending.from, to = m_pending.to;
        if (to > from)
            return row == from ? to - 1 : (row > from && row < to ? row - 1 : row);
        return row == from ? to : (row >= to && row < from ? row + 1 : row);
    }
    case Pending::None:
        break;
    }
    return row;
}

void ListModel::addRow(int to, const QString& value, RowPropertiesModel::State row_state,
                       RowPropertiesModel::Style text_state, bool refresh_content)
{
    if (to < 0 || to > rowCount() || !insertRowData(value, to))
        return;
    m_pending = {Pending::Inserted, to, to};
    beginInsertRows(QModelIndex(), to, to);
    m_pending = {};
    m_rows.insert(m_rows.begin() + to, new RowPropertiesModel(this, row_state, text_state));
    endInsertRows();
    if (refresh_content && rowCount() > 0)
        Q_EMIT dataChanged(index(to, 0), index(rowCount() - 1, 0), {});
}

void ListModel::removeRow(int from, bool refresh_content)
{
    if (from < 0 || from >= rowCount())
        return;
    if (removeRowData(from)) {
        m_pending = {Pending::Removed, from, from};
        beginRemoveRows(QModelIndex(), from, from);
        m_pending = {};
        // The object stays a child of the list until the list goes: QML may
        // still hold it.
        m_rows.erase(m_rows.begin() + from);
        endRemoveRows();
        if (refresh_content && rowCount() > 0 && from < rowCount())
            Q_EMIT dataChanged(index(from, 0), index(rowCount() - 1, 0), {});
    }
    Q_EMIT removeRowDone();
}

void ListModel::moveRow(int from, int to, bool refresh_content)
{
    if (!isRowMoveAllowed(from, to, refresh_content))
        return;
    const int count = rowCount();
    // A move that changes nothing, or leaves the list, is no move.
    if (from < 0 || from >= count || to < 0 || to > count || to == from || to == from + 1)
        return;
    if (!moveRowData(from, to))
        return;
    m_pending = {Pending::Moved, from, to};
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to);
    m_pending = {};
    RowPropertiesModel* moved = m_rows[static_cast<size_t>(from)];
    m_rows.erase(m_rows.begin() + from);
    m_rows.insert(m_rows.begin() + (to > from ? to - 1 : to), moved);
    endMoveRows();
    if (refresh_content)
        Q_EMIT dataChanged(index(std::min(from, to), 0),
                           index(std::min(std::max(from, to), rowCount() - 1), 0), {});
}

bool ListModel::isAnyRowDeletable()
{
    bool any = false;
    for (int row = 0; row < rowCount(); ++row)
        any = isRowDeletable(row) || any;
    return any;
}

void ListModel::setHeader(const std::vector<QString>& headers, const std::vector<int>& widths)
{
    if (widths.size() != headers.size()) {
        // One equal share per column.
        const int n = static_cast<int>(headers.size());
        m_columnWidths.assign(headers.size(), n > 0 ? 100 / n : 0);
        Q_EMIT columnWidthsChanged();
    } else if (widths != m_columnWidths) {
        m_columnWidths = widths;
        Q_EMIT columnWidthsChanged();
    }
    m_header = headers;
}

void ListModel::setRowState(int row, RowPropertiesModel::State state)
{
    if (row >= 0 && row < static_cast<int>(m_rows.size()))
        m_rows[static_cast<size_t>(row)]->setState(state);
}

void ListModel::setRowStyle(int row, RowPropertiesModel::Style style)
{
    if (row >= 0 && row < static_cast<int>(m_rows.size()))
        m_rows[static_cast<size_t>(row)]->setStyle(style);
}

RowPropertiesModel::State ListModel::rowState(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return RowPropertiesModel::Regular;
    return m_rows[static_cast<size_t>(row)]->state();
}

} // namespace model
