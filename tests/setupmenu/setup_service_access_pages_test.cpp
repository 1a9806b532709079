// The service access screen in the running user interface.

#include "setupmenu/setupmenu_rig.h"

#include "context/setupmenu/SetupServiceContext.h"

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
    EXPECT_EQ(shownText("pageTitle"), translator::UVTranslator::current().getServiceStr());
    screenshot("Setup_Service");

    const std::pair<const char*, const char*> buttons[] = {
        {"serviceHistoryButton", "context::ServiceHistoryContext"},
        {"serviceSettingsButton", "context::ServiceSettingsContext"}};
    for (const auto& [button, kind] : buttons) {
        SCOPED_TRACE(button);
        context::ContextBase* before = nullptr;
        for (int press = 0; press < 2; ++press) {
            tapOnPage(button);
            context::ContextBase* opened = top();
            ASSERT_NE(opened, screen);
            EXPECT_STREQ(opened->metaObject()->className(), kind);
            EXPECT_NE(opened, before);
            before = opened;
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
