// The results history and a stored result in the running user interface: the
// HMI component with the application's plug-in over a real store with the
// report service, driven through object names, each state saved under
// screenshots/lists/.

#include "lists/lists_rig.h"

#include "context/lists/MultiHistoryResultsContext.h"
#include "context/lists/SingleResultContext.h"
#include "device/component/peripherals/LinePrinterVDD.h"
#include "model/NormalListModel.h"
#include "setup/SystemInfo.h"
#include "support/foreign_lease.h"
#include "support/pulled_stick.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace {

using liststest::ListsPages;
using liststest::StoredResult;

constexpr int kWaitMs = testsupport::ShownWindow::kShownWaitMs;

QString translated(const char* key)
{
    return translator::UVTranslator::current().translate(key);
}

// The export error (or the text of why it stopped) with the count of
// results written before it.
QString exportError(int written, int total, const char* key = "vuviz_result_export_to_usb_stick_error_text")
{
    return translated(key) + "\n" +
           translator::UVTranslator::current().getResultExportWrittenCountStr(written).arg(written).arg(
               total);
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
    EXPECT_EQ(rows->rows()[4][1], "31/12/2022 08:35:00");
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
    // Nothing is left to export or to scroll: export greys as delete does,
    // and the bar's handle goes with the rows once the list has laid them
    // out.
    EXPECT_FALSE(find("exportButton")->property("enabled").toBool());
    EXPECT_TRUE(testsupport::waitUntil([&] { return !handle->property("visible").toBool(); }, kWaitMs));
    screenshot("MultiResultsHistory-empty");

    // Home takes the page off and goes home.
    QSignalSpy home(history, &context::MultiHistoryResultsContext::goHome);
    tap("homeButton");
    ASSERT_TRUE(testsupport::waitUntil([&] { return home.count() == 1; }, kWaitMs));
}

// A history without results, the stick plugged in: export and delete are
// greyed, and a tap on either opens nothing.
TEST_F(ListsPages, AnEmptyHistoryGreysExportAsItGreysDelete)
{
    auto* history = openHistory();
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(history->isUsbMemoryStickConnected());
    const std::vector<context::ContextBase*> stack = navigator()->getContextStack();
    for (const char* name : {"exportButton", "deleteButton"}) {
        auto* button = qobject_cast<QQuickItem*>(find(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->isEnabled()) << name;
        testsupport::tapItem(window(), button);
        testsupport::settle();
        EXPECT_TRUE(overlayEmpty()) << name;
        EXPECT_EQ(navigator()->getContextStack(), stack) << name;
    }
    EXPECT_TRUE(find("homeButton")->property("enabled").toBool());
    EXPECT_TRUE(exported().empty());
    screenshot("MultiResultsHistory-none");
}

// A drag scrolls the list and leaves no row marked: the row it started on
// is let go when the list takes the touch over, drag after drag.
TEST_F(ListsPages, AHistoryDragLeavesNoRowMarked)
{
    for (int minutes = 6; minutes >= 1; --minutes)
        store({minutesBefore(minutes), 1, "Lake " + std::to_string(minutes)});
    auto* history = openHistory();
    ASSERT_NE(history, nullptr);
    model::NormalListModel* rows = history->getModel();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->rowCount(), 6);
    auto* view = testsupport::findObject<QQuickItem>(find("historyList"), QStringLiteral("listView"));
    ASSERT_NE(view, nullptr);
    const auto marked = [&] {
        QStringList pressed;
        for (int row = 0; row < rows->rowCount(); ++row)
            if (rows->rowState(row) == model::RowPropertiesModel::Pressed)
                pressed << QString::number(row);
        return pressed;
    };
    // Pressed on a row, moved by the finger, let go: the list scrolls.
    const auto drag = [&](const char* rowName, int by) {
        auto* row = testsupport::findObject<QQuickItem>(view, QString::fromLatin1(rowName));
        ASSERT_NE(row, nullptr) << rowName;
        const QPoint from = row->mapToScene(QPointF(row->width() / 3, row->height() / 2)).toPoint();
        // Nothing over the list takes the touch (the loading's popup has gone).
        ASSERT_TRUE(popupsGone());
        testsupport::settle();
        const qreal before = view->property("contentY").toReal();
        testsupport::dragAt(window(), from, by);
        ASSERT_TRUE(testsupport::waitUntil([&] { return !view->property("moving").toBool(); }, kWaitMs));
        EXPECT_NE(view->property("contentY").toReal(), before) << rowName << " the list did not scroll";
    };
    drag("row1", -60);
    EXPECT_EQ(marked().join(",").toStdString(), "") << "rows marked after the first drag";
    drag("row3", 60);
    EXPECT_EQ(marked().join(",").toStdString(), "") << "rows marked after the second drag";
    screenshot("MultiResultsHistory-dragged");
    // A tap still opens its row.
    tap("row2");
    ASSERT_TRUE(waitShown("singleResultHistory"));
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
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return exported().size() == 2 && !history->isBusy(); }, kWaitMs));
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
        ASSERT_TRUE(waitForPopup(exportError(0, 2)));
        EXPECT_TRUE(exported().empty());
        tap("okCancelButton1");
        ASSERT_TRUE(waitGone("okCancelMessage"));
    }
    remove(gone);
    tap("exportButton");
    ASSERT_TRUE(waitForPopup(exportError(0, 2)));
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

// The stick pulled during the export: its folder goes once the second of
// five results is written. The export ends saying that the stick is not
// to be found, with the count written; the stick's folder is not made again
// and nothing is written in its place.
TEST_F(ListsPages, AStickPulledDuringTheExportEndsItWithTheCountWritten)
{
    for (int i = 0; i < 5; ++i)
        store({minutesBefore(5 - i), 1, "S" + std::to_string(i)});
    auto* history = openHistory();
    ASSERT_NE(history, nullptr);
    const std::string stick = stickRoot();
    context::MultiHistoryResultsContext::setAfterEachExportForTesting([stick](std::size_t written) {
        if (written == 2)
            std::filesystem::remove_all(stick);
    });
    const auto unhook = std::shared_ptr<void>(
        nullptr, [](void*) { context::MultiHistoryResultsContext::setAfterEachExportForTesting({}); });
    tap("exportButton");
    ASSERT_TRUE(waitForPopup(exportError(2, 5, "vuviz_popup_import_failed_content1_PopText_268")));
    EXPECT_FALSE(std::filesystem::exists(stick));
    screenshot("MultiResultsHistory-StickPulled");
    tap("okCancelButton1");
    ASSERT_TRUE(waitGone("okCancelMessage"));
    EXPECT_FALSE(std::filesystem::exists(stick));
    EXPECT_EQ(history->entries().size(), 5u);
}

// The stick pulled at each file of a 34-result export: as the file is
// begun, as its written part is about to take its name (a bare folder left
// at the mount point on every other file, as a lazy unmount leaves it), or
// once it stands whole, its folder gone and the observer told before the
// export looks at that result's outcome. Each pull ends the export saying
// that the stick is not to be found, with the count of the files that stand
// whole on the stick under their names.
TEST_F(ListsPages, AStickPulledAtAnyFileOfTheExportIsNamedWithTheFilesItKeeps)
{
    namespace fs = std::filesystem;
    constexpr int kResults = 34;
    for (int i = 0; i < kResults; ++i)
        store({minutesBefore(kResults - i), 1, "S" + std::to_string(i)});
    auto* history = openHistory();
    ASSERT_NE(history, nullptr);
    enum Moment
    {
        kStood,
        kBegun,
        kNaming,
    };
    static const char* const kMoments[] = {"once it stood", "as it is begun", "as it takes its name"};
    const std::string stick = stickRoot();
    const std::string away = roots.dataRoot() + "pulled";
    auto* observer = usb.get();
    bool grabbed[3] = {};
    const auto unhook = std::shared_ptr<void>(
        nullptr, [](void*) { context::MultiHistoryResultsContext::setAfterEachExportForTesting({}); });
    for (int file = 1; file <= kResults; ++file) {
        const Moment moment = static_cast<Moment>(file % 3);
        SCOPED_TRACE("pulled at file " + std::to_string(file) + " " + kMoments[moment]);
        fs::remove_all(stick);
        fs::remove_all(away);
        ASSERT_TRUE(fs::create_directories(stick));
        setup::SystemInfo::instance()->setRootPath(stick);
        observer->setUsbMemoryStickStatus(true);
        std::optional<testsupport::PulledStick> pull;
        if (moment == kStood) {
            context::MultiHistoryResultsContext::setAfterEachExportForTesting(
                [stick, away, file, observer](std::size_t exported) {
                    if (exported != static_cast<std::size_t>(file))
                        return;
                    std::error_code error;
                    fs::rename(stick, away, error);
                    observer->setUsbMemoryStickStatus(false);
                });
        } else {
            context::MultiHistoryResultsContext::setAfterEachExportForTesting({});
            pull.emplace(stick, away, file - 1, moment == kNaming, file % 2 == 0);
        }
        ASSERT_TRUE(testsupport::waitUntil([&] { return find("exportButton")->property("enabled").toBool(); },
                                           kWaitMs));
        tap("exportButton");
        const int kept = moment == kStood ? file : file - 1;
        ASSERT_TRUE(
            waitForPopup(exportError(kept, kResults, "vuviz_popup_import_failed_content1_PopText_268")));
        int whole = 0;
        std::error_code error;
        for (fs::directory_iterator it(away + "/KovaPlusVUVIZ", error), end; !error && it != end;
             it.increment(error))
            whole += it->path().extension() == ".csv" && it->is_regular_file() ? 1 : 0;
        EXPECT_EQ(whole, kept);
        if (!std::exchange(grabbed[moment], true))
            screenshot(std::string("MultiResultsHistory-pulled") + (moment == kStood ? "AfterAFileStood"
                                                                    : moment == kBegun
                                                                        ? "AsAFileBegan"
                                                                        : "AsAFileTookItsName"));
        tap("okCancelButton1");
        ASSERT_TRUE(waitGone("okCancelMessage"));
        ASSERT_TRUE(testsupport::waitUntil([&] { return !history->isBusy(); }, kWaitMs));
    }
}

// A greyed button takes its tap: without a stick the export is greyed, and
// a tap on it reaches nothing below the page (where the home screen's
// results button lies).
TEST_F(ListsPages, AGreyedButtonsTapReachesNothingBelowThePage)
{
    store({minutesBefore(1), 1, "A"});
    ASSERT_NE(openHistory(), nullptr);
    usb->setUsbMemoryStickStatus(false);
    testsupport::settle();
    auto* button = qobject_cast<QQuickItem*>(find("exportButton"));
    ASSERT_NE(button, nullptr);
    ASSERT_FALSE(button->isEnabled());
    const std::vector<context::ContextBase*> stack = navigator()->getContextStack();
    testsupport::tapItem(window(), button);
    EXPECT_EQ(navigator()->getContextStack(), stack);
    screenshot("MultiResultsHistory-NoStick");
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
    // Rows that fit show no scroll bar, not even for a moment on opening.
    auto* bar = qobject_cast<QQuickItem*>(find("listScrollBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->property("contentItem").value<QQuickItem*>()->opacity(), 0.0);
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

// A printer lost while a stored result prints, its simulator stopped or the
// printer unplugged: the waiting popup gives way to a message the user
// closes, the instrument is not stopped, and once the printer is back the
// next printout goes out. The activity word is busy while a printout runs.
TEST_F(ListsPages, AStoredResultsPrintoutOutlivesAPrinterLostOnTheWay)
{
    store({minutesBefore(0), 1, "Lake A", "Nitrate"});
    ASSERT_NO_FATAL_FAILURE(connectPrinter("USB-L17"));
    const auto plug = [&](bool in) {
        usb->deviceStateChanged({14, device::component::LinePrinterVDD::kResourceName, in});
    };
    plug(true);
    ASSERT_NE(openHistory(), nullptr);
    tap("row0");
    ASSERT_TRUE(waitShown("singleResultHistory"));
    auto* single = qobject_cast<context::SingleResultContext*>(top());
    ASSERT_NE(single, nullptr);
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    QSignalSpy done(single, &context::SingleResultContext::jobDone);
    // Taps print and waits until the printout's header is on the paper.
    const auto printUntilTheHeader = [&](std::size_t before) {
        tap("printButton");
        ASSERT_TRUE(waitForPopup(tr.getPrinterWaitStrStr()));
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return record().find("Nitrate", before) != std::string::npos; }, kWaitMs));
    };

    struct Loss
    {
        const char* name;
        std::function<void()> lose;
        std::function<void()> regain;
    };
    std::string resource;
    const Loss losses[] = {
        {"simulator stopped", [&] { EXPECT_EQ(printer->stop(), 0); },
         [&] {
             printer = std::make_unique<testsupport::Simulator>(
                 roots, "sim-lineprinter", "ttyUSB0", std::vector<std::string>{"--model", "USB-L17"});
         }},
        {"unplugged",
         [&] {
             plug(false);
             EXPECT_TRUE(printerComponent->disconnect("ttyUSB0", resource));
         },
         [&] {
             EXPECT_TRUE(printerComponent->connect("ttyUSB0", resource));
             plug(true);
         }},
    };
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.name);
        done.clear();
        ASSERT_NO_FATAL_FAILURE(printUntilTheHeader(record().size()));
        EXPECT_EQ(g_JobActivity, 2);
        loss.lose();
        ASSERT_TRUE(waitForPopup(tr.getPrintingFailedStr()));
        ASSERT_EQ(done.count(), 1);
        EXPECT_FALSE(done.at(0).at(0).toBool());
        EXPECT_FALSE(setup::SystemInfo::instance()->m_errorStop.load()) << "no error stop";
        EXPECT_EQ(g_JobActivity, 1);
        if (loss.name == losses[0].name)
            screenshot("SingleResultHistory-printfailed");
        answerPopup("okCancelButton1");
        ASSERT_TRUE(popupsGone());

        loss.regain();
        const std::size_t before = record().size();
        ASSERT_NO_FATAL_FAILURE(printUntilTheHeader(before));
        ASSERT_TRUE(testsupport::waitUntil([&] { return done.count() == 2; }, kWaitMs));
        EXPECT_TRUE(done.at(1).at(0).toBool());
        EXPECT_TRUE(popupsGone());
        EXPECT_EQ(g_JobActivity, 1);
    }
    // The printouts' rows went to the log as debug lines; no page warned.
    testsupport::expectNoQmlWarnings(messages);
    messages.clear();
}
