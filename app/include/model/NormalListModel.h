#pragma once
// The table model behind most lists of the screens: result and blank-value
// tables, data-point and wavelength lists, the results history. A row is a
// list of cell texts; the view reads exactly columnCount() texts per row, the
// row state and style, and the type and status icon codes. GUI thread only.

#include "model/ListModel.h"

#include <QString>

#include <vector>

namespace model {

using TextRow = std::vector<QString>;
using TextRows = std::vector<TextRow>;

// Moves row `from` before destination `to` (counted before the move, as item
// models count). Refuses a row that is not there, a destination outside
// 0..size and from == to.
bool moveTableRow(TextRows& rows, int from, int to);

class NormalListModel : public ListModel
{
    Q_OBJECT
public:
    // Result list: kind 1 wavelength and absorbance, 2 wavelength and
    // transmittance, 3 all three; another kind has no header and no texts.
    NormalListModel(QObject* parent, int listKind, const TextRows& rows);
    // Plain list with the given header; colourByStatus colours rows ending in
    // "Green" or "Red".
    NormalListModel(QObject* parent, const std::vector<QString>& header, const TextRows& rows,
                    bool colourByStatus);
    // Icon list: the first cell is an analysis-type name shown as an icon, the
    // last a status word shown as a coloured mark.
    NormalListModel(QObject* parent, const std::vector<QString>& header, const TextRows& rows,
                    bool colourByStatus, bool firstColumnIsType, bool lastColumnIsStatus);
    // Blank-value list: wavelength and measurement, or no header.
    NormalListModel(QObject* parent, const TextRows& rows, bool withHeader);

    Q_INVOKABLE bool updateHeader(const std::vector<QString>& header);
    // Replaces every row; the row states and styles start anew.
    Q_INVOKABLE bool updateData(const model::TextRows& rows);
    // One row more at the end, announced alone (the other rows untouched).
    void appendRow(const TextRow& row);
    // As updateData, then rows ending in "Green"/"Red" are highlighted.
    Q_INVOKABLE bool updateDataForTervalinResult(const model::TextRows& rows);

    Q_INVOKABLE bool isRowInsertable(int index) override;
    Q_INVOKABLE bool isRowDeletable(int index) override;
    Q_INVOKABLE bool isRowDraggable(int index) override;
    Q_INVOKABLE bool isRowRightIconShowStart(int index) const;
    // 1 "PASS", 2 "FAIL", 3 "DONE", -1 none.
    Q_INVOKABLE int isRowRightIconShowByStatus(int index) const;
    // 1 photometric, 2 scan, 3 quantification, 4 colour, 5 test kit, -1 none.
    Q_INVOKABLE int isRowLeftIconShowByType(int index) const;

    // The text of a missing value.
    static QString noValueText() { return QStringLiteral("---"); }
    // Rows whose value (cell 1) is missing, or the translated stop or failed
    // text, are shown disabled.
    void disableRowsWithoutValue();

    // The first row keeps the Highlighted1 style across updateData.
    void setHighlightFirstRow(bool highlight) { m_highlightFirstRow = highlight; }

    const TextRows& rows() const { return m_rows; }
    unsigned textCount() const { return m_columnCount; }

    QVariant rowData(int row, int role) const override;
    bool insertRowData(const QString& value, int to) override;
    bool removeRowData(int from) override;
    bool moveRowData(int from, int to) override;
    bool isRowMoveAllowed(int from, int to, bool refresh_content) override;

private:
    void storeRows(const TextRows& rows);
    void colourByStatus();
    void relabelFrom(int row);
    QStringList rowTexts(int row) const;

    unsigned m_columnCount = 0;
    TextRows m_rows;
    bool m_firstColumnIsType = false;
    bool m_lastColumnIsStatus = false;
    bool m_highlightFirstRow = false;
};

} // namespace model
