// The performance-test history and a stored performance-test result in the
// running user interface, over a real store with the report service and the
// simulated line printer.

#include "performanceresults/results_rig.h"

#include "model/NormalListModel.h"
#include "resource/Session.h"
#include "setup/SystemInfo.h"
#include "support/foreign_lease.h"
#include "translator/TranslatorManager.h"

#include <QFontMetricsF>
#include <QQuickItem>

#include <gtest/gtest.h>

using performanceresults::PerformanceResultsPages;
using performanceresults::translated;

TEST_F(PerformanceResultsPages, ListsTheNewest21AndDeletesEveryPerformanceTest)
{
    // 25 performance tests, oldest first, normal results between them; the
    // newest without a sample ID, named by its test.
    const char* const marks[] = {"PASS", "FAIL", "DONE", "OTHER"};
    std::vector<std::string> tests, normal;
    for (int i = 0; i < 25; ++i) {
        if (i == 24)
            tests.push_back(storeTest("2023-01-09 12:34:56", 10, "", "A01", "PASS"));
        else if (i == 22)
            tests.push_back(storeTest(minutesBefore(100 - i), 13, "", "D03", marks[i % 4]));
        else
            tests.push_back(
                storeTest(minutesBefore(100 - i), 8, "P" + std::to_string(i), "801", marks[i % 4]));
        if (i % 6 == 0)
            normal.push_back(store({minutesBefore(0), 1, "Lake"}));
    }
    auto* history = openHistory();

    ASSERT_EQ(history->entries().size(), 21u);
    for (std::size_t row = 0; row < 21; ++row)
        EXPECT_EQ(history->entries()[row].rackName, tests[24 - row]) << row;
    const model::TextRows& rows = history->getModel()->rows();
    ASSERT_EQ(rows.size(), 21u);
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    EXPECT_EQ(rows[0], (model::TextRow{"09/01/2023 12:34:56", tr.getPhotometricDriftStr(), "PASS"}));
    EXPECT_EQ(rows[1][1], "P23");
    EXPECT_EQ(rows[2][1], context::performanceTestName("D03"));
    EXPECT_TRUE(rows[2][1].contains("690")) << rows[2][1].toStdString();
    // The marks: "PASS" green, "OTHER" none, "DONE" blue, "FAIL" red.
    const int dots[] = {1, -1, 3, 2, 1};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(history->getModel()->isRowRightIconShowByStatus(row), dots[row]) << row;
    EXPECT_EQ(history->getColumnWidths(), (QVariantList{40, 52, 8}));
    EXPECT_TRUE(history->isDeleteBtnEnabled());
    screenshot("MultiPerformanceResultsHistory");

    // A row opens its stored result with the row's status; back returns.
    tap("row3");
    ASSERT_TRUE(waitShown("singlePerformanceResultHistory"));
    auto* single = qobject_cast<context::SingleTestResultContext*>(top());
    ASSERT_NE(single, nullptr);
    EXPECT_FALSE(single->getMeasurementStatus()) << "a failed test's status";
    EXPECT_EQ(single->measurementType(), 1);
    tapOn("singlePerformanceResultHistory", "backButton");
    ASSERT_TRUE(waitShown("multiPerformanceResultsHistory"));

    // No keeps everything.
    tapOn("multiPerformanceResultsHistory", "deleteButton");
    ASSERT_TRUE(waitForPopup(translated("vuviz_delete_all_history_results_PopText_151")));
    tap("okCancelButton2");
    ASSERT_TRUE(popupsGone());
    EXPECT_EQ(storedNames().size(), 25u + normal.size());
    EXPECT_EQ(history->entries().size(), 21u);

    // Yes deletes every performance test, also the four not shown, but not
    // the normal results, nor the rack another session holds.
    resource::ResultReadSession held(tests[10]);
    held.setOwner("someone else");
    serviceProxy->requestSession(held);
    ASSERT_TRUE(held.isActive());
    tapOn("multiPerformanceResultsHistory", "deleteButton");
    ASSERT_TRUE(waitForPopup(translated("vuviz_delete_all_history_results_PopText_151")));
    tap("okCancelButton3");
    ASSERT_TRUE(testsupport::waitUntil([&] { return history->entries().size() == 1 && !history->isBusy(); },
                                       kWaitMs));
    serviceProxy->releaseSession(held);
    std::vector<std::string> kept = normal;
    kept.push_back(tests[10]);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(storedNames(), kept);
    EXPECT_EQ(history->entries()[0].rackName, tests[10]);
    EXPECT_EQ(history->getModel()->rows().size(), 1u);
    EXPECT_TRUE(history->isDeleteBtnEnabled());
    // The kept one is named, with why.
    ASSERT_TRUE(waitForPopup(tr.getResultsNotDeletedStr(1).arg(1).arg(25) + QLatin1Char('\n') +
                             tr.getResultsInUseStr()));
    tap("okCancelButton1");
    ASSERT_TRUE(popupsGone());

    QSignalSpy back(history, &context::MultiTestResultsContext::goBack);
    tapOn("multiPerformanceResultsHistory", "backButton");
    ASSERT_TRUE(testsupport::waitUntil([&] { return back.count() == 1; }, kWaitMs));
}

TEST_F(PerformanceResultsPages, ColumnWidthsFollowTheTimeFormat)
{
    // No stored test: no rows, no widths (the page's own), Delete disabled.
    store({minutesBefore(1), 1, "Lake"});
    auto* history = openHistory();
    EXPECT_TRUE(history->entries().empty());
    EXPECT_TRUE(history->getColumnWidths().isEmpty());
    EXPECT_FALSE(history->isDeleteBtnEnabled());
    EXPECT_FALSE(find("deleteButton")->property("enabled").toBool());
    tapOn("multiPerformanceResultsHistory", "backButton");
    testsupport::settle();

    storeTest(minutesBefore(0), 12, "", "C01", "FAIL");
    ASSERT_NO_FATAL_FAILURE(setTimeFormat(1));
    history = openHistory();
    ASSERT_EQ(history->entries().size(), 1u);
    EXPECT_EQ(history->getColumnWidths(), (QVariantList{47, 45, 8}));
    EXPECT_EQ(history->getModel()->isRowRightIconShowByStatus(0), 2);
    // The whole date with the 12-hour time fits its column.
    screenshot("MultiPerformanceResultsHistory-ampm");
    EXPECT_TRUE(find("deleteButton")->property("enabled").toBool());
}

TEST_F(PerformanceResultsPages, StoredResultShowsItsPrintoutLinesAndPrintsThem)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("USB-L17"));
    plugPrinter(true);
    const std::string accuracy = storeAccuracy();
    auto* single = openResult(accuracy);
    ASSERT_NE(single, nullptr);

    EXPECT_EQ(single->analysisType(), 7);
    EXPECT_EQ(single->measurementType(), 1);
    EXPECT_TRUE(single->isLongFormat());
    EXPECT_EQ(single->getChartModel(), nullptr);
    EXPECT_EQ(single->getListPeakAndValleyChart_model(), nullptr);
    EXPECT_FALSE(single->isChartShowEnable());
    EXPECT_EQ(find("tab0")->property("text").toString(), translated("vuviz_all_data_text"));
    EXPECT_EQ(find("tab1"), nullptr);
    const std::vector<context::SingleResultContext::Row> longRows = single->rows();
    bool secondFilter = false;
    for (const auto& row : longRows)
        secondFilter =
            secondFilter || (row.size() == 2 && row[0] == "Wavelength 2 [nm]" && row[1] == "546.1");
    EXPECT_TRUE(secondFilter);
    EXPECT_EQ(single->getAllDataModel()->rows(), longRows);
    auto* results = qobject_cast<model::NormalListModel*>(single->getResultsModel());
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->rows(), longRows);
    EXPECT_TRUE(printEnabled());
    screenshot("SinglePerformanceResultHistory");

    // The short format replaces the shown rows; the results table keeps the
    // long ones.
    QMetaObject::invokeMethod(single, "switchFormat");
    ASSERT_TRUE(waitShown("shortFormatButton"));
    tap("shortFormatButton");
    ASSERT_TRUE(testsupport::waitUntil([&] { return !single->isLongFormat(); }, kWaitMs));
    EXPECT_NE(single->rows(), longRows);
    EXPECT_FALSE(single->rows().empty());
    EXPECT_EQ(single->getAllDataModel()->rows(), single->rows());
    EXPECT_EQ(results->rows(), longRows);
    ASSERT_TRUE(waitGone("shortFormatButton"));
    ASSERT_TRUE(popupsGone());

    // Print: the waiting popup at once, the printout, then the popup closes.
    performanceresults::PrintedLinesUnlogged quiet;
    const std::size_t before = settledRecord().size();
    ASSERT_NO_FATAL_FAILURE(printFromPage(*single, true));
    EXPECT_GT(settledRecord().size(), before);

    // Unplugging the printer disables the button; plugging it in enables it.
    plugPrinter(false);
    EXPECT_FALSE(single->isLinePrinterConnected());
    EXPECT_FALSE(printEnabled());
    // Unplugged between the tap and the printout's start (the page's 500 ms):
    // the waiting popup, which has no button, does not stay.
    single->showWaitingPopup();
    ASSERT_TRUE(waitForPopup(translated("vuviz_Printer_WaitStr")));
    single->printData();
    EXPECT_TRUE(popupsGone());
    plugPrinter(true);
    EXPECT_TRUE(printEnabled());
}

TEST_F(PerformanceResultsPages, APrinterOfAnotherTypePrintsNothingAndIsFreed)
{
    ASSERT_NO_FATAL_FAILURE(connectPrinter("L-43"));
    plugPrinter(true);
    auto* single = openResult(storeAccuracy(), 1);
    ASSERT_NE(single, nullptr);
    EXPECT_FALSE(single->getMeasurementStatus());
    const std::size_t before = settledRecord().size();
    ASSERT_NO_FATAL_FAILURE(printFromPage(*single, false));
    EXPECT_FALSE(shown("okCancelMessage")) << "no error popup";
    // Only the printer's identification went out.
    const std::string sent = settledRecord().substr(before);
    EXPECT_EQ(sent.find("Passed"), std::string::npos);
    EXPECT_LT(sent.size(), 26u) << "shorter than one printed line";
    testsupport::ForeignLease<resource::LinePrinterProxy_ExecuteSession> job(serviceProxy, "Line_Printer");
    EXPECT_TRUE(job.isActive());
}

namespace {

// The first-column cells of the shown list whose text is the label.
std::vector<QQuickItem*> labelCells(QQuickItem* item, const QString& label)
{
    std::vector<QQuickItem*> found;
    if (item == nullptr)
        return found;
    if (item->objectName() == QLatin1String("cell0") && item->property("text").toString() == label)
        found.push_back(item);
    for (QQuickItem* child : item->childItems()) {
        const std::vector<QQuickItem*> below = labelCells(child, label);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

} // namespace

// A label too long for one line of its column at the smallest size (the
// baseline flatness's deviation from zero on the UV edition) takes two lines
// at a readable size, its row two rows, in English, Russian and Chinese.
TEST_F(PerformanceResultsPages, AStoredResultsLongLabelTakesTwoLinesAtAReadableSize)
{
    using translator::TranslatorBase;
    ASSERT_EQ(g_InstrumentType.type(), 2) << "the rig's start took the UV edition";
    liststest::StoredResult flatness{minutesBefore(0), 11, "", "Method 1101", "", 0, "PASS"};
    flatness.more = [](result::ResultRack& rack) {
        printouttest::SlotWriter(rack, "S1")
            .text("MethodID", "1101")
            .text("LimitA", "± 0.0050")
            .text("OverAllStatus", "Passed");
        result::ResultHelper(&rack).setResultStrings("S1", "PerformanceResultValue", {"0.0021 [OK]"}, 0);
    };
    const std::string rack = store(flatness);
    translator::TranslatorManager* translators = translator::TranslatorManager::instance();
    ASSERT_NE(translators, nullptr);
    for (const auto& [language, suffix] : performanceresults::kResultLanguages) {
        ASSERT_TRUE(translators->loadLanguage(language, false));
        const QString label = translator::UVTranslator::current().getMaximumDeviationFromZeroStr().arg(
            QStringLiteral("190 nm"));
        auto* single = openResult(rack);
        ASSERT_NE(single, nullptr);
        testsupport::settle();
        // The label's row into view, as a person scrolls to it.
        int labelRow = -1;
        for (std::size_t i = 0; i < single->rows().size(); ++i)
            if (!single->rows()[i].empty() && single->rows()[i][0] == label)
                labelRow = static_cast<int>(i);
        ASSERT_GE(labelRow, 0) << suffix;
        QObject* view = testsupport::findObject(find("historyAllData"), QStringLiteral("listView"));
        ASSERT_NE(view, nullptr);
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, labelRow), Q_ARG(int, 4));
        testsupport::settle();
        const std::vector<QQuickItem*> cells = labelCells(window()->contentItem(), label);
        ASSERT_EQ(cells.size(), 1u) << suffix;
        QQuickItem* cell = cells.front();
        EXPECT_FALSE(cell->property("truncated").toBool()) << suffix;
        EXPECT_EQ(cell->property("lineCount").toInt(), 2) << suffix;
        // Each line at the smallest size at least.
        QFont smallest = cell->property("font").value<QFont>();
        smallest.setPixelSize(cell->property("minimumPixelSize").toInt());
        EXPECT_GE(cell->property("contentHeight").toReal() / 2, QFontMetricsF(smallest).height() - 1)
            << suffix;
        EXPECT_LE(cell->property("contentHeight").toReal(), cell->height()) << suffix;
        screenshot("SinglePerformanceResultHistory-flatness" + suffix);
        tapOn("singlePerformanceResultHistory", "backButton");
        ASSERT_TRUE(testsupport::waitUntil([&] { return top() != single; }, kWaitMs));
        testsupport::settle();
    }
    EXPECT_TRUE(translators->loadLanguage(TranslatorBase::ELanguage::kEnglish, false));
}

// The history fills its frame, and a drag on the room below its last whole
// row scrolls it as one on a row does; in Russian, with the 12-hour clock's
// narrower name column, "Photometric Accuracy 1" takes two lines at the
// list's size, its row two rows, rather than shrinking below its
// neighbours.
TEST_F(PerformanceResultsPages, TheHistoryFillsItsFrameScrollsFromAnywhereAndWrapsLongNames)
{
    using translator::TranslatorBase;
    for (int i = 0; i < 7; ++i)
        storeTest(minutesBefore(20 - i), 8, "P" + std::to_string(i), "801", "PASS");
    storeTest(minutesBefore(1), 7, "", "701", "PASS");
    ASSERT_NO_FATAL_FAILURE(setTimeFormat(1));
    translator::TranslatorManager* translators = translator::TranslatorManager::instance();
    ASSERT_NE(translators, nullptr);
    ASSERT_TRUE(translators->loadLanguage(TranslatorBase::ELanguage::kRussian, false));
    auto* history = openHistory();
    ASSERT_EQ(history->entries().size(), 8u);
    QQuickItem* page = itemOn("multiPerformanceResultsHistory", "multiPerformanceResultsHistory");
    QQuickItem* list = itemOn("multiPerformanceResultsHistory", "performanceHistoryList");
    ASSERT_TRUE(page != nullptr && list != nullptr);
    auto* view = testsupport::findObject<QQuickItem>(list, QStringLiteral("listView"));
    ASSERT_NE(view, nullptr);
    testsupport::renderStill(window());

    // The frame's inside, 5 pixels off its edges.
    QQuickItem* frame = nullptr;
    for (QQuickItem* child : page->childItems())
        if (child->inherits("QQuickImage") && frame == nullptr)
            frame = child;
    ASSERT_NE(frame, nullptr);
    const QRectF inside =
        frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height())).adjusted(5, 5, -5, -5);
    const QRectF listArea = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    const auto text = [](const QRectF& r) {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .toStdString();
    };
    EXPECT_EQ(text(listArea), text(inside)) << "the list fills its frame";
    screenshot("MultiPerformanceResultsHistory-ru");

    // The long name: two lines, each as tall as the date beside it.
    QQuickItem* row = testsupport::findObject<QQuickItem>(view, QStringLiteral("row0"));
    ASSERT_NE(row, nullptr);
    QQuickItem* date = testsupport::findObject<QQuickItem>(row, QStringLiteral("cell0"));
    QQuickItem* name = testsupport::findObject<QQuickItem>(row, QStringLiteral("cell1"));
    ASSERT_TRUE(date != nullptr && name != nullptr);
    EXPECT_EQ(name->property("text").toString().toStdString(),
              context::performanceTestName("701").toStdString());
    EXPECT_EQ(name->property("lineCount").toInt(), 2);
    EXPECT_FALSE(name->property("truncated").toBool());
    EXPECT_GE(name->property("contentHeight").toReal() / 2, date->property("contentHeight").toReal() - 1)
        << "drawn smaller than the date beside it";
    QQuickItem* below = testsupport::findObject<QQuickItem>(view, QStringLiteral("row1"));
    ASSERT_NE(below, nullptr);
    QQuickItem* shortName = testsupport::findObject<QQuickItem>(below, QStringLiteral("cell1"));
    ASSERT_NE(shortName, nullptr);
    EXPECT_EQ(name->property("font").value<QFont>().family(),
              shortName->property("font").value<QFont>().family())
        << "in another face than the names below it";

    // A drag that starts below the last whole row scrolls the rows.
    const QRectF shown = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
    ASSERT_LT(shown.bottom() + 4, listArea.bottom()) << "no room below the rows";
    const QPoint from(int(shown.center().x()), int((shown.bottom() + listArea.bottom()) / 2));
    const qreal before = view->property("contentY").toReal();
    testsupport::dragAt(window(), from, -60);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !view->property("moving").toBool(); }, kWaitMs));
    EXPECT_GT(view->property("contentY").toReal(), before) << "the drag below the rows did not scroll";
    EXPECT_TRUE(translators->loadLanguage(TranslatorBase::ELanguage::kEnglish, false));
}
