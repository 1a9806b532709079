// The instrument status table and its export to the stick, over the stored
// service methods and the simulated measuring cell.

#include "setupmenu/setupmenu_rig.h"

#include "context/setupmenu/InstrumentStatus.h"
#include "context/setupmenu/SetupSettingsContext.h"
#include "importexport/FactoryMethods.h"
#include "importexport/component/ImportExportDelegate.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/MF_Adjustment.h"
#include "methods/steps/MF_LightSourceInitialization.h"
#include "model/WaitingPopupInteractionModel.h"
#include "resource/MethodSessions.h"
#include "support/pulled_stick.h"
#include "support/read_only_folders.h"
#include "util/Spreadsheet.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <filesystem>
#include <map>
#include <memory>

namespace setupmenutest {

namespace {

// Changes the record of the first step of the type in the stored method.
template <typename Step, typename Change>
void changeStep(resource::component::ResourceServiceProxy& service, const char* methodName, Change change)
{
    resource::MethodEditSession edit(methodName);
    service.requestSession(edit);
    ASSERT_TRUE(edit.isActive()) << methodName;
    std::shared_ptr<method::MFNode> step;
    MethodHelper::findMFByType(edit.getMethod(), Step::kTypeId, step);
    auto typed = std::dynamic_pointer_cast<Step>(step);
    ASSERT_NE(typed, nullptr) << methodName;
    change(typed->getRecord());
    ASSERT_TRUE(edit.commit());
    service.releaseSession(edit);
}

// The status file's rows: one per line, each cell ended by ",".
// Two log files in the data root's log folder; answers how many files there
// a status export copies (any other log file the rig wrote counts too).
int plantLogFiles(const std::string& dataRoot)
{
    for (const char* name : {"a.log", "b.log"})
        if (!testsupport::writeFile(dataRoot + "logs/" + name, name))
            return 0;
    int logs = 0;
    for (const QString& name : QDir(QString::fromStdString(dataRoot + "logs")).entryList(QDir::Files))
        logs += name.contains(QLatin1String("log"));
    return logs;
}

std::vector<std::vector<std::string>> statusRows(const std::string& folder)
{
    std::vector<std::vector<std::string>> rows;
    const QStringList files = QDir(QString::fromStdString(folder)).entryList({"KovaUV_VIS_status_*.csv"});
    EXPECT_EQ(files.size(), 1);
    if (files.isEmpty())
        return rows;
    const QString text =
        QString::fromStdString(testsupport::readFile(folder + "/" + files.first().toStdString()));
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        QStringList cells = line.split(',');
        if (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        std::vector<std::string> row;
        for (const QString& cell : cells)
            row.push_back(cell.toStdString());
        rows.push_back(row);
    }
    return rows;
}

std::string valueOf(const std::vector<std::vector<std::string>>& rows, const QString& label)
{
    for (const auto& row : rows)
        if (!row.empty() && row.front() == label.toStdString())
            return row.size() > 1 ? row[1] : std::string();
    return "(missing)";
}

int rowOf(const std::vector<std::vector<std::string>>& rows, const std::string& cell)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (const std::string& text : rows[i])
            if (text == cell)
                return static_cast<int>(i);
    return -1;
}

} // namespace

TEST_F(SetupMenuPages, StatusExportOfTheVisCellHoldsTheStatusTable)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    ASSERT_NO_FATAL_FAILURE(startCell("vis"));
    ASSERT_TRUE(cell.control("position=2"));
    for (const auto& m : importexport::warmUpMethods())
        addMethod(*m);
    for (const auto& m : importexport::adjustmentMethods())
        addMethod(*m);
    changeStep<method::MF_LightSourceInitialization>(*serviceProxy, "X04", [](auto& record) {
        record.m_lightSourceInitialState = eLow;
    });
    changeStep<method::MF_Adjustment>(*serviceProxy, "Z01", [](MFAdjustmentRecord& record) {
        record.m_measurementDoneTime = "2024-02-03 10:20:30";
        record.m_str_results = "1.5,2.5";
    });
    changeStep<method::MF_Adjustment>(*serviceProxy, "Y01", [](MFAdjustmentRecord& record) {
        record.m_measurementDoneTime = "2024-02-04 11:00:00";
        record.m_str_results = "3300,0.0012;9000,0.0034;odd;";
    });
    ASSERT_TRUE(cell.cell->delegate());
    {
        device::component::DeviceLease<resource::MeasureCellProxy_ExecuteSession> lease(serviceProxy.get(),
                                                                                       "RES_MEASURECELL");
        ASSERT_TRUE(lease.isActive());
        errorhandling::ErrInfo moved;
        ASSERT_TRUE(lease.proxy()->switchWavelength(5461).get(moved, 60000));
        ASSERT_TRUE(moved.isOK());
    }

    context::InstrumentStatus::ScreenValues screen;
    screen.lampHoursValue = "12";
    ASSERT_TRUE(context::InstrumentStatus::exportSystemInfoToUsb(
        serviceProxy, project.getImportExportProxy(), screen));
    const auto rows = statusRows(stickRoot());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), (std::vector<std::string>{tr.getCommonInstrumentTypeStr().toStdString(), "KovaVIS"}));
    EXPECT_EQ(valueOf(rows, tr.getLampUsageHoursStr()), "12");
    EXPECT_EQ(valueOf(rows, tr.getFilterInitialText()), "Failed");
    EXPECT_EQ(valueOf(rows, tr.getLightSourceInitialText()), "Low");
    EXPECT_EQ(valueOf(rows, tr.get1151SampleHolderPositionStr()), "\xC3\x98" "16 mm");
    EXPECT_EQ(valueOf(rows, tr.get1153CurrentWavelengthStr()), "546.1 nm");
    EXPECT_EQ(valueOf(rows, tr.get1156CurrentGainStr()), "3");
    EXPECT_EQ(valueOf(rows, tr.get1149LidStatusStr()).empty(), false);
    // The dark current rows, then the baseline's: one per item and entry.
    const int dark = rowOf(rows, tr.getAdjustDarkcurrentTitleStr().toStdString());
    const int baseline = rowOf(rows, tr.get1148BaselineAdjustmentStr().toStdString());
    ASSERT_GE(dark, 0);
    ASSERT_GT(baseline, dark);
    EXPECT_EQ(rows[dark + 1].back(), "1.5");
    EXPECT_EQ(rows[dark + 2].back(), "2.5");
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(baseline + 4));
    EXPECT_EQ(rows[baseline + 1], (std::vector<std::string>{"3300", "0.0012"}));
    EXPECT_EQ(rows[baseline + 2], (std::vector<std::string>{"9000", "0.0034"}));
    EXPECT_EQ(rows[baseline + 3].front(), "odd");
}

TEST_F(SetupMenuPages, StatusTableOfTheUvEditionWithoutMethodsOrCell)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    ASSERT_NO_FATAL_FAILURE(startEdition("uv"));
    g_OpticalUnitSerialNumber.clear();
    g_OpticalUnitFirmwareVersion.clear();
    context::InstrumentStatus::ScreenValues screen;
    screen.lampFlashesValue = "100000";
    util::Spreadsheet table(std::string(), "\t");
    context::InstrumentStatus::getSystemInfoData(table, serviceProxy, screen);
    std::vector<std::vector<std::string>> rows;
    for (const util::Spreadsheet::Row& row : table.rows())
        rows.push_back(row);
    EXPECT_EQ(valueOf(rows, tr.getCommonInstrumentTypeStr()), "KovaUV");
    EXPECT_EQ(valueOf(rows, tr.getLampUsageFlashesStr()), "100000");
    EXPECT_EQ(valueOf(rows, tr.getLampUsageHoursStr()), "(missing)");
    EXPECT_EQ(rowOf(rows, tr.getAdjustDarkcurrentTitleStr().toStdString()), -1);
    // Unread identity, methods and cell values.
    EXPECT_EQ(valueOf(rows, tr.getSNROpticalUnitStr()), "--");
    EXPECT_EQ(valueOf(rows, tr.getFWOpticalUnitStr()), "--");
    EXPECT_EQ(valueOf(rows, tr.getGratingInitialText()), "--");
    EXPECT_EQ(valueOf(rows, tr.get1152FilterPositionStr()), "--");
    EXPECT_EQ(valueOf(rows, tr.get1153CurrentWavelengthStr()), "--");
    EXPECT_EQ(valueOf(rows, tr.get1151SampleHolderPositionStr()), "none");
    EXPECT_EQ(valueOf(rows, tr.get1148BaselineAdjustmentStr()), "--");
    EXPECT_EQ(rows.back().front(), tr.get1148BaselineAdjustmentStr().toStdString());
}

} // namespace setupmenutest

namespace setupmenutest {

TEST_F(SetupMenuPages, SettingsScreenExportsTheStatusBehindTheWaitingPopupAndTellsTheOutcome)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    openSetup();
    tapOnPage("setupSettingsButton");
    auto* screen = qobject_cast<context::SetupSettingsContext*>(top());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->checkUSBAvailable());
    screen->showWaitingPopup();
    screen->exportSystemInfoToUsb();
    ASSERT_TRUE(waitForPopup(tr.getPopup_ExportSuccessfulPopContentStr()));
    EXPECT_FALSE(statusRows(stickRoot()).empty());
    EXPECT_EQ(setup::SystemInfo::instance()->m_isUsbExportRunning, 1);
    tapPopupButton();
    EXPECT_TRUE(testsupport::waitUntil([] { return setup::SystemInfo::instance()->m_isUsbExportRunning == 0; }));

    // A folder where the status file goes: it is neither opened nor
    // replaced, and the failure says so (the log files are copied all the
    // same), instead of asking to check the stick's room.
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyy_MM_dd"));
    for (const QString& name :
         QDir(QString::fromStdString(stickRoot())).entryList({"KovaUV_VIS_status_*.csv"}))
        ASSERT_TRUE(QFile::remove(QString::fromStdString(stickRoot() + "/") + name));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(stickRoot() + "/KovaUV_VIS_status_") + day + ".csv"));
    screen->exportSystemInfoToUsb();
    EXPECT_TRUE(testsupport::waitUntil([&] {
        QObject* message = find("okCancelMessage");
        return message != nullptr && message->property("visible").toBool() &&
               message->property("text").toString().startsWith(tr.getUsbStickFileRefusedStr());
    }));
    screenshot("Setup_Settings-statusNameNotAFile");
    tapPopupButton();

    // A stick that takes no writes: the failure names the write protection.
    ASSERT_TRUE(QDir(QString::fromStdString(stickRoot())).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(stickRoot())));
    setup::SystemInfo::instance()->setRootPath(stickRoot());
    {
        const testsupport::ReadOnlyFolders readOnly({stickRoot()});
        ASSERT_TRUE(readOnly.done());
        screen->exportSystemInfoToUsb();
        EXPECT_TRUE(waitForPopup(tr.getUsbStickReadOnlyStr()));
        screenshot("Setup_Settings-statusWriteProtected");
    }
    tapPopupButton();

    // The stick gone before the export: the failure names the stick.
    setup::SystemInfo::instance()->setRootPath(roots.dataRoot() + "missing");
    screen->exportSystemInfoToUsb();
    EXPECT_TRUE(waitForPopup(tr.getPopupImportFailedContent1Str()));
}

// The stick pulled while the waiting popup shows, after the export row found
// it: the failure names the missing stick, as the export without a stick
// does, not the stick's room.
TEST_F(SetupMenuPages, TheStatusExportWithTheStickPulledNamesTheMissingStick)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    openSetup();
    tapOnPage("setupSettingsButton");
    auto* screen = shownScreen<context::SetupSettingsContext>("setupSettingsPage");
    ASSERT_NE(screen, nullptr);
    rig->tap("tab1");
    testsupport::settle();
    const int row = gridLabels("systemInfoTable").indexOf(tr.getExportStr());
    ASSERT_GE(row, 0);
    for (int shown = 0; shown < row / 6; ++shown)
        tapIn("systemInfoTable", "pageRight");
    // Pulled as the waiting popup is asked for, after the row's check and
    // before the export starts, as the stick's component reports it: the
    // folder gone, then the observer told.
    bool pulled = false;
    const QMetaObject::Connection pull = QObject::connect(
        &rig->controller(), &hmi::InteractionController::startInteractionAsync, &rig->controller(),
        [&](model::AbstractInteractionModel* started, int) {
            if (pulled || qobject_cast<model::WaitingPopupInteractionModel*>(started) == nullptr)
                return;
            pulled = QDir().rename(QString::fromStdString(stickRoot()),
                                   QString::fromStdString(roots.dataRoot() + "pulled"));
            setup::SystemInfo::instance()->setRootPath(std::string());
            usb->setUsbMemoryStickStatus(false);
        },
        Qt::DirectConnection);
    tapIn("systemInfoTable", QStringLiteral("tableCell%1").arg(row % 6 + 1).toLatin1().constData());
    ASSERT_TRUE(waitForPopup(tr.getPopupImportFailedContent1Str()));
    QObject::disconnect(pull);
    EXPECT_TRUE(pulled);
    screenshot("Setup_Settings-export-stickpulled");
    EXPECT_TRUE(QDir(QString::fromStdString(roots.dataRoot() + "pulled"))
                    .entryList({"KovaUV_VIS_status_*.csv"})
                    .isEmpty());
    tapPopupButton();
    EXPECT_TRUE(
        testsupport::waitUntil([] { return setup::SystemInfo::instance()->m_isUsbExportRunning == 0; }));
}

// The stick pulled once the status file stands, as the first log file is
// begun, and a lazy unmount leaves the mount folder bare: the export fails
// naming the missing stick and what was written; nothing is made in the
// mount folder and no success is shown.
TEST_F(SetupMenuPages, AStatusExportWhoseStickGoesAfterTheStatusFileSaysWhatStands)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    const int logs = plantLogFiles(roots.dataRoot());
    ASSERT_GE(logs, 2);
    openSetup();
    tapOnPage("setupSettingsButton");
    auto* screen = shownScreen<context::SetupSettingsContext>("setupSettingsPage");
    ASSERT_NE(screen, nullptr);
    const std::string pulled = roots.dataRoot() + "pulled";
    {
        const testsupport::PulledStick pull(stickRoot(), pulled, 1, false, true);
        ASSERT_TRUE(screen->checkUSBAvailable());
        screen->showWaitingPopup();
        screen->exportSystemInfoToUsb();
        ASSERT_TRUE(waitForPopup(tr.getPopupImportFailedContent1Str() + QLatin1Char('\n') +
                                 tr.getExportFilesWrittenCountStr(1).arg(1).arg(1 + logs)));
        EXPECT_TRUE(pull.pulled());
    }
    screenshot("Setup_Settings-export-stickpulled-written");
    EXPECT_TRUE(testsupport::namesIn(stickRoot()).empty());
    int files = 0;
    for (const auto& [name, bytes] : testsupport::treeOf(pulled))
        if (bytes != "/") {
            ++files;
            EXPECT_EQ(name.rfind("KovaUV_VIS_status_", 0), 0u) << name;
        }
    EXPECT_EQ(files, 1);
    tapPopupButton();
    EXPECT_TRUE(
        testsupport::waitUntil([] { return setup::SystemInfo::instance()->m_isUsbExportRunning == 0; }));
}

} // namespace setupmenutest

namespace setupmenutest {

// A status export stopped on the stick after or instead of its status file:
// the status file's own name a link, the stick's log folder a link, or the
// stick pulled once the status file stands, as the log folder is to be
// made. Each says why, with the count of the files written of all meant
// for the stick (the status file and the log files).
TEST_F(SetupMenuPages, AStoppedStatusExportCountsTheLogFilesItMeantToWrite)
{
    namespace fs = std::filesystem;
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    const int logs = plantLogFiles(roots.dataRoot());
    ASSERT_GE(logs, 2);
    const std::string outside = roots.dataRoot() + "outside";
    ASSERT_TRUE(fs::create_directories(outside));
    ASSERT_TRUE(testsupport::writeFile(outside + "/kept.csv", "kept"));
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyy_MM_dd"));
    const std::string status = ("KovaUV_VIS_status_" + day + ".csv").toStdString();
    const std::string pulled = roots.dataRoot() + "pulled";
    openSetup();
    tapOnPage("setupSettingsButton");
    auto* screen = shownScreen<context::SetupSettingsContext>("setupSettingsPage");
    ASSERT_NE(screen, nullptr);
    enum Stop
    {
        kStatusLink,
        kLogFolderLink,
        kPulledBeforeTheLogFolder,
    };
    const struct
    {
        Stop stop;
        int written;
        QString why;
        const char* grab;
    } rows[] = {
        {kStatusLink, logs, tr.getUsbStickLinkRefusedStr(), "Setup_Settings-statusNameALink"},
        {kLogFolderLink, 1, tr.getUsbStickLinkRefusedStr(), "Setup_Settings-statusLogFolderALink"},
        {kPulledBeforeTheLogFolder, 1, tr.getPopupImportFailedContent1Str(),
         "Setup_Settings-statusPulledBeforeTheLogFolder"},
    };
    const auto unhook = std::shared_ptr<void>(nullptr, [](void*) {
        importexport::component::ImportExportDelegate::setBeforeLogFolderForTesting({});
    });
    for (const auto& row : rows) {
        SCOPED_TRACE(row.grab);
        fs::remove_all(stickRoot());
        fs::remove_all(pulled);
        ASSERT_TRUE(fs::create_directories(stickRoot()));
        setup::SystemInfo::instance()->setRootPath(stickRoot());
        usb->setUsbMemoryStickStatus(true);
        if (row.stop == kStatusLink)
            fs::create_symlink(outside + "/kept.csv", stickRoot() + "/" + status);
        if (row.stop == kLogFolderLink)
            fs::create_symlink(outside, stickRoot() + "/logfiles");
        const std::string stick = stickRoot();
        importexport::component::ImportExportDelegate::setBeforeLogFolderForTesting(
            [pull = row.stop == kPulledBeforeTheLogFolder, stick, pulled] {
                std::error_code error;
                if (pull)
                    fs::rename(stick, pulled, error);
            });
        ASSERT_TRUE(screen->checkUSBAvailable());
        screen->showWaitingPopup();
        screen->exportSystemInfoToUsb();
        ASSERT_TRUE(
            waitForPopup(row.why + QLatin1Char('\n') +
                         tr.getExportFilesWrittenCountStr(row.written).arg(row.written).arg(1 + logs)));
        screenshot(row.grab);
        EXPECT_EQ(testsupport::treeOf(outside), (std::map<std::string, std::string>{{"kept.csv", "kept"}}));
        tapPopupButton();
        EXPECT_TRUE(
            testsupport::waitUntil([] { return setup::SystemInfo::instance()->m_isUsbExportRunning == 0; }));
    }
}

} // namespace setupmenutest
