// The peak and valley table of a scan result: rows merged and sorted by
// wavelength, numbered per kind, styled, with the edits of the result lists.

#include "model/ListChartModel.h"
#include "translator/UVTranslator.h"

#include <gtest/gtest.h>

namespace {

using model::ListChartModel;
using model::PointGroup;
using model::RowPropertiesModel;

std::vector<PointGroup> spectrumGroups()
{
    return {{{{250.0, 0.5}, {300.0, 1.2}}, ListChartModel::kPeak},
            {{{275.0, 0.1}}, ListChartModel::kValley},
            {{{260.0, 0.3}}, ListChartModel::kPlain}};
}

QStringList shown(const ListChartModel& list, int row)
{
    return list.data(list.index(row, 0), model::ListModel::ObjectRole).toStringList();
}

QStringList firstCellsOf(const ListChartModel& list)
{
    QStringList cells;
    for (const model::TextRow& row : list.rows())
        cells << row.front();
    return cells;
}

} // namespace

TEST(ListChartModel, RowsFollowTheWavelengthWithNumbersLettersAndStylesPerKind)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    struct Case
    {
        int mode;
        QString valueHeader;
        QStringList values;
    };
    const Case cases[] = {
        {1, tr.getDisplayAbsorbanceAStr(), {"0.500", "0.300", "0.100", "1.200"}},
        {2, tr.getTransmittanceHeader(), {"0.50", "0.30", "0.10", "1.20"}},
        {0, QString(), {"0.500", "0.300", "0.100", "1.200"}},
    };
    for (const Case& c : cases) {
        ListChartModel list(nullptr, spectrumGroups(), c.mode);
        ASSERT_EQ(list.rowCount(), 4) << c.mode;
        EXPECT_EQ(list.header(), std::vector<QString>({QString(), QString(), c.mode == 0 ? QString() : tr.getLamdaStr(),
                                                       c.valueHeader}))
            << c.mode;
        EXPECT_EQ(shown(list, 0), QStringList({"1", "P", "250.0", c.values[0]})) << c.mode;
        EXPECT_EQ(shown(list, 1), QStringList({"", "", "260.0", c.values[1]})) << c.mode;
        EXPECT_EQ(shown(list, 2), QStringList({"1", "V", "275.0", c.values[2]})) << c.mode;
        EXPECT_EQ(shown(list, 3), QStringList({"2", "P", "300.0", c.values[3]})) << c.mode;
        EXPECT_EQ(list.rows()[1][4], "normal");
        const int styles[] = {11, 10, 12, 11};
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(list.data(list.index(row, 0), model::ListModel::RowTextPropRole)
                          .value<RowPropertiesModel*>()
                          ->style(),
                      styles[row])
                << c.mode << " row " << row;
        EXPECT_FALSE(list.data(list.index(4, 0), model::ListModel::ObjectRole).isValid());
    }
}

TEST(ListChartModel, PointsOfAnotherKindGetNoRowAndMoveNoCounter)
{
    std::vector<PointGroup> groups = spectrumGroups();
    groups.push_back({{{255.0, 0.7}, {280.0, 0.2}}, 3});
    groups.push_back({{{290.0, 0.9}}, ListChartModel::kPeak});
    ListChartModel list(nullptr, groups, 1);
    EXPECT_EQ(list.rowCount(), 5) << "the rows built, whatever points came";
    EXPECT_EQ(shown(list, 3), QStringList({"2", "P", "290.0", "0.900"}));
    EXPECT_EQ(shown(list, 4), QStringList({"3", "P", "300.0", "1.200"}));
    EXPECT_EQ(ListChartModel(nullptr, {}, 1).rowCount(), 0);
}

TEST(ListChartModel, EditsRelabelRowsAndAddNothing)
{
    ListChartModel list(nullptr, spectrumGroups(), 1);
    list.addRow(1, "9;X;1.0;2.0");
    EXPECT_EQ(list.rowCount(), 4) << "addRow adds nothing";
    EXPECT_FALSE(list.isRowInsertable(0));
    EXPECT_TRUE(list.isRowDeletable(1));
    EXPECT_FALSE(list.isRowDeletable(2));
    EXPECT_EQ(list.isRowLeftIconShowByType(0), -1);
    EXPECT_EQ(list.isRowRightIconShowByStatus(0), -1);

    EXPECT_FALSE(list.isRowMoveAllowed(0, 2, true));
    list.moveRow(3, 0);
    EXPECT_EQ(firstCellsOf(list), QStringList({"P1", "P2", "P3", "P4"}));
    EXPECT_EQ(list.rows()[0][2], "300.0");
    EXPECT_EQ(list.rows()[0][1], "P") << "the letter stays";

    ListChartModel three(nullptr, {{{{250.0, 0.5}, {300.0, 1.2}}, 1}, {{{275.0, 0.1}}, 2}}, 1);
    three.removeRow(0);
    EXPECT_EQ(firstCellsOf(three), QStringList({"P1", "P2"}));
    EXPECT_EQ(three.rowCount(), 2);
    EXPECT_FALSE(three.removeRowData(2));
}
