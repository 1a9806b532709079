// The service access screen in the running user interface.

#include "setupmenu/setupmenu_rig.h"

#include "context/HomeScreens.h"
#include "context/SetupServiceContext.h"

#include <QSignalSpy>

namespace setupmenutest {

TEST_F(SetupMenuPages, ServiceAccessOpensHistoryAndSettingsAndGoesBack)
{
    context::SetupContext* menu = openSetup();
    ASSERT_NE(menu, nullptr);
    auto* screen = new context::SetupServiceContext(navigator());
    navigator()->pushContext(screen);
    page = rig->waitFor("setupServicePage");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(shown("serviceHistoryButton"));
    EXPECT_TRUE(shown("serviceSettingsButton"));
    screenshot("Setup_Service");

    for (const char* button : {"serviceHistoryButton", "serviceSettingsButton"}) {
        SCOPED_TRACE(button);
        for (int press = 0; press < 2; ++press) {
            tapOnPage(button);
            auto* opened = qobject_cast<context::ScreenStandIn*>(top());
            ASSERT_NE(opened, nullptr);
            navigator()->popContext(opened);
            testsupport::settle();
            page = rig->waitFor("setupServicePage");
        }
    }
    QSignalSpy back(screen, &context::SetupServiceContext::goBack);
    tapOnPage("backButton");
    EXPECT_EQ(back.count(), 1);
    EXPECT_EQ(top(), menu);
}

} // namespace setupmenutest
