// The date-and-time page of the general settings screen: the numeric
// keyboards, the date check and the clock set through the one clock setter
// (withheld on the host).

#include "setupmenu/setupmenu_rig.h"

#include "context/setupmenu/SetupSettingsContext.h"

namespace setupmenutest {

namespace {

struct EnteredDate
{
    const char* day;
    const char* month;
    const char* year;
    bool accepted;
};

} // namespace

TEST_F(SetupMenuPages, DateTimePageKeepsImpossibleDatesAndSetsTheClockForAValidOne)
{
    testsupport::ChannelLogCapture setupLog(core::log::log_channel_SETUP(), "setup-clock");
    openSetup();
    tapOnPage("setupSettingsButton");
    auto* screen = shownScreen<context::SetupSettingsContext>("setupSettingsPage");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->clockRunning());
    tapIn("settingsTable", "tableCell3");
    page = rig->waitFor("setupDateTimePage");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(screen->pageName(), QString::fromLatin1(context::SetupSettingsContext::kDateTimePage));
    EXPECT_FALSE(screen->clockRunning());
    screen->setHourValue("13");
    screen->setMinuteValue("5");
    testsupport::settle();
    screenshot("Settup_Settings_Date_Time");

    // The day through its keyboard, which names its row; a cancelled
    // keyboard changes nothing.
    tapIn("dateTimeTable", "tableCell1");
    QObject* title = rig->waitFor("keyboardTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), translator::UVTranslator::current().getDayStr());
    screenshot("Settup_Settings_Date_Time-day");
    typeIntoKeyboard("31");
    ASSERT_TRUE(keyboardClosed());
    EXPECT_EQ(screen->dayValue(), "31");

    const translator::UVTranslator& tr = translator::UVTranslator::current();
    const EnteredDate dates[] = {{"31", "4", "2023", false}, {"29", "2", "2023", false}, {"29", "2", "2024", true}};
    for (const EnteredDate& date : dates) {
        SCOPED_TRACE(std::string(date.day) + "." + date.month + "." + date.year);
        screen->setDayValue(date.day);
        screen->setMonthValue(date.month);
        screen->setYearValue(date.year);
        testsupport::settle();
        tapIn("dateTimeTable", "backButton");
        testsupport::settle();
        if (!date.accepted) {
            ASSERT_TRUE(waitForPopup(tr.getPopInfo242DatecheckStr()));
            EXPECT_EQ(screen->pageName(), QString::fromLatin1(context::SetupSettingsContext::kDateTimePage));
            EXPECT_FALSE(screen->clockRunning());
            tapPopupButton();
            EXPECT_TRUE(waitGone("okCancelMessage"));
            continue;
        }
        EXPECT_EQ(screen->pageName(), QString::fromLatin1(context::SetupSettingsContext::kPage));
        EXPECT_TRUE(screen->clockRunning());
        const core::datetime stored = storedSettings().m_datetime;
        EXPECT_EQ(stored.toString(), "2024-02-29 13:05:00");
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return setupLog.text().find("setSystemRTCTime setDayValue res: 1") != std::string::npos;
        }));
    }
}

TEST_F(SetupMenuPages, DateTimeKeyboardOpensOnlyForItsRowsWithTheirRanges)
{
    openSetup();
    tapOnPage("setupSettingsButton");
    auto* screen = shownScreen<context::SetupSettingsContext>("setupSettingsPage");
    ASSERT_NE(screen, nullptr);
    screen->showDateTimeSettingsPage();
    page = rig->waitFor("setupDateTimePage");
    const QString month = screen->monthValue();
    screen->showStringKeyboardInteraction(translator::UVTranslator::current().getMonthStr(), month);
    ASSERT_NE(rig->waitFor("keyboardInput"), nullptr);
    rig->tap("keyboardCancel");
    ASSERT_TRUE(keyboardClosed());
    EXPECT_EQ(screen->monthValue(), month);
    // Another row opens no keyboard.
    screen->showStringKeyboardInteraction(QStringLiteral("Other"), QStringLiteral("5"));
    testsupport::settle();
    EXPECT_EQ(rig->find("keyboardInput"), nullptr);
    // Back without a date change still returns to the settings page.
    tapIn("dateTimeTable", "backButton");
    EXPECT_TRUE(testsupport::waitUntil([&] { return screen->pageName() == context::SetupSettingsContext::kPage; }));
}

} // namespace setupmenutest
