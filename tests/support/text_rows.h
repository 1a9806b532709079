#pragma once
// A list model of text rows for tests: one text per column and a header;
// every row may be added, deleted on even positions and moved, and every
// change can be refused.

#include "model/ListModel.h"

#include <QStringList>

#include <vector>

namespace testsupport {

class TextRows : public model::ListModel
{
public:
    TextRows(const QStringList& header, QList<QStringList> rows)
        : ListModel(nullptr, static_cast<int>(rows.size())), rows(std::move(rows))
    {
        std::vector<QString> texts(header.begin(), header.end());
        setHeader(texts,
                  std::vector<int>(texts.size(), texts.empty() ? 100 : 100 / static_cast<int>(texts.size())));
    }
    QList<QStringList> rows;
    bool refuse = false;

    QStringList firstColumn() const
    {
        QStringList texts;
        for (const QStringList& row : rows)
            texts << row.value(0);
        return texts;
    }

    bool isRowInsertable(int) override { return true; }
    bool isRowDeletable(int index) override { return index % 2 == 0; }
    bool isRowDraggable(int) override { return true; }
    QVariant rowData(int row, int role) const override
    {
        if (row >= rows.size())
            return {};
        return role == ObjectRole ? QVariant(rows[row]) : QVariant(rows[row].first());
    }
    bool insertRowData(const QString& value, int to) override
    {
        if (!refuse)
            rows.insert(to, {value});
        return !refuse;
    }
    bool removeRowData(int from) override
    {
        if (!refuse)
            rows.removeAt(from);
        return !refuse;
    }
    bool moveRowData(int from, int to) override
    {
        if (!refuse)
            rows.move(from, to > from ? to - 1 : to);
        return !refuse;
    }
    bool isRowMoveAllowed(int, int, bool) override { return true; }
};

} // namespace testsupport
