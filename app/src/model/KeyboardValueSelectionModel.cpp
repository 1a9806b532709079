#include "model/KeyboardValueSelectionModel.h"

#include "model/TableSortedModel.h"

namespace model {

KeyboardValueSelectionModel::KeyboardValueSelectionModel(QObject* parent) : TableModel(parent, 0) {}

KeyboardValueSelectionModel::KeyboardValueSelectionModel(const std::vector<QString>& headers, QObject* parent)
    : TableModel(parent, 0), m_columnCount(static_cast<int>(headers.size()))
{
    setHeader(headers);
}

TableSortedModel* KeyboardValueSelectionModel::sortedModel()
{
    if (m_sortedModel == nullptr) {
        m_sortedModel = new TableSortedModel(this);
        m_sortedModel->setSourceModel(this);
    }
    return m_sortedModel;
}

void KeyboardValueSelectionModel::setHeaderTexts(const std::vector<QString>& headers)
{
    beginResetModel();
    m_columnCount = static_cast<int>(headers.size());
    setHeader(headers);
    endResetModel();
}

void KeyboardValueSelectionModel::setRows(std::vector<std::vector<QString>> rows)
{
    beginResetModel();
    clearRowProperties();
    resizeRowProperties(static_cast<int>(rows.size()));
    m_rows = std::move(rows);
    endResetModel();
}

void KeyboardValueSelectionModel::clearRows()
{
    beginResetModel();
    clearRowProperties();
    m_rows.clear();
    endResetModel();
}

QStringList KeyboardValueSelectionModel::rowTexts(int row) const
{
    QStringList texts;
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return texts;
    const auto& cells = m_rows[static_cast<size_t>(row)];
    for (int column = 0; column < m_columnCount && column < static_cast<int>(cells.size()); ++column)
        texts << cells[static_cast<size_t>(column)];
    return texts;
}

QString KeyboardValueSelectionModel::getSelectedValue(int index)
{
    if (index < 0 || index >= static_cast<int>(m_rows.size()))
        return {};
    const int row =
        m_sortedModel != nullptr ? m_sortedModel->mapToSource(m_sortedModel->index(index, 0)).row() : index;
    const QString text = cellData(row, 0).toString();
    return m_valuePattern.isEmpty() ? text : m_valuePattern.arg(text);
}

int KeyboardValueSelectionModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant KeyboardValueSelectionModel::cellData(int row, int column) const
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || column < 0 || column >= m_columnCount)
        return {};
    const auto& cells = m_rows[static_cast<size_t>(row)];
    return column < static_cast<int>(cells.size()) ? QVariant(cells[static_cast<size_t>(column)])
                                                   : QVariant();
}

} // namespace model
