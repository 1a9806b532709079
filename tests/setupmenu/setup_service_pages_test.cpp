// The service settings and service history screens: their pages over the
// stored "ServiceSetting" and the system information's service history,
// changes stored at once and mirrored into the service checks.

#include "setupmenu/setupmenu_rig.h"

#include "context/setupmenu/ServiceHistoryContext.h"
#include "context/setupmenu/ServiceSettingsContext.h"
#include "support/foreign_lease.h"

namespace setupmenutest {

namespace {

void storeServiceSettings(resource::component::ResourceServiceProxy& service, std::int16_t life, bool reminder,
                          std::int16_t daysBefore)
{
    resource::ServiceSettingRecord_AddSession add;
    service.requestSession(add);
    ASSERT_TRUE(add.isActive());
    add.getRecord().m_serviceLife = life;
    add.getRecord().m_reminder = reminder;
    add.getRecord().m_daysBeforeExpiry = daysBefore;
    ASSERT_TRUE(add.commit());
    service.releaseSession(add);
}

ServiceSettingRecord storedServiceSettings(resource::component::ResourceServiceProxy& service)
{
    ServiceSettingRecord record;
    resource::ServiceSettingRecord_ReadSession read("ServiceSetting");
    service.requestSession(read);
    if (read.isActive())
        record = read.getRecord();
    service.releaseSession(read);
    return record;
}

// The system information's service state, restored when the test ends.
struct ServiceStateScope
{
    ServiceStateScope()
    {
        bool read = false;
        history = info->serviceHistory(&read);
        historyRead = read;
    }
    ~ServiceStateScope()
    {
        info->setServiceHistory(history, historyRead);
        info->m_serviceLife = life;
        info->m_daysBeforeExpiry = daysBefore;
        info->m_reminder = reminder;
        info->m_initialDate = initialDate;
        info->m_initialDateEnabled = initialEnabled;
    }
    setup::SystemInfo* info = setup::SystemInfo::instance();
    std::list<setup::ServiceHistoryItem> history;
    bool historyRead = false;
    std::int16_t life = info->m_serviceLife;
    std::int16_t daysBefore = info->m_daysBeforeExpiry;
    bool reminder = info->m_reminder;
    core::datetime initialDate = info->m_initialDate;
    bool initialEnabled = info->m_initialDateEnabled;
};

context::ServiceSettingsContext* openServiceSettings(hmi::ContextManager* navigator)
{
    auto* screen = new context::ServiceSettingsContext(navigator);
    navigator->pushContext(screen);
    return screen;
}

} // namespace

TEST_F(SetupMenuPages, ServiceSettingsShowTheDatesAndStoreEachChangeAtOnce)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    ServiceStateScope state;
    state.info->setServiceHistory({{"Service", core::datetime(2024, 3, 1, 10, 0, 0)}}, true);
    state.info->m_initialDate = core::datetime(2023, 1, 15, 8, 0, 0);
    changeSettings([](GeneralSettingsRecord& record) { record.m_dateFormat = eDateFormatid_DateFormat_EUR; });
    storeServiceSettings(*serviceProxy, 1, true, 5);

    context::ServiceSettingsContext* screen = openServiceSettings(navigator());
    page = rig->waitFor("serviceSettingsPage");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(gridRows("serviceSettingsTable"),
              (QList<QStringList>{{tr.getInitialOperationStr(), "15/01/2023"},
                                  {tr.getLastServiceStr(), "01/03/2024"},
                                  {tr.getServiceLifeStr(), "1 " + tr.getDayStr()},
                                  {tr.getNextServiceStr(), "02/03/2024"},
                                  {tr.getReminderStr(), tr.getBoolYesStr()},
                                  {tr.getDaysBeforeExpiryStr(), "5"}}));
    screenshot("Service_Settings");

    // The service life through the keyboard: stored, mirrored, the next
    // service moved.
    tapOnPage("tableCell3");
    ASSERT_NO_FATAL_FAILURE(typeIntoKeyboard("365"));
    EXPECT_TRUE(keyboardClosed());
    EXPECT_EQ(gridValue("serviceSettingsTable", tr.getServiceLifeStr()), "365 " + tr.get1098DaysStr());
    EXPECT_EQ(gridValue("serviceSettingsTable", tr.getNextServiceStr()), "01/03/2025");
    EXPECT_EQ(storedServiceSettings(*serviceProxy).m_serviceLife, 365);
    EXPECT_EQ(state.info->m_serviceLife, 365);

    // The reminder off: the days row goes, the stored days stay.
    state.info->m_hourCounter = 7;
    tapOnPage("tableCell5");
    EXPECT_EQ(gridLabels("serviceSettingsTable").size(), 5);
    EXPECT_FALSE(storedServiceSettings(*serviceProxy).m_reminder);
    EXPECT_EQ(storedServiceSettings(*serviceProxy).m_daysBeforeExpiry, 5);
    EXPECT_FALSE(state.info->m_reminder);
    EXPECT_EQ(state.info->m_hourCounter, 7);
    // On again: the checks start their intervals anew.
    screen->setReminderValue(tr.getBoolYesStr());
    testsupport::settle();
    EXPECT_EQ(state.info->m_hourCounter, 0);
    EXPECT_EQ(gridLabels("serviceSettingsTable").last(), tr.getDaysBeforeExpiryStr());
}

TEST_F(SetupMenuPages, ServiceSettingsKeyboardsKeepTheirRangesAndCancelChangesNothing)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    ServiceStateScope state;
    storeServiceSettings(*serviceProxy, 365, true, 10);
    context::ServiceSettingsContext* screen = openServiceSettings(navigator());
    page = rig->waitFor("serviceSettingsPage");
    // The number before the unit opens the keyboard.
    screen->showStringKeyboardInteraction(tr.getServiceLifeStr(), "365 " + tr.get1098DaysStr());
    ASSERT_NE(screen->currentKeyboard(), nullptr);
    QObject* input = rig->waitFor("keyboardInput");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->property("text").toString(), "365");
    model::KeyboardInteractionModel::KeyboardResult cancel;
    cancel.result = model::KeyboardInteractionModel::KeyboardResult_Cancel;
    cancel.value = "400";
    screen->keyboardResponse(cancel);
    EXPECT_EQ(storedServiceSettings(*serviceProxy).m_serviceLife, 365);
    // Another row's name opens nothing; a text that is no number stores 0.
    model::BrelantisKeyboardModel* open = screen->currentKeyboard();
    screen->showStringKeyboardInteraction(tr.getReminderStr(), tr.getBoolYesStr());
    EXPECT_EQ(screen->currentKeyboard(), open);
    screen->setDaysBeforeExpiryValue("abc");
    EXPECT_EQ(storedServiceSettings(*serviceProxy).m_daysBeforeExpiry, 0);
    EXPECT_EQ(state.info->m_daysBeforeExpiry, 0);
}

TEST_F(SetupMenuPages, ServiceSettingsWithoutTheLeaseShowTheCheckedValuesAndTakeNoChange)
{
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    ServiceStateScope state;
    storeServiceSettings(*serviceProxy, 200, false, 3);
    state.info->m_serviceLife = 200;
    state.info->m_reminder = false;
    testsupport::ForeignLease<resource::ServiceSettingRecord_EditSession> other(serviceProxy, "ServiceSetting");
    ASSERT_TRUE(other.isActive());
    context::ServiceSettingsContext* screen = openServiceSettings(navigator());
    page = rig->waitFor("serviceSettingsPage");
    EXPECT_FALSE(screen->editable());
    EXPECT_EQ(gridValue("serviceSettingsTable", tr.getServiceLifeStr()), "200 " + tr.get1098DaysStr());
    EXPECT_FALSE(testsupport::findObject<QQuickItem>(page, QStringLiteral("tableCell3"))->isEnabled());
    screen->setServiceLifeValue("10");
    screen->setReminderValue(tr.getBoolYesStr());
    EXPECT_EQ(state.info->m_serviceLife, 200);
    EXPECT_FALSE(state.info->m_reminder);
    EXPECT_EQ(screen->serviceLifeValue(), "200 " + tr.get1098DaysStr());
}

TEST_F(SetupMenuPages, ServiceHistoryListsTheServicesNewestFirstInTheUsersFormat)
{
    ServiceStateScope state;
    state.info->setServiceHistory({{"Installation", core::datetime(2022, 5, 2, 9, 30, 15)},
                                   {"Yearly service", core::datetime(2023, 5, 3, 14, 5, 0)},
                                   {"Lamp change", core::datetime(2024, 6, 4, 16, 45, 30)}},
                                  true);
    changeSettings([](GeneralSettingsRecord& record) {
        record.m_dateFormat = eDateFormatid_DateFormat_YearFirst;
        record.m_timeFormat = eTimeFormatid_TimeFormat_24h;
    });
    auto* screen = new context::ServiceHistoryContext(navigator());
    navigator()->pushContext(screen);
    page = rig->waitFor("serviceHistoryPage");
    ASSERT_NE(page, nullptr);
    model::NormalListModel* shown = screen->getModel();
    EXPECT_EQ(shown->rows(), (model::TextRows{{"2024/06/04 16:45", "Lamp change"},
                                              {"2023/05/03 14:05", "Yearly service"},
                                              {"2022/05/02 09:30", "Installation"}}));
    // Under its title, and with entries no word of an empty history.
    EXPECT_EQ(shownText("pageTitle"), translator::UVTranslator::current().getServiceHistoryPageTitle());
    EXPECT_EQ(testsupport::findObject(page, QStringLiteral("emptyHistoryText")), nullptr);
    screenshot("Service_History");
    // An unknown time format shows the seconds; each read is a new model.
    changeSettings([](GeneralSettingsRecord& record) { record.m_timeFormat = static_cast<ETimeFormat>(7); });
    model::NormalListModel* again = screen->getModel();
    EXPECT_NE(again, shown);
    EXPECT_EQ(again->rows().front().front(), "2024/06/04 16:45:30");

    // Without a history read: the header alone, and the page says the
    // history is empty.
    state.info->setServiceHistory({}, false);
    context::ServiceHistoryContext empty(navigator());
    EXPECT_TRUE(empty.getModel()->rows().empty());
    screen->backBtnClicked();
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig->find("serviceHistoryPage") == nullptr; }));
    navigator()->pushContext(new context::ServiceHistoryContext(navigator()));
    page = rig->waitFor("serviceHistoryPage");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(shownText("emptyHistoryText"),
              translator::UVTranslator::current().getServiceHistoryEmptyText());
    EXPECT_EQ(shownText("pageTitle"), translator::UVTranslator::current().getServiceHistoryPageTitle());
    screenshot("Service_History-empty");
}

} // namespace setupmenutest
