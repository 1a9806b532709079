// The results history and a stored result in the running user interface: the
// HMI component with the application's plug-in over a real store with the
// report service, driven through object names, each state saved under
// screenshots/lists/.

#include "lists/lists_rig.h"

#include "context/MultiHistoryResultsContext.h"
#include "context/SingleResultContext.h"
#include "model/NormalListModel.h"
#include "support/foreign_lease.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using liststest::ListsPages;
using liststest::StoredResult;

constexpr int kWaitMs = testsupport::ShownWindow::kShownWaitMs;

QString translated(const char* key)
{
    return translator::UVTranslator::current().translate(key);
}

} // namespace

TEST_F(ListsPages, HistoryListsOpensExportsAndDeletes)
{
    store({minutesBefore(40), 1, "Lake A", "Nitrate", "", 0, "PASS"});
    store({minutesBefore(30), 2, "", "Spectrum 1"});
    store({minutesBefore(20), 3, "Well 7", "Ammonium", "", 2, "FAIL"});
    store({minutesBefore(10), 4, "", "Hazen"});
    store({minutesBefore(5), 5, "", "", "$Zink", 0, "DONE"});
    const std::string performance = store({minutesBefore(0), 8});
    auto* history = openHistory();
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->entries().size(), 5u);
    model::NormalListModel* rows = history->getModel();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->rows()[4][1], "31/12/22  08:35:00");
    EXPECT_EQ(rows->isRowLeftIconShowByType(0), 5);
    EXPECT_EQ(rows->isRowRightIconShowByStatus(2), 2);
    EXPECT_TRUE(shown("deleteButton") && find("deleteButton")->property("enabled").toBool());
    // Four rows fit: the scroll bar shows that there are more.
    QObject* bar = find("listScrollBar");
    ASSERT_NE(bar, nullptr);
    QObject* handle = bar->property("contentItem").value<QObject*>();
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return handle->property("opacity").toDouble() > 0.5; }, kWaitMs));
    screenshot("MultiResultsHistory");

    // The third row opens its stored result; back returns to the list.
    tap("row2");
    ASSERT_TRUE(waitShown("singleResultHistory"));
    auto* single = qobject_cast<context::SingleResultContext*>(top());
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->pageTitle(), "QUANT: Ammonium");
    EXPECT_FALSE(single->getMeasurementStatus());
    tap("backButton");
    ASSERT_TRUE(waitShown("multiResultsHistory"));

    // Export: the wait popup, the five files, the popup gone.
    tap("exportButton");
    ASSERT_TRUE(testsupport::waitUntil([&] { return exported().size() == 5; }, kWaitMs));
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return !history->isBusy() && !shown("okCancelMessage"); }, kWaitMs));

    // Delete: No keeps everything, Yes leaves the performance test.
    tap("deleteButton");
    ASSERT_TRUE(waitForPopup(translated("vuviz_delete_all_history_results_PopText_151")));
    tap("okCancelButton2"); // No
    ASSERT_TRUE(waitGone("okCancelMessage"));
    EXPECT_EQ(storedNames().size(), 6u);
    tap("deleteButton");
    ASSERT_TRUE(waitForPopup(translated("vuviz_delete_all_history_results_PopText_151")));
    tap("okCancelButton3"); // Yes
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return history->entries().empty() && !history->isBusy(); }, kWaitMs));
    EXPECT_EQ(storedNames(), std::vector<std::string>{performance});
    EXPECT_FALSE(history->isDeleteBtnEnabled());
    ASSERT_TRUE(waitGone("waitingPopup"));
    screenshot("MultiResultsHistory-empty");

    // Home takes the page off and goes home.
    QSignalSpy home(history, &context::MultiHistoryResultsContext::goHome);
    tap("homeButton");
    ASSERT_TRUE(testsupport::waitUntil([&] { return home.count() == 1; }, kWaitMs));
}

TEST_F(ListsPages, TheHistorysButtonsAreDisabledWhileItsWorkerRuns)
{
    store({minutesBefore(2), 1, "A"});
    store({minutesBefore(1), 1, "B"});
    auto* history = openHistory();
    ASSERT_NE(history, nullptr);
    ASSERT_FALSE(history->isBusy());
    const auto enabled = [&](const char* name) { return find(name)->property("enabled").toBool(); };
    for (const char* name : {"exportButton", "deleteButton", "homeButton"})
        EXPECT_TRUE(enabled(name)) << name;

    // The export runs until its answer has been handled: every button waits.
    history->showExportingPopup();
    history->exportToUsb();
    ASSERT_TRUE(history->isBusy());
    for (const char* name : {"exportButton", "deleteButton", "homeButton"})
        EXPECT_FALSE(enabled(name)) << name;
    ASSERT_TRUE(testsupport::waitUntil([&] { return exported().size() == 2 && !history->isBusy(); }, kWaitMs));
    for (const char* name : {"exportButton", "deleteButton", "homeButton"})
        EXPECT_TRUE(enabled(name)) << name;

    // Home takes a tap once the export's popup has gone.
    QSignalSpy home(history, &context::MultiHistoryResultsContext::goHome);
    tap("homeButton");
    ASSERT_TRUE(testsupport::waitUntil([&] { return home.count() == 1; }, kWaitMs));
}

TEST_F(ListsPages, AnExportThatFailsShowsTheExportError)
{
    store({minutesBefore(2), 1, "A"});
    const std::string gone = store({minutesBefore(1), 1, "B"});
    auto* history = openHistory();
    ASSERT_NE(history, nullptr);
    {
        // A job writing to the stick holds its observer: refused, nothing written.
        testsupport::ForeignLease<resource::USBObserverProxy_ExecuteSession> job(serviceProxy, "USBObserver");
        ASSERT_TRUE(job.isActive());
        tap("exportButton");
        ASSERT_TRUE(waitForPopup(translated("vuviz_result_export_to_usb_stick_error_text")));
        EXPECT_TRUE(exported().empty());
        tap("okCancelButton1");
        ASSERT_TRUE(waitGone("okCancelMessage"));
    }
    remove(gone);
    tap("exportButton");
    ASSERT_TRUE(waitForPopup(translated("vuviz_result_export_to_usb_stick_error_text")));
    EXPECT_TRUE(exported().empty()) << "the newest, gone, was the first";
    tap("okCancelButton1");
    ASSERT_TRUE(waitGone("okCancelMessage"));

    // A stick that is not ready yet: the export does not start.
    setup::SystemInfo::instance()->setUsbDiskReady(false);
    tap("exportButton");
    ASSERT_TRUE(waitForPopup(translated("vuviz_1131_usb_not_ready_require_PopText_516")));
    // No stick: the button is disabled.
    usb->setUsbMemoryStickStatus(false);
    testsupport::settle();
    EXPECT_FALSE(find("exportButton")->property("enabled").toBool());
}

TEST_F(ListsPages, StoredResultTableFormatsAndSpectrum)
{
    StoredResult quantification{minutesBefore(1), 3, "Well 7", "Ammonium"};
    store(quantification);
    StoredResult scan{minutesBefore(0), 2, "Juice", "Spectrum 1"};
    scan.unit = 2;
    for (int nm = 400; nm <= 700; nm += 10) {
        scan.wavelengths.push_back(std::to_string(nm) + ".0");
        scan.values.push_back(std::to_string(60 + (nm - 400) / 4) + ".0");
    }
    scan.values[15] = "130.0";
    store(scan);
    auto* history = openHistory();
    ASSERT_NE(history, nullptr);

    history->rowClicked(1);
    ASSERT_TRUE(waitShown("singleResultHistory"));
    auto* single = qobject_cast<context::SingleResultContext*>(top());
    ASSERT_NE(single, nullptr);
    ASSERT_FALSE(single->rows().empty());
    const std::size_t shortRows = single->rows().size();
    screenshot("SingleResultHistory");

    // The long format through the format popup.
    tap("formatButton");
    ASSERT_TRUE(waitShown("longFormatButton"));
    tap("longFormatButton");
    ASSERT_TRUE(testsupport::waitUntil([&] { return single->isLongFormat(); }, kWaitMs));
    EXPECT_GT(single->rows().size(), shortRows);
    // The popup's overlay takes taps until its closing ends.
    ASSERT_TRUE(waitGone("longFormatButton"));
    tap("backButton");
    ASSERT_TRUE(waitShown("multiResultsHistory"));

    history->rowClicked(0);
    ASSERT_TRUE(waitShown("spectrumPanel"));
    single = qobject_cast<context::SingleResultContext*>(top());
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->pageTitle(), "SCAN: Spectrum 1");
    EXPECT_EQ(single->measurementType(), 2);
    EXPECT_DOUBLE_EQ(single->bounds().yMax, 150.0);
    EXPECT_DOUBLE_EQ(single->bounds().xMin, 400.0);
    screenshot("SingleResultHistory-scan");
}
