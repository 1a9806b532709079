#include "model/NormalListModel.h"

#include "translator/UVTranslator.h"

#include <QStringList>

namespace model {

namespace {

using translator::UVTranslator;

std::vector<QString> resultHeader(int listKind)
{
    const UVTranslator& tr = UVTranslator::current();
    switch (listKind) {
    case 1:
        return {tr.getLamdaStr(), tr.getDisplayAbsorbanceAStr()};
    case 2:
        return {tr.getLamdaStr(), tr.getTransmittanceHeader()};
    case 3:
        return {tr.getLamdaStr(), tr.getDisplayAbsorbanceAStr(), tr.getTransmittanceHeader()};
    default:
        return {};
    }
}

std::vector<QString> blankHeader(bool withHeader)
{
    if (!withHeader)
        return {};
    const UVTranslator& tr = UVTranslator::current();
    return {tr.getLamdaStr(), tr.getMeasurementStr()};
}

bool isRow(const TextRows& rows, int row)
{
    return row >= 0 && row < static_cast<int>(rows.size());
}

} // namespace

void NormalListModel::disableRowsWithoutValue()
{
    // Stopped, failed or not measured.
    const QString stopText = UVTranslator::current().getEMeasurementStatus_StopStr();
    const QString failedText = UVTranslator::current().getEResultType_FailStr();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const TextRow& row = m_rows[i];
        if (row.size() >= 2 && (row[1] == stopText || row[1] == failedText || row[1] == noValueText()))
            setRowState(static_cast<int>(i), RowPropertiesModel::Disabled);
    }
}

bool moveTableRow(TextRows& rows, int from, int to)
{
    const int count = static_cast<int>(rows.size());
    if (from < 0 || from >= count || to < 0 || to > count || from == to)
        return false;
    TextRow saved = std::move(rows[static_cast<size_t>(from)]);
    if (from < to) {
        for (int i = from; i < to - 1; ++i)
            rows[static_cast<size_t>(i)] = std::move(rows[static_cast<size_t>(i + 1)]);
        rows[static_cast<size_t>(to - 1)] = std::move(saved);
    } else {
        for (int i = from; i > to; --i)
            rows[static_cast<size_t>(i)] = std::move(rows[static_cast<size_t>(i - 1)]);
        rows[static_cast<size_t>(to)] = std::move(saved);
    }
    return true;
}

NormalListModel::NormalListModel(QObject* parent, int listKind, const TextRows& rows)
    : ListModel(parent, static_cast<int>(rows.size())), m_rows(rows)
{
    const std::vector<QString> header = resultHeader(listKind);
    m_columnCount = static_cast<unsigned>(header.size());
    setHeader(header, {});
}

NormalListModel::NormalListModel(QObject* parent, const std::vector<QString>& header, const TextRows& rows,
                                 bool colourByStatus)
    : NormalListModel(parent, header, rows, colourByStatus, false, false)
{
}

NormalListModel::NormalListModel(QObject* parent, const std::vector<QString>& header, const TextRows& rows,
                                 bool colourByStatus, bool firstColumnIsType, bool lastColumnIsStatus)
    : ListModel(parent, static_cast<int>(rows.size())), m_columnCount(static_cast<unsigned>(header.size())),
      m_rows(rows), m_firstColumnIsType(firstColumnIsType), m_lastColumnIsStatus(lastColumnIsStatus)
{
    setHeader(header, {});
    if (colourByStatus)
        this->colourByStatus();
}

NormalListModel::NormalListModel(QObject* parent, const TextRows& rows, bool withHeader)
    : ListModel(parent, static_cast<int>(rows.size())), m_columnCount(withHeader ? 2U : 0U), m_rows(rows)
{
    setHeader(blankHeader(withHeader), {});
}

bool NormalListModel::updateHeader(const std::vector<QString>& header)
{
    setHeader(header, {});
    if (!header.empty())
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, static_cast<int>(header.size()) - 1);
    return true;
}

// The rows and their properties change between the begin and the end of the
// announcement, so that a view never sees a count that the model does not
// have.
void NormalListModel::storeRows(const TextRows& rows)
{
    const int n = static_cast<int>(rows.size());
    const int o = rowCount();
    if (n < o)
        beginRemoveRows(QModelIndex(), n, o - 1);
    else if (n > o)
        beginInsertRows(QModelIndex(), o, n - 1);
    m_rows = rows;
    resetRowProperties(n);
    if (n < o)
        endRemoveRows();
    else if (n > o)
        endInsertRows();
    if (n > 0)
        Q_EMIT dataChanged(index(0, 0), index(n - 1, 0), {});
}

bool NormalListModel::updateData(const TextRows& rows)
{
    storeRows(rows);
    if (m_highlightFirstRow)
        setRowStyle(0, RowPropertiesModel::Highlighted1);
    return true;
}

void NormalListModel::appendRow(const TextRow& row)
{
    const int n = rowCount();
    beginInsertRows(QModelIndex(), n, n);
    m_rows.push_back(row);
    appendRowProperties();
    endInsertRows();
}

bool NormalListModel::updateDataForTervalinResult(const TextRows& rows)
{
    storeRows(rows);
    colourByStatus();
    return true;
}

void NormalListModel::colourByStatus()
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].empty())
            continue;
        const QString& last = m_rows[i].back();
        if (last == QLatin1String("Green"))
            setRowStyle(static_cast<int>(i), RowPropertiesModel::Highlighted1);
        else if (last == QLatin1String("Red"))
            setRowStyle(static_cast<int>(i), RowPropertiesModel::Highlighted2);
    }
}

bool NormalListModel::isRowInsertable(int)
{
    return false;
}

bool NormalListModel::isRowDeletable(int index)
{
    return index == 1 || index == 3;
}

bool NormalListModel::isRowDraggable(int index)
{
    return index >= 1 && index <= 3 && rowState(index) != RowPropertiesModel::Disabled;
}

bool NormalListModel::isRowRightIconShowStart(int) const
{
    return false;
}

int NormalListModel::isRowRightIconShowByStatus(int index) const
{
    if (!m_lastColumnIsStatus || !isRow(m_rows, index) || m_rows[static_cast<size_t>(index)].empty())
        return -1;
    const QString& status = m_rows[static_cast<size_t>(index)].back();
    if (status == QLatin1String("PASS"))
        return 1;
    if (status == QLatin1String("FAIL"))
        return 2;
    if (status == QLatin1String("DONE"))
        return 3;
    return -1;
}

int NormalListModel::isRowLeftIconShowByType(int index) const
{
    if (!m_firstColumnIsType || !isRow(m_rows, index) || m_rows[static_cast<size_t>(index)].empty())
        return -1;
    const QString& first = m_rows[static_cast<size_t>(index)].front();
    const UVTranslator& tr = UVTranslator::current();
    const QString names[] = {tr.getEAnalysisType_PhotometricStr(), tr.getEAnalysisType_ScanStr(),
                             tr.getEAnalysisType_QuantificationStr(), tr.getEAnalysisType_ColorStr(),
                             tr.getEAnalysisType_TervalinStr()};
    for (int i = 0; i < 5; ++i) {
        if (first == names[i])
            return i + 1;
    }
    return -1;
}

QStringList NormalListModel::rowTexts(int row) const
{
    const TextRow& cells = m_rows[static_cast<size_t>(row)];
    QStringList texts;
    for (unsigned j = 0; j < m_columnCount; ++j) {
        const bool hidden =
            (j == 0 && m_firstColumnIsType) || (j + 1 == m_columnCount && m_lastColumnIsStatus);
        texts << (hidden || j >= cells.size() ? QString() : cells[j]);
    }
    return texts;
}

QVariant NormalListModel::rowData(int row, int role) const
{
    if (!isRow(m_rows, row))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case ObjectRole:
        return rowTexts(row);
    case ColumnRole: {
        const TextRow& cells = m_rows[static_cast<size_t>(row)];
        const int column = sortColumn();
        return column >= 0 && column < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column)]
                                                                      : QString();
    }
    case FullTextRow:
        return QString();
    default:
        return {};
    }
}

bool NormalListModel::insertRowData(const QString& value, int to)
{
    if (to < 0 || to > static_cast<int>(m_rows.size()))
        return false;
    const QStringList parts = value.split(QLatin1Char(';'));
    m_rows.insert(m_rows.begin() + to, TextRow(parts.begin(), parts.end()));
    return true;
}

// Point labels stay consecutive: "P1", "P2", ... from the given row on.
void NormalListModel::relabelFrom(int row)
{
    for (size_t i = static_cast<size_t>(row); i < m_rows.size(); ++i) {
        const QString label = QStringLiteral("P%1").arg(i + 1);
        if (m_rows[i].empty())
            m_rows[i].push_back(label);
        else
            m_rows[i][0] = label;
    }
}

bool NormalListModel::removeRowData(int from)
{
    if (!isRow(m_rows, from))
        return false;
    m_rows.erase(m_rows.begin() + from);
    relabelFrom(from);
    return true;
}

bool NormalListModel::moveRowData(int from, int to)
{
    if (!moveTableRow(m_rows, from, to))
        return false;
    relabelFrom(0);
    return true;
}

bool NormalListModel::isRowMoveAllowed(int from, int to, bool)
{
    return !(from == 0 && to == 2);
}

} // namespace model
