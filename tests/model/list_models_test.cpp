// The list, table and sorted models behind the QML lists, checked with Qt's
// model tester, and the small models of the keyboards and tab bars.

#include "model/KeyboardValueSelectionModel.h"
#include "model/ListModel.h"
#include "model/ListSortedModel.h"
#include "model/TabButtonModel.h"
#include "model/TableSortedModel.h"
#include "support/testsupport.h"
#include "support/text_rows.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using model::RowPropertiesModel;

// A list of names, one column; every change can be refused.
class Names : public testsupport::TextRows
{
public:
    explicit Names(const QStringList& names) : TextRows({"Name"}, oneColumn(names)) {}

private:
    static QList<QStringList> oneColumn(const QStringList& names)
    {
        QList<QStringList> rows;
        for (const QString& name : names)
            rows.append({name});
        return rows;
    }
};

QStringList shown(const QAbstractItemModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.data(model.index(row, 0), Qt::DisplayRole).toString();
    return texts;
}

// Every signal the model sends about its rows.
struct RowSignals
{
    explicit RowSignals(QAbstractItemModel& model)
        : inserted(&model, &QAbstractItemModel::rowsInserted),
          removed(&model, &QAbstractItemModel::rowsRemoved), moved(&model, &QAbstractItemModel::rowsMoved),
          aboutToInsert(&model, &QAbstractItemModel::rowsAboutToBeInserted),
          aboutToRemove(&model, &QAbstractItemModel::rowsAboutToBeRemoved),
          aboutToMove(&model, &QAbstractItemModel::rowsAboutToBeMoved)
    {
    }
    int total() const
    {
        return inserted.count() + removed.count() + moved.count() + aboutToInsert.count() +
               aboutToRemove.count() + aboutToMove.count();
    }
    QSignalSpy inserted, removed, moved, aboutToInsert, aboutToRemove, aboutToMove;
};

} // namespace

TEST(ListModel, RowsChangeWithExactlyTheNotificationsOfTheChange)
{
    Names list({"a", "b", "c"});
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy removedDone(&list, &model::ListModel::removeRowDone);

    list.addRow(3, "d"); // the row count appends
    list.addRow(0, "z", RowPropertiesModel::Disabled, RowPropertiesModel::Highlighted1);
    EXPECT_EQ(shown(list), QStringList({"z", "a", "b", "c", "d"}));
    EXPECT_EQ(list.rowState(0), RowPropertiesModel::Disabled);
    list.moveRow(1, 3); // a lands at 2
    EXPECT_EQ(shown(list), QStringList({"z", "b", "a", "c", "d"}));
    list.moveRow(3, 0);
    EXPECT_EQ(shown(list), QStringList({"c", "z", "b", "a", "d"}));
    list.removeRow(1);
    EXPECT_EQ(shown(list), QStringList({"c", "b", "a", "d"}));
    EXPECT_EQ(removedDone.count(), 1);
    // The row objects moved with their rows.
    EXPECT_EQ(list.rowState(0), RowPropertiesModel::Regular);
    EXPECT_EQ(list.data(list.index(0), model::ListModel::RowStateRole),
              list.data(list.index(0), model::ListModel::RowTextPropRole));

    RowSignals signals_(list);
    list.addRow(-1, "x");
    list.addRow(5, "x");
    list.removeRow(4);
    list.moveRow(1, 2); // changes nothing: refused by the begin of the move
    list.moveRow(1, 1);
    list.moveRow(1, 9);
    list.refuse = true; // the subclass refuses: nothing is announced
    list.addRow(0, "x");
    list.removeRow(0);
    list.moveRow(0, 3);
    EXPECT_EQ(signals_.total(), 0);
    EXPECT_EQ(shown(list), QStringList({"c", "b", "a", "d"}));
    EXPECT_EQ(removedDone.count(), 2); // a refused removal of an existing row still ends
}

TEST(ListModel, RowsHeaderAndFlags)
{
    Names list({"a", "b", "c"});
    EXPECT_FALSE(list.data(list.index(0), Qt::DecorationRole).isValid());
    EXPECT_FALSE(list.data(list.index(7), model::ListModel::ObjectRole).isValid());
    EXPECT_EQ(list.rowState(9), RowPropertiesModel::Regular);
    list.setRowState(9, RowPropertiesModel::Pressed);
    list.setRowStyle(-1, RowPropertiesModel::Highlighted2);
    EXPECT_TRUE(list.isAnyRowDeletable());
    EXPECT_FALSE(list.property("sortable").toBool());
    EXPECT_EQ(list.roleNames().size(), 5);

    QSignalSpy widths(&list, &model::ListModel::columnWidthsChanged);
    list.setHeader({"Name"}, {100});
    EXPECT_EQ(widths.count(), 0);
    list.setHeader({"Name", "Date", "Size"}, {50});
    EXPECT_EQ(widths.count(), 1);
    EXPECT_EQ(list.columnWidths(), (std::vector<int>{33, 33, 33}));
    EXPECT_EQ(list.headerData(2, Qt::Vertical).toString(), "Size");
    EXPECT_FALSE(list.headerData(3, Qt::Horizontal).isValid());

    QSignalSpy readonly(&list, &model::ListModel::readonlyChanged);
    EXPECT_FALSE(list.setReadonly(false));
    EXPECT_TRUE(list.setReadonly(true));
    EXPECT_EQ(readonly.count(), 1);
}

TEST(ListSortedModel, SortsByTheColumnItHandsToItsSource)
{
    // Two columns: name and a number.
    class Table : public Names
    {
    public:
        using Names::Names;
        QVariant rowData(int row, int role) const override
        {
            const QString number = QString::number(10 - row);
            if (role == ColumnRole)
                return sortColumn() == 0 ? rows[row].first() : number;
            return Names::rowData(row, role);
        }
    };
    Table list({"b", "c", "a"});
    list.setHeader({"Name", "Number"}, {50, 50});
    model::ListSortedModel sorted;
    sorted.setSourceModel(&list);
    QAbstractItemModelTester tester(&sorted, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(sorted.property("sortable").toBool());
    EXPECT_EQ(sorted.sortColumn(), 0);
    EXPECT_EQ(shown(sorted), QStringList({"a", "b", "c"}));
    EXPECT_FALSE(sorted.isRowInsertable(0));
    EXPECT_FALSE(sorted.isRowDraggable(0));

    QSignalSpy column(&sorted, &model::SortedProxyModel::sortColumnChanged);
    sorted.setSortColumn(0);
    EXPECT_EQ(column.count(), 0);
    sorted.setSortColumn(1); // 10, 9, 8: texts, so "10" sorts first
    EXPECT_EQ(list.sortColumn(), 1);
    EXPECT_EQ(shown(sorted), QStringList({"b", "a", "c"}));
    sorted.toggleSortOrder();
    EXPECT_EQ(shown(sorted), QStringList({"c", "a", "b"}));

    sorted.addRow(3, "x"); // no proxy row 3: nothing
    EXPECT_EQ(list.rows.size(), 3);
    sorted.addRow(0, "x"); // before source row 1 (c), then sorted
    EXPECT_EQ(list.firstColumn(), QStringList({"b", "x", "c", "a"}));
    EXPECT_TRUE(sorted.isRowDeletable(3)); // proxy row 3 is source row 0
    sorted.removeRow(3);
    EXPECT_EQ(list.firstColumn(), QStringList({"x", "c", "a"}));
}

TEST(TableModel, CellsRolesHeaderAndRowProperties)
{
    model::KeyboardValueSelectionModel table({"Value", "Text"});
    table.setRows({{"2", "two"}, {"1", "one"}, {"3", "three"}});
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(table.data(table.index(1, 1), model::TableModel::ObjectRole).toString(), "one");
    EXPECT_EQ(table.data(table.index(0, 1), model::TableModel::ColTypeRole).toString(), "0");
    EXPECT_FALSE(table.headerData(0, Qt::Vertical).isValid());
    EXPECT_FALSE(table.headerData(0, Qt::Horizontal, Qt::EditRole).isValid());
    EXPECT_EQ(table.headerData(1, Qt::Horizontal).toString(), "Text");
    EXPECT_FALSE(table.setHeader({"only one"}));
    EXPECT_EQ(table.headerData(0, Qt::Horizontal).toString(), "Value");
    EXPECT_EQ(table.iconPath("anything"), "qrc:///icons/popup_critical_error");

    table.insertRowProperties(9, RowPropertiesModel::Disabled, RowPropertiesModel::Normal);
    table.removeRowProperties(3);
    EXPECT_EQ(table.rowCount(), 3);

    // The selection list's value: the first column of the row as sorted.
    EXPECT_EQ(table.getSelectedValue(0), "2"); // no sorted model yet: source order
    table.sortedModel();
    EXPECT_EQ(table.getSelectedValue(0), "1");
    table.m_valuePattern = "<%1>";
    EXPECT_EQ(table.getSelectedValue(2), "<3>");
    EXPECT_EQ(table.getSelectedValue(3), "");
    EXPECT_EQ(table.rowTexts(2), QStringList({"3", "three"}));
}

TEST(TabButtonModel, NeighboursVisibleCountAndCurrentTab)
{
    model::TabButtonModel tabs;
    QAbstractItemModelTester tester(&tabs, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(tabs.addTab("abc", "AlphaLetters", ""), 1);
    tabs.addTab("?!@", "AlphaSpecialChars", "");
    tabs.addTab("1+)", "Numeric", "");
    EXPECT_EQ(tabs.visibleButtons(), 3);
    EXPECT_TRUE(tabs.entry(1)->prevIsCurrent());
    EXPECT_FALSE(tabs.entry(0)->nextIsCurrent());

    tabs.setTabVisible(1, false);
    EXPECT_EQ(tabs.visibleButtons(), 2);
    EXPECT_TRUE(tabs.entry(2)->prevIsCurrent());
    EXPECT_FALSE(tabs.entry(1)->prevIsCurrent());

    QSignalSpy current(&tabs, &model::TabButtonModel::currentIndexChanged);
    for (int index : {3, -1, 0})
        tabs.setCurrentIndex(index);
    EXPECT_EQ(current.count(), 0);
    tabs.setCurrentIndex(2);
    EXPECT_TRUE(tabs.entry(0)->nextIsCurrent());

    tabs.removeTab(2); // the index stays and names no tab now
    EXPECT_EQ(tabs.currentIndex(), 2);
    EXPECT_EQ(tabs.data(tabs.index(0), model::TabButtonModel::kKey).toString(), "AlphaLetters");
    EXPECT_FALSE(tabs.data(tabs.index(0), Qt::UserRole + 9).isValid());
}
