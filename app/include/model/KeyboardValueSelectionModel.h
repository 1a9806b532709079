#pragma once
// A table of values from which a keyboard's value-selection list lets the
// user pick one (a keyboard's selection lists and proposal list).

#include "model/TableModel.h"

#include <QStringList>

#include <vector>

namespace model {

class TableSortedModel;

class KeyboardValueSelectionModel : public TableModel
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(std::vector<int> headerModel READ headerModel CONSTANT)
    Q_PROPERTY(model::TableSortedModel* sortedModel READ sortedModel CONSTANT)
public:
    explicit KeyboardValueSelectionModel(QObject* parent = nullptr);
    KeyboardValueSelectionModel(const std::vector<QString>& headers, QObject* parent = nullptr);

    // Filled by the creator directly.
    QString m_title;
    // When not empty: the chosen value is this text with %1 replaced by the
    // row's first column.
    QString m_valuePattern;
    std::vector<int> m_columnWidths;

    QString title() const { return m_title; }
    std::vector<int> headerModel() const { return m_columnWidths; }
    // Created on first request, a child of this model.
    TableSortedModel* sortedModel();

    void setHeaderTexts(const std::vector<QString>& headers);
    void setRows(std::vector<std::vector<QString>> rows);
    void clearRows();
    QStringList rowTexts(int row) const;
    // The value of row index of the sorted model; empty outside the rows.
    Q_INVOKABLE QString getSelectedValue(int index);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant cellData(int row, int column) const override;

private:
    int m_columnCount = 0;
    std::vector<std::vector<QString>> m_rows;
    TableSortedModel* m_sortedModel = nullptr; // child
};

} // namespace model
