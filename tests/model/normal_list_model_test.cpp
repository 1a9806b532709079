// The table model of the screens' lists: row texts per kind, icon codes,
// data updates with their notifications, and the point-list edits.

#include "model/NormalListModel.h"
#include "translator/UVTranslator.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using model::NormalListModel;
using model::RowPropertiesModel;
using model::TextRows;
using translator::UVTranslator;

QStringList texts(const NormalListModel& list, int row)
{
    return list.data(list.index(row, 0), model::ListModel::ObjectRole).toStringList();
}

QStringList firstCells(const NormalListModel& list)
{
    QStringList cells;
    for (const model::TextRow& row : list.rows())
        cells << (row.empty() ? QString() : row.front());
    return cells;
}

TextRows points(int count)
{
    TextRows rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({QStringLiteral("P%1").arg(i), QString::number(i * 100)});
    return rows;
}

} // namespace

TEST(NormalListModel, EachKindHandsTheViewItsNumberOfTexts)
{
    const UVTranslator& tr = UVTranslator::current();
    const TextRows four{{"400", "0.1", "79.4", "extra"}};

    NormalListModel kind3(nullptr, 3, four);
    EXPECT_EQ(kind3.header(), std::vector<QString>({tr.getLamdaStr(), tr.getDisplayAbsorbanceAStr(),
                                                    tr.getTransmittanceHeader()}));
    EXPECT_EQ(texts(kind3, 0), QStringList({"400", "0.1", "79.4"}));

    NormalListModel kind2(nullptr, 2, {{"400"}});
    EXPECT_EQ(kind2.header(), std::vector<QString>({tr.getLamdaStr(), tr.getTransmittanceHeader()}));
    EXPECT_EQ(texts(kind2, 0), QStringList({"400", ""})); // a missing cell is empty

    NormalListModel other(nullptr, 7, four);
    EXPECT_TRUE(other.header().empty());
    EXPECT_TRUE(texts(other, 0).isEmpty());

    NormalListModel blanks(nullptr, TextRows{{"546.0", "0.012"}}, true);
    EXPECT_EQ(blanks.header(), std::vector<QString>({tr.getLamdaStr(), tr.getMeasurementStr()}));
    NormalListModel bare(nullptr, TextRows{{"546.0", "0.012"}}, false);
    EXPECT_EQ(bare.textCount(), 0U);

    EXPECT_FALSE(kind3.data(kind3.index(1, 0), model::ListModel::ObjectRole).isValid());
    EXPECT_EQ(kind3.data(kind3.index(0, 0), model::ListModel::FullTextRow).toString(), QString());
}

TEST(NormalListModel, TypeAndStatusCellsBecomeIconCodes)
{
    const UVTranslator& tr = UVTranslator::current();
    const TextRows rows{{tr.getEAnalysisType_ScanStr(), "12/01/23", "FAIL"},
                        {tr.getEAnalysisType_TervalinStr(), "13/01/23", "fail"},
                        {"Something", "14/01/23", "DONE"},
                        {}};
    NormalListModel icons(nullptr, {"Type", "Date", "Status"}, rows, false, true, true);
    EXPECT_EQ(texts(icons, 0), QStringList({"", "12/01/23", ""}));
    EXPECT_EQ(icons.isRowLeftIconShowByType(0), 2);
    EXPECT_EQ(icons.isRowLeftIconShowByType(1), 5);
    EXPECT_EQ(icons.isRowLeftIconShowByType(2), -1);
    EXPECT_EQ(icons.isRowLeftIconShowByType(3), -1); // no cells
    EXPECT_EQ(icons.isRowLeftIconShowByType(4), -1); // no row
    EXPECT_EQ(icons.isRowRightIconShowByStatus(0), 2);
    EXPECT_EQ(icons.isRowRightIconShowByStatus(1), -1);
    EXPECT_EQ(icons.isRowRightIconShowByStatus(2), 3);
    EXPECT_EQ(icons.isRowRightIconShowByStatus(-1), -1);

    NormalListModel plain(nullptr, {"Type", "Date", "Status"}, rows, false);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(plain.isRowLeftIconShowByType(row), -1);
        EXPECT_EQ(plain.isRowRightIconShowByStatus(row), -1);
        EXPECT_FALSE(plain.isRowRightIconShowStart(row));
    }
    EXPECT_EQ(texts(plain, 0), QStringList({tr.getEAnalysisType_ScanStr(), "12/01/23", "FAIL"}));
}

TEST(NormalListModel, StatusColoursOnlyWhenAsked)
{
    const TextRows rows{{"a", "Green"}, {"b", "Red"}, {"c", "green"}, {}};
    NormalListModel coloured(nullptr, {"A", "B"}, rows, true);
    NormalListModel plain(nullptr, {"A", "B"}, rows, false);
    const RowPropertiesModel::Style expected[] = {RowPropertiesModel::Highlighted1,
                                                  RowPropertiesModel::Highlighted2,
                                                  RowPropertiesModel::Normal, RowPropertiesModel::Normal};
    for (int row = 0; row < 4; ++row) {
        const auto* props = coloured.data(coloured.index(row, 0), model::ListModel::RowStateRole)
                                .value<RowPropertiesModel*>();
        EXPECT_EQ(props->style(), expected[row]) << row;
        EXPECT_EQ(plain.data(plain.index(row, 0), model::ListModel::RowStateRole)
                      .value<RowPropertiesModel*>()
                      ->style(),
                  RowPropertiesModel::Normal);
    }

    NormalListModel kit(nullptr, {"A", "B"}, {}, false);
    kit.updateDataForTervalinResult({{"x", "Red"}, {"y", "Green"}});
    EXPECT_EQ(kit.data(kit.index(0, 0), model::ListModel::RowStateRole).value<RowPropertiesModel*>()->style(),
              RowPropertiesModel::Highlighted2);
}

TEST(NormalListModel, DataUpdatesAnnounceOnlyTheChangedCount)
{
    NormalListModel list(nullptr, {"P", "nm"}, points(5), false);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);

    // Same count: no row notification, the styles start anew.
    list.setRowStyle(2, RowPropertiesModel::Highlighted2);
    list.updateData(points(5));
    EXPECT_EQ(removed.count() + inserted.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 4);
    EXPECT_EQ(
        list.data(list.index(2, 0), model::ListModel::RowStateRole).value<RowPropertiesModel*>()->style(),
        RowPropertiesModel::Normal);

    // Fewer rows, then none.
    changed.clear();
    list.updateData(points(2));
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 2);
    EXPECT_EQ(removed[0][2].toInt(), 4);
    list.updateData({});
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(changed.count(), 1); // only for the two rows

    // More rows, with the first kept highlighted.
    list.setHighlightFirstRow(true);
    list.updateData(points(3));
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 2);
    EXPECT_EQ(
        list.data(list.index(0, 0), model::ListModel::RowStateRole).value<RowPropertiesModel*>()->style(),
        RowPropertiesModel::Highlighted1);

    QSignalSpy header(&list, &QAbstractItemModel::headerDataChanged);
    EXPECT_TRUE(list.updateHeader({"X", "Y", "Z"}));
    ASSERT_EQ(header.count(), 1);
    EXPECT_EQ(header[0][2].toInt(), 2);
    EXPECT_EQ(list.textCount(), 2U); // texts per row stay as built
}

TEST(NormalListModel, PointEditsKeepLabelsConsecutive)
{
    NormalListModel list(nullptr, {"P", "nm"}, points(3), false);

    list.moveRow(2, 0);
    EXPECT_EQ(firstCells(list), QStringList({"P1", "P2", "P3"}));
    EXPECT_EQ(list.rows()[0][1], "300");

    list.removeRow(1);
    EXPECT_EQ(firstCells(list), QStringList({"P1", "P2"}));
    EXPECT_EQ(list.rows()[1][1], "200");

    list.addRow(2, "a,b;c;");
    EXPECT_EQ(list.rows()[2], model::TextRow({"a,b", "c", ""}));
    list.addRow(2, "x;y"); // before the last row, not relabelled
    EXPECT_EQ(list.rows()[2], model::TextRow({"x", "y"}));
    EXPECT_FALSE(list.insertRowData("z", 5));
    EXPECT_FALSE(list.insertRowData("z", -1));
    EXPECT_EQ(list.rowCount(), 4);

    list.removeRow(3); // the last row: nothing to relabel
    EXPECT_EQ(firstCells(list), QStringList({"P1", "P2", "x"}));
    EXPECT_FALSE(list.removeRowData(3));

    EXPECT_FALSE(list.isRowMoveAllowed(0, 2, true));
    EXPECT_TRUE(list.isRowMoveAllowed(0, 3, true));
    EXPECT_TRUE(list.isRowMoveAllowed(1, 2, true));
}

TEST(NormalListModel, RowsMoveAsItemModelsCountDestinations)
{
    struct Case
    {
        int from, to;
        bool moved;
        QStringList order;
    };
    const Case cases[] = {
        {0, 3, true, {"b", "c", "a"}}, // destination = count: to the end
        {2, 0, true, {"c", "a", "b"}},   {0, 2, true, {"b", "a", "c"}},  {1, 1, false, {"a", "b", "c"}},
        {-1, 0, false, {"a", "b", "c"}}, {0, 4, false, {"a", "b", "c"}}, {3, 0, false, {"a", "b", "c"}},
        {1, -1, false, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        TextRows rows{{"a"}, {"b"}, {"c"}};
        EXPECT_EQ(model::moveTableRow(rows, c.from, c.to), c.moved) << c.from << "->" << c.to;
        QStringList order;
        for (const model::TextRow& row : rows)
            order << row.front();
        EXPECT_EQ(order, c.order) << c.from << "->" << c.to;
    }
}

TEST(NormalListModel, EditPermissionsFollowTheRowAndItsState)
{
    NormalListModel list(nullptr, {"P"}, points(5), false);
    const bool deletable[] = {false, true, false, true, false};
    const bool draggable[] = {false, true, true, true, false};
    for (int row = 0; row < 5; ++row) {
        EXPECT_FALSE(list.isRowInsertable(row));
        EXPECT_EQ(list.isRowDeletable(row), deletable[row]) << row;
        EXPECT_EQ(list.isRowDraggable(row), draggable[row]) << row;
    }
    list.setRowState(2, RowPropertiesModel::Disabled);
    EXPECT_FALSE(list.isRowDraggable(2));

    list.setSortColumn(1);
    EXPECT_EQ(list.data(list.index(0, 0), model::ListModel::ColumnRole).toString(), "100");
    list.setSortColumn(4);
    EXPECT_EQ(list.data(list.index(0, 0), model::ListModel::ColumnRole).toString(), QString());
}
