// The general settings screen in the running user interface over the stored
// "GeneralSettings", with the simulated measuring cell for the lamp.

#include "setupmenu/setupmenu_rig.h"

#include "context/lists/ImportAndExportMethodListContext.h"
#include "context/setupmenu/SetupSettingsContext.h"
#include "methods/helper/MethodHelper.h"
#include "methods/steps/MF_Blank.h"
#include "model/HomeModel.h"
#include "resource/MethodSessions.h"
#include "resource/settings/InstrumentHistoryRecord.h"
#include "support/foreign_lease.h"
#include "support/stored_history.h"
#include "translator/TranslatorManager.h"

#include <QScopeGuard>
#include <QSignalSpy>

namespace setupmenutest {

namespace {

using translator::UVTranslator;

} // namespace

TEST(SetupSettingsTexts, LampCountersAreCappedAndTheClockFollowsTheFormats)
{
    EXPECT_EQ(context::SetupSettingsContext::lampHoursText(150000), "100000");
    EXPECT_EQ(context::SetupSettingsContext::lampHoursText(99999), "99999");
    EXPECT_EQ(context::SetupSettingsContext::lampFlashesText(3000000000ULL), "2147483647");
    EXPECT_EQ(context::SetupSettingsContext::lampFlashesText(2147483647ULL), "2147483647");
    EXPECT_EQ(context::SetupSettingsContext::lampFlashesText(12), "12");

    const struct
    {
        int hour, minute, dateFormat, timeFormat;
        const char* text;
    } cases[] = {
        {13, 5, 0, 1, "09/03/2024 01:05 pm"}, {0, 10, 0, 1, "09/03/2024 12:10 am"},
        {12, 0, 0, 1, "09/03/2024 12:00 pm"}, {13, 5, 0, 0, "09/03/2024 13:05"},
        {13, 5, 1, 0, "03/09/2024 13:05"},    {13, 5, 2, 0, "2024/03/09 13:05"},
        {13, 5, 7, 0, "09/03/2024 13:05"},    {13, 5, 0, 5, "09/03/2024 13:05:30"},
    };
    for (const auto& c : cases) {
        const core::datetime value(2024, 3, 9, c.hour, c.minute, 30);
        EXPECT_EQ(context::SetupSettingsContext::formatClock(value, c.dateFormat, c.timeFormat), c.text) << c.text;
    }
}

TEST_F(SetupMenuPages, SettingsShowTheStoredValuesAndTheSystemInformation)
{
    ASSERT_NO_FATAL_FAILURE(startEdition("vis"));
    usb->setInnerBarcodeRdFlag(true);
    // Nothing read of the instrument yet.
    for (setup::IdentityText* text :
         {&g_InstrumentSerialNumber, &g_OpticalUnitSerialNumber, &g_OpticalUnitFirmwareVersion})
        text->clear();
    changeSettings([](GeneralSettingsRecord& r) { r.m_prompforBlank = true; });
    openSetup();
    tapOnPage("setupSettingsButton");
    auto* screen = shownScreen<context::SetupSettingsContext>("setupSettingsPage");
    ASSERT_NE(screen, nullptr);
    const UVTranslator& tr = UVTranslator::current();
    EXPECT_EQ(gridLabels("settingsTable"),
              (QStringList{tr.getDateFormatStr(), tr.getTimeFormatStr(), tr.getDateOrTimeStr(), tr.getAudioSignalStr(),
                           tr.getRapidMeasureStr(), tr.getRoutineModeStr(), tr.getKovaDirectWarningStr(),
                           tr.getLampSleepStr(), tr.getLampResetStr()}));
    EXPECT_EQ(gridValue("settingsTable", tr.getDateFormatStr()), tr.getEDateFormat_DD_MM_YYYY_Str());
    // Rapid measure is the prompt for the blank, inverted.
    EXPECT_EQ(gridValue("settingsTable", tr.getRapidMeasureStr()), tr.getBoolNoStr());
    EXPECT_EQ(gridValue("settingsTable", tr.getLampSleepStr()), tr.getELampSleep_never_Str());
    // The construction stamped the record with the current time.
    EXPECT_GE(storedSettings().m_datetime.toTimeT(), core::datetime().toTimeT() - 120);
    screenshot("Setup_Settings");

    rig->tap("tab1");
    testsupport::settle();
    EXPECT_TRUE(gridLabels("systemInfoTable").contains(tr.getLampUsageHoursStr()));
    EXPECT_TRUE(gridLabels("systemInfoTable").contains(tr.getTervalinVersionStr()));
    EXPECT_EQ(gridValue("systemInfoTable", tr.getOSVersionStr()), "2.0");
    // A value not read shows "--", not an empty cell.
    for (const QString& unread :
         {tr.getLampUsageHoursStr(), tr.getSNRInstrumentStr(), tr.getTervalinVersionStr(),
          tr.getSNROpticalUnitStr(), tr.getFWOpticalUnitStr()})
        EXPECT_EQ(gridValue("systemInfoTable", unread), "--") << unread.toStdString();
    screenshot("Setup_Settings-sysinfo");

    // A written switch is stored and its signal reaches the page.
    rig->tap("tab0");
    testsupport::settle();
    screen->setPromptForBlankValue(tr.getBoolYesStr());
    EXPECT_FALSE(storedSettings().m_prompforBlank);
    testsupport::settle();
    EXPECT_EQ(gridValue("settingsTable", tr.getRapidMeasureStr()), tr.getBoolYesStr())
        << gridLabels("settingsTable").join('|').toStdString();
}

// The time format's choices read as its cell does, in every language: the
// cell's 24-hour text is the list's first entry, marked.
TEST_F(SetupMenuPages, TheTimeFormatListOffersTheCellsTexts)
{
    using translator::TranslatorBase;
    changeSettings([](GeneralSettingsRecord& r) { r.m_timeFormat = eTimeFormatid_TimeFormat_24h; });
    openSetup();
    tapOnPage("setupSettingsButton");
    auto* screen = shownScreen<context::SetupSettingsContext>("setupSettingsPage");
    ASSERT_NE(screen, nullptr);
    translator::TranslatorManager* translators = translator::TranslatorManager::instance();
    ASSERT_NE(translators, nullptr);
    const auto english =
        qScopeGuard([&] { translators->loadLanguage(TranslatorBase::ELanguage::kEnglish, false); });
    const auto choiceText = [&](const char* name) {
        QObject* choice = rig->find(name);
        for (QObject* child : choice != nullptr ? choice->children() : QObjectList())
            if (child->property("text").isValid())
                return child->property("text").toString();
        return QString();
    };
    int languages = 0;
    for (int l = int(TranslatorBase::ELanguage::kMIN); l <= int(TranslatorBase::ELanguage::kMAX); ++l) {
        if (!translators->loadLanguage(static_cast<TranslatorBase::ELanguage>(l), false))
            continue;
        ++languages;
        testsupport::settle();
        const UVTranslator& tr = UVTranslator::current();
        const QString cell = screen->timeFormatValue();
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return gridValue("settingsTable", tr.getTimeFormatStr()) == cell;
        })) << l;
        tapIn("settingsTable", "tableCell2");
        QObject* list = rig->waitFor("choiceList");
        ASSERT_NE(list, nullptr) << l;
        EXPECT_EQ(choiceText("choice0"), cell) << l;
        EXPECT_TRUE(rig->find("choice0")->property("current").toBool()) << l;
        EXPECT_EQ(choiceText("choice1"), tr.getETimeFormat_am_pm_Str()) << l;
        if (l == int(TranslatorBase::ELanguage::kEnglish))
            screenshot("Setup_Settings-timeformat");
        // The same choice again closes the list and changes nothing.
        rig->tap("choice0");
        EXPECT_TRUE(testsupport::waitUntil([&] { return rig->find("choiceList") == nullptr; })) << l;
        EXPECT_EQ(storedSettings().m_timeFormat, eTimeFormatid_TimeFormat_24h) << l;
    }
    EXPECT_EQ(languages, 14);
}

TEST_F(SetupMenuPages, SettingsOnUvShowFlashesWithoutLampSleepOrResetOrTestKitVersion)
{
    ASSERT_NO_FATAL_FAILURE(startEdition("uv"));
    usb->setInnerBarcodeRdFlag(false);
    openSetup();
    tapOnPage("setupSettingsButton");
    ASSERT_NE(shownScreen<context::SetupSettingsContext>("setupSettingsPage"), nullptr);
    const UVTranslator& tr = UVTranslator::current();
    const QStringList settings = gridLabels("settingsTable");
    EXPECT_EQ(settings.size(), 7);
    EXPECT_FALSE(settings.contains(tr.getLampSleepStr()));
    EXPECT_FALSE(settings.contains(tr.getLampResetStr()));
    rig->tap("tab1");
    testsupport::settle();
    const QStringList system = gridLabels("systemInfoTable");
    EXPECT_TRUE(system.contains(tr.getLampUsageFlashesStr())) << system.join('|').toStdString();
    EXPECT_FALSE(system.contains(tr.getLampUsageHoursStr()));
    EXPECT_FALSE(system.contains(tr.getTervalinVersionStr()));
}

TEST_F(SetupMenuPages, SettingsWritesCommitOnlyChangesAndRoutineModeSetsTheExpertFlag)
{
    openSetup();
    tapOnPage("setupSettingsButton");
    auto* screen = shownScreen<context::SetupSettingsContext>("setupSettingsPage");
    ASSERT_NE(screen, nullptr);
    const UVTranslator& tr = UVTranslator::current();
    QSignalSpy dateFormat(screen, &context::SetupSettingsContext::dateFormatValueChanged);
    QSignalSpy clock(screen, &context::SetupSettingsContext::dateTimeValueChanged);
    screen->setDateFormatValue(tr.getEDateFormat_DD_MM_YYYY_Str());
    EXPECT_EQ(dateFormat.count(), 0);
    screen->setDateFormatValue(tr.getEDateFormat_YYYY_MM_DD_Str());
    EXPECT_EQ(dateFormat.count(), 1);
    EXPECT_GE(clock.count(), 1);
    EXPECT_EQ(storedSettings().m_dateFormat, eDateFormatid_DateFormat_YearFirst);
    screen->setLampSleepValue(tr.getELampSleep_3_hours_Str());
    EXPECT_EQ(storedSettings().m_lampSleep, static_cast<ELampSleepType>(2));

    // Yes twice: the flag follows even when the record already holds it.
    screen->setRoutineModeValue(tr.getBoolYesStr());
    EXPECT_TRUE(storedSettings().m_routineMode);
    g_UserMode = eExpertMode;
    screen->setRoutineModeValue(tr.getBoolYesStr());
    EXPECT_EQ(g_UserMode.load(), eRoutineMode);
    screen->setRoutineModeValue(tr.getBoolNoStr());
    EXPECT_EQ(g_UserMode.load(), eExpertMode);

    screen->setAudioSignalValue(tr.getBoolNoStr());
    EXPECT_FALSE(setup::SystemInfo::instance()->m_audioSignal.load());
    EXPECT_FALSE(storedSettings().m_audioSignal);
}

// Help mode ends with the help text it opened: "?" then starts it again,
// so that the tap after it, meant for help, opens help and changes no
// setting.
TEST_F(SetupMenuPages, SettingsHelpModeEndsWithItsHelpText)
{
    openSetup();
    tapOnPage("setupSettingsButton");
    auto* screen = shownScreen<context::SetupSettingsContext>("setupSettingsPage");
    ASSERT_NE(screen, nullptr);
    const UVTranslator& tr = UVTranslator::current();
    QObject* grid = testsupport::findObject(page, QStringLiteral("settingsTable"));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(gridLabels("settingsTable").value(5), tr.getRoutineModeStr());
    const QString routine = gridValue("settingsTable", tr.getRoutineModeStr());
    const bool stored = storedSettings().m_routineMode;
    const auto helpOfRoutineMode = [&](const std::string& grab) {
        tapIn("settingsTable", "helpButton");
        ASSERT_TRUE(grid->property("isOnlineHelpButtonClicked").toBool());
        screenshot(grab + "Mode");
        tapIn("settingsTable", "tableCell6");
        QObject* help = rig->waitFor("onlineHelp");
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->property("title").toString(), tr.getRoutineModeStr());
        screenshot(grab);
        tap("onlineHelpClose");
        ASSERT_TRUE(waitGone("onlineHelp"));
        EXPECT_FALSE(grid->property("isOnlineHelpButtonClicked").toBool()) << "still in help mode";
    };
    ASSERT_NO_FATAL_FAILURE(helpOfRoutineMode("Setup_Settings-help"));
    screenshot("Setup_Settings-helpClosed");
    ASSERT_NO_FATAL_FAILURE(helpOfRoutineMode("Setup_Settings-helpAgain"));
    EXPECT_EQ(gridValue("settingsTable", tr.getRoutineModeStr()), routine);
    EXPECT_EQ(storedSettings().m_routineMode, stored);

    // Out of help mode a tap changes the setting.
    tapIn("settingsTable", "tableCell6");
    EXPECT_TRUE(testsupport::waitUntil([&] { return storedSettings().m_routineMode != stored; }));
    EXPECT_NE(gridValue("settingsTable", tr.getRoutineModeStr()), routine);
}

TEST_F(SetupMenuPages, EveryDateReadsAsItsFormatsLabelSays)
{
    // A stored result for the history, a method file on the stick for the import list.
    store({minutesBefore(0), 1});
    storeSlots(1, 5);
    addMethod(testsupport::makeMethod("120", "My method", 1));
    importexport::component::ImportExportProxy exporter(&importExport);
    ASSERT_TRUE(exporter.exportMethodToUsbStick("120"));

    openSetup();
    tapOnPage("setupSettingsButton");
    auto* screen = shownScreen<context::SetupSettingsContext>("setupSettingsPage");
    ASSERT_NE(screen, nullptr);
    const UVTranslator& tr = UVTranslator::current();
    const QString labels[] = {tr.getEDateFormat_DD_MM_YYYY_Str(), tr.getEDateFormat_MM_DD_YYYY_Str(),
                              tr.getEDateFormat_YYYY_MM_DD_Str()};
    for (const QString& label : labels) {
        screen->setDateFormatValue(label);
        testsupport::settle();
        EXPECT_EQ(gridValue("settingsTable", tr.getDateFormatStr()), label);
        const QString shown = gridValue("settingsTable", tr.getDateOrTimeStr());
        EXPECT_TRUE(liststest::datedAsLabelled(shown, label)) << shown.toStdString() << " / " << label.toStdString();
    }
    screenshot("Setup_Settings-year-first");
    const QString yearFirst = labels[2];
    g_homeContext->getModel()->goHomeOccur();
    testsupport::settle();

    // The history and the import list in the same form.
    auto* history = openHistory();
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->entries().size(), 1u);
    const QString listed = history->getModel()->rows()[0][1];
    EXPECT_TRUE(liststest::datedAsLabelled(listed, yearFirst)) << listed.toStdString();
    EXPECT_EQ(listed, ContextHelper::formatDateTimeText(QString::fromStdString(minutesBefore(0)), storedSettings()));
    testsupport::settle();
    rig->screenshot("MultiResultsHistory-year-first", "lists");
    tap("homeButton");
    testsupport::settle();

    context::MethodListContext* list = openList(1);
    ASSERT_NE(list, nullptr);
    list->importExportClick();
    list->rowClicked(2);
    ASSERT_NE(rig->waitFor("importAndExportPopup"), nullptr);
    rig->tap("importButton");
    context::ImportAndExportMethodListContext* import = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return (import = qobject_cast<context::ImportAndExportMethodListContext*>(top())) != nullptr;
    }));
    ASSERT_NE(rig->waitFor("importAndExportSubPage"), nullptr);
    const QStringList row =
        import->getModel()->data(import->getModel()->index(0, 0), model::ListModel::ObjectRole).toStringList();
    ASSERT_EQ(row.size(), 2);
    EXPECT_TRUE(liststest::datedAsLabelled(row[1], yearFirst)) << row[1].toStdString();
    testsupport::settle();
    rig->screenshot("ImportAndExportSubPage-year-first", "lists");
}

TEST_F(SetupMenuPages, SettingsWithTheRecordLeasedElsewhereShowNothingAndWriteNothing)
{
    openSetup();
    tapOnPage("setupSettingsButton");
    auto* screen = shownScreen<context::SetupSettingsContext>("setupSettingsPage");
    ASSERT_NE(screen, nullptr);
    const UVTranslator& tr = UVTranslator::current();
    {
        testsupport::ForeignLease<resource::GeneralSettingsRecord_EditSession> held(serviceProxy, "GeneralSettings");
        ASSERT_TRUE(held.isActive());
        EXPECT_EQ(screen->dateFormatValue(), QString());
        EXPECT_EQ(screen->audioSignalValue(), QString());
        EXPECT_EQ(screen->dateTimeValue(), QString());
        g_UserMode = eExpertMode;
        screen->setRoutineModeValue(tr.getBoolYesStr());
        screen->setTimeFormatValue(tr.getETimeFormat_am_pm_Str());
        EXPECT_EQ(g_UserMode.load(), eExpertMode);
    }
    EXPECT_FALSE(storedSettings().m_routineMode);
    EXPECT_EQ(storedSettings().m_timeFormat, eTimeFormatid_TimeFormat_24h);
}

TEST_F(SetupMenuPages, SettingsExportWithoutAStickRaisesTheFlagUntilThePopupCloses)
{
    usb->setUsbMemoryStickStatus(false);
    openSetup();
    tapOnPage("setupSettingsButton");
    auto* screen = shownScreen<context::SetupSettingsContext>("setupSettingsPage");
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->checkUSBAvailable());
    EXPECT_EQ(setup::SystemInfo::instance()->m_isUsbExportRunning.load(), 1);
    ASSERT_TRUE(waitForPopup(UVTranslator::current().getPopupImportFailedContent1Str()));
    EXPECT_EQ(setup::SystemInfo::instance()->m_isUsbExportRunning.load(), 1);
    tapPopupButton();
    EXPECT_TRUE(testsupport::waitUntil([] { return setup::SystemInfo::instance()->m_isUsbExportRunning == 0; }));
}

TEST_F(SetupMenuPages, SettingsLampResetOnTheVisCellResetsClearsBlanksAndRecordsOnlyWhatTookPlace)
{
    ASSERT_NO_FATAL_FAILURE(startCell("vis"));
    ASSERT_TRUE(addRecord<resource::InstrumentHistoryRecord_AddSession>());
    addMethod(testsupport::withMeasuredBlank("101"));
    openSetup();
    tapOnPage("setupSettingsButton");
    auto* screen = shownScreen<context::SetupSettingsContext>("setupSettingsPage");
    ASSERT_NE(screen, nullptr);
    const UVTranslator& tr = UVTranslator::current();
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->lampHoursValue() == "12"; }, 30000));
    QSignalSpy done(screen, &context::SetupSettingsContext::lampResetDone);

    // No, from the page's row on its second page: neither the cell nor the
    // history.
    tapIn("settingsTable", "pageRight");
    tapIn("settingsTable", "tableCell3");
    ASSERT_TRUE(waitForPopup(tr.getLampResetContentStr()));
    tapPopupButton(tr.getBoolNoStr());
    ASSERT_TRUE(waitGone("okCancelMessage"));
    EXPECT_EQ(done.count(), 0);
    EXPECT_TRUE(testsupport::storedHistory(*serviceProxy).empty());
    EXPECT_EQ(savedBlank(*serviceProxy, "101"), "546.0,0.1,2;");

    // Yes while the cell refuses the reset: nothing recorded, nothing
    // cleared, and the popup says it failed.
    ASSERT_TRUE(cell.control("mode=busy"));
    screen->showPopUpLampReset();
    ASSERT_TRUE(waitForPopup(tr.getLampResetContentStr()));
    tapPopupButton(tr.getBoolYesStr());
    ASSERT_TRUE(done.wait(30000) || done.count() == 1);
    EXPECT_FALSE(done.at(0).at(0).toBool());
    ASSERT_TRUE(waitForPopup(tr.getEResultType_FailStr()));
    screenshot("Setup_Settings_LampResetFailed");
    tapPopupButton();
    ASSERT_TRUE(waitGone("okCancelMessage"));
    EXPECT_TRUE(testsupport::storedHistory(*serviceProxy).empty());
    EXPECT_EQ(savedBlank(*serviceProxy, "101"), "546.0,0.1,2;");
    EXPECT_EQ(screen->lampHoursValue(), "12");
    ASSERT_TRUE(cell.control("mode=normal"));

    // Yes while the reset never reaches the cell: its counter read after
    // it shows it as it was, and the reset is told as failed.
    ASSERT_TRUE(cell.control("ignore=TCLS"));
    screen->showPopUpLampReset();
    ASSERT_TRUE(waitForPopup(tr.getLampResetContentStr()));
    tapPopupButton(tr.getBoolYesStr());
    ASSERT_TRUE(done.wait(30000) || done.count() == 2);
    EXPECT_FALSE(done.at(1).at(0).toBool());
    ASSERT_TRUE(waitForPopup(tr.getEResultType_FailStr()));
    tapPopupButton();
    ASSERT_TRUE(waitGone("okCancelMessage"));
    EXPECT_TRUE(testsupport::storedHistory(*serviceProxy).empty());
    EXPECT_EQ(savedBlank(*serviceProxy, "101"), "546.0,0.1,2;");
    EXPECT_EQ(screen->lampHoursValue(), "12");
    ASSERT_TRUE(cell.control("ignore="));

    screen->showPopUpLampReset();
    ASSERT_TRUE(waitForPopup(tr.getLampResetContentStr()));
    tapPopupButton(tr.getBoolYesStr());
    ASSERT_TRUE(done.wait(30000) || done.count() == 3);
    EXPECT_TRUE(done.at(2).at(0).toBool());
    EXPECT_TRUE(waitForPopup(tr.get1109LampUsageResetContentStr()));
    EXPECT_TRUE(testsupport::waitUntil([&] { return screen->lampHoursValue() == "0"; }, 30000));
    EXPECT_EQ(savedBlank(*serviceProxy, "101"), "");
    const auto history = testsupport::storedHistory(*serviceProxy);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].m_operation_type, eInstrumentHistoryOperationType_General);
    EXPECT_EQ(history[0].m_old_lampUsage, "12");
    EXPECT_EQ(history[0].m_new_lampUsage, "0");
}

} // namespace setupmenutest
