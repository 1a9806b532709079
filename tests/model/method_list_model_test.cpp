// The model of the method lists: its forms, header, icons and fixed rows.

#include "model/MethodListModel.h"
#include "translator/UVTranslator.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <set>

namespace {

using model::MethodListItem;
using model::MethodListModel;
using translator::UVTranslator;

QStringList texts(const MethodListModel& list, int row)
{
    return list.data(list.index(row, 0), model::ListModel::ObjectRole).toStringList();
}

std::vector<std::string> names(const char* prefix)
{
    std::vector<std::string> result;
    for (int i = 1; i <= 20; ++i)
        result.push_back(prefix + std::to_string(i));
    return result;
}

} // namespace

TEST(MethodListModel, SlotListsHaveTwentyRowsAndTheirTypesTitle)
{
    const UVTranslator& tr = UVTranslator::current();
    MethodListModel scan(nullptr, 2, std::vector<MethodListItem>{}, names("Scan "));
    EXPECT_EQ(scan.rowCount(), 20);
    EXPECT_EQ(scan.header(), std::vector<QString>({tr.get1013MethodListScanStr(), tr.getMflistStartTxt()}));
    EXPECT_EQ(texts(scan, 19), QStringList({"Scan 20", ""}));
    for (int row = 0; row < 20; ++row) {
        EXPECT_TRUE(scan.isRowRightIconShowStart(row));
        EXPECT_EQ(scan.isRowLeftIconShowByType(row), -1);
        EXPECT_EQ(scan.isRowRightIconShowByStatus(row), -1);
    }

    // Fewer names than slots: the rest are empty rows; a name is UTF-8.
    MethodListModel untitled(nullptr, 7, std::vector<MethodListItem>{},
                             std::vector<std::string>{"Eisen \xC2\xB5g"});
    EXPECT_TRUE(untitled.header().empty());
    EXPECT_EQ(untitled.rowCount(), 20);
    EXPECT_EQ(texts(untitled, 0).front(), QString::fromUtf8("Eisen µg"));
    EXPECT_EQ(texts(untitled, 5), QStringList({"", ""}));

    // Renaming keeps the 20 rows and announces no row change.
    QSignalSpy inserted(&scan, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&scan, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&scan, &QAbstractItemModel::dataChanged);
    scan.setRowState(3, model::RowPropertiesModel::Disabled);
    EXPECT_TRUE(scan.updataNormalMethodNamesList(names("New ")));
    EXPECT_EQ(scan.rowCount(), 20);
    EXPECT_EQ(inserted.count() + removed.count(), 0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(texts(scan, 3).front(), "New 4");
    EXPECT_EQ(scan.rowState(3), model::RowPropertiesModel::Regular);
}

TEST(MethodListModel, FavouritesShowTheirTypeIcons)
{
    const std::vector<MethodListItem> favourites{{3, "", "Nitrate"}, {1, "", "Iron"}, {4, "", "Hazen"}};
    MethodListModel list(nullptr, 9, favourites, std::vector<std::string>{});
    EXPECT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.header().front(), UVTranslator::current().getMethodNameStr());
    EXPECT_EQ(texts(list, 1), QStringList({"Iron", ""}));
    EXPECT_EQ(list.isRowLeftIconShowByType(0), 3);
    EXPECT_EQ(list.isRowLeftIconShowByType(2), 4);
    EXPECT_EQ(list.isRowLeftIconShowByType(3), -1);
    EXPECT_EQ(list.getListType(), 9);
}

TEST(MethodListModel, ImportListsAndPerformanceTests)
{
    const model::TextRows files{{"My method", "01.02.2023 10:00:00"}, {"Other"}};
    for (bool suppressed : {false, true}) {
        MethodListModel list(nullptr, 1, files, suppressed);
        EXPECT_EQ(list.rowCount(), 2);
        EXPECT_FALSE(list.isRowRightIconShowStart(0));
        EXPECT_EQ(list.header(),
                  std::vector<QString>({UVTranslator::current().get1012MethodListPhotoStr(), ""}));
        EXPECT_EQ(texts(list, 1), QStringList({"Other", ""})); // a missing cell is empty
        EXPECT_FALSE(list.insertRowData("x", 0));
        EXPECT_FALSE(list.removeRowData(0));
    }

    std::vector<MethodListItem> tests;
    for (int i = 0; i < 7; ++i)
        tests.push_back({0, QString::number(i), QStringLiteral("Test %1").arg(i)});
    MethodListModel performance(nullptr, 0, tests);
    EXPECT_EQ(performance.rowCount(), 12);
    EXPECT_TRUE(performance.isRowRightIconShowStart(0));
    EXPECT_EQ(texts(performance, 6).front(), "Test 6");
    for (int role :
         {int(Qt::DisplayRole), int(model::ListModel::ObjectRole), int(model::ListModel::ColumnRole)})
        EXPECT_FALSE(performance.data(performance.index(7, 0), role).isValid());
    EXPECT_NE(performance.data(performance.index(11, 0), model::ListModel::RowStateRole)
                  .value<model::RowPropertiesModel*>(),
              nullptr);
}

TEST(MethodListModel, EditPermissionsByRow)
{
    MethodListModel list(nullptr, 1, std::vector<MethodListItem>{}, names("M"));
    const std::set<int> insertable{1, 3, 6}, deletable{0, 3, 4, 7}, draggable{0, 1, 2, 5, 7};
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(list.isRowInsertable(row), insertable.count(row) == 1) << row;
        EXPECT_EQ(list.isRowDeletable(row), deletable.count(row) == 1) << row;
        EXPECT_EQ(list.isRowDraggable(row), draggable.count(row) == 1) << row;
    }
    list.setRowState(5, model::RowPropertiesModel::Disabled);
    EXPECT_FALSE(list.isRowDraggable(5));
    EXPECT_FALSE(list.isRowMoveAllowed(0, 2, true));
    EXPECT_TRUE(list.isRowMoveAllowed(2, 0, true));
    list.moveRow(2, 0);
    EXPECT_EQ(texts(list, 0).front(), "M3"); // moved, not relabelled
}
