#include "model/TableModel.h"

#include <QDebug>
#include <QMetaEnum>

namespace model {

TableModel::TableModel(QObject* parent, int rowCount) : QAbstractTableModel(parent)
{
    qRegisterMetaType<RowPropertiesModel*>();
    resizeRowProperties(rowCount);
}

TableModel::~TableModel() = default;

QVariant TableModel::imageSource(int, int) const
{
    return QString();
}

// Cells have no children.
int TableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant TableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int row = index.row(), column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case ObjectRole:
        return cellData(row, column);
    case RowStateRole:
    case RowTextPropRole:
        return row < static_cast<int>(m_rows.size())
                   ? QVariant::fromValue(m_rows[static_cast<size_t>(row)].get())
                   : QVariant();
    case ColTypeRole:
        return column < static_cast<int>(m_columnTypes.size()) &&
                       m_columnTypes[static_cast<size_t>(column)] == eTableModelColumnTypeIcon
                   ? QStringLiteral("TypeIcon")
                   : QStringLiteral("0");
    case ImageSourceRole:
        return imageSource(row, column);
    default:
        return {};
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount() ||
        section >= static_cast<int>(m_header.size()))
        return {};
    return m_header[static_cast<size_t>(section)];
}

QHash<int, QByteArray> TableModel::roleNames() const
{
    static const QHash<int, QByteArray> names{{ObjectRole, "object"},
                                              {RowStateRole, "rowState"},
                                              {RowTextPropRole, "rowTextProp"},
                                              {ColTypeRole, "colType"},
                                              {ImageSourceRole, "imageSource"}};
    return names;
}

bool TableModel::setReadonly(bool readonly)
{
    if (readonly == m_readonly)
        return false;
    m_readonly = readonly;
    Q_EMIT readonlyChanged(readonly);
    return true;
}

bool TableModel::setInitialIndex(int index)
{
    if (index == m_initialIndex)
        return false;
    m_initialIndex = index;
    Q_EMIT initialIndexChanged();
    return true;
}

int TableModel::columnHorizontalAlignment(int) const
{
    return 0;
}

bool TableModel::setHeader(const std::vector<QString>& headers)
{
    const int count = static_cast<int>(headers.size());
    if (columnCount() != count)
        return false;
    const int old = static_cast<int>(m_header.size());
    if (!m_header.empty() && old != count) {
        removeColumns(0, old);
        insertColumns(0, count);
    }
    m_header = headers;
    return true;
}

void TableModel::resizeRowProperties(int count)
{
    m_rows.reserve(m_rows.size() + static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        appendRowProperties(RowPropertiesModel::Regular, RowPropertiesModel::Normal);
}

void TableModel::appendRowProperties(RowPropertiesModel::State state, RowPropertiesModel::Style style)
{
    m_rows.push_back(std::make_unique<RowPropertiesModel>(this, state, style));
}

void TableModel::insertRowProperties(int index, RowPropertiesModel::State state,
                                     RowPropertiesModel::Style style)
{
    if (index < 0 || index > rowCount())
        return;
    m_rows.insert(m_rows.begin() + index, std::make_unique<RowPropertiesModel>(this, state, style));
}

void TableModel::removeRowProperties(int index)
{
    if (index >= 0 && index < rowCount())
        m_rows.erase(m_rows.begin() + index);
}

void TableModel::clearRowProperties()
{
    m_rows.clear();
}

void TableModel::dumpData() const
{
    const QMetaEnum states = QMetaEnum::fromType<RowPropertiesModel::State>();
    const QMetaEnum styles = QMetaEnum::fromType<RowPropertiesModel::Style>();
    qDebug() << "TableModel::dumpData:";
    for (int row = 0; row < rowCount(); ++row) {
        QString values;
        for (int column = 0; column < columnCount(); ++column)
            values += cellData(row, column).toString() + "; ";
        qDebug() << "row[" << row << "]: value: " << values
                 << ", state: " << states.valueToKey(m_rows[static_cast<size_t>(row)]->state())
                 << ", text state: " << styles.valueToKey(m_rows[static_cast<size_t>(row)]->style());
    }
}

} // namespace model
