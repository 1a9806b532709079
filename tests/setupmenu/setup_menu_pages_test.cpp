// The setup menu and the shutdown popup in the running user interface.

#include "setupmenu/setupmenu_rig.h"

#include "context/setupmenu/ShutDownContext.h"
#include "translator/TranslatorManager.h"

namespace setupmenutest {

namespace {

// The menu's buttons by objectName, the screen each opens, and whether
// its goHome is relayed to the home screen.
struct MenuEntry
{
    const char* button;
    bool relaysHome;
};
const MenuEntry kMenuEntries[] = {
    {"setupSettingsButton", false},   {"setupLanguageButton", false}, {"setupAdjustmentButton", true},
    {"setupDiagnosticsButton", true}, {"setupToolboxButton", true},   {"setupTervalinButton", false},
};

} // namespace

TEST_F(SetupMenuPages, MenuShowsSixScreensWithTheBuiltInReader)
{
    usb->setInnerBarcodeRdFlag(true);
    context::SetupContext* menu = openSetup();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->innerBarcodeReaderState());
    for (const MenuEntry& entry : kMenuEntries)
        EXPECT_TRUE(shown(entry.button)) << entry.button;
    EXPECT_EQ(shownText("setupTervalinButtonText"), translator::UVTranslator::current().getSetupTervalinText());
    EXPECT_EQ(shownText("pageTitle"), translator::UVTranslator::current().getSetupTitle());
    screenshot("Setup");
}

// Thai names are the tallest: they stay below their pictures, inside the frames.
TEST_F(SetupMenuPages, ThaiNamesStayInsideTheirFrames)
{
    translator::TranslatorManager* translators = translator::TranslatorManager::instance();
    ASSERT_NE(translators, nullptr);
    ASSERT_TRUE(translators->loadLanguage(translator::TranslatorBase::ELanguage::kThai, false));
    context::SetupContext* menu = openSetup();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(shown("setupSettingsButton"));
    screenshot("Setup-th");
    EXPECT_TRUE(translators->loadLanguage(translator::TranslatorBase::ELanguage::kEnglish, false));
}

TEST_F(SetupMenuPages, MenuWithoutTheBuiltInReaderHidesTheTestKitButtonAndLogsIt)
{
    testsupport::ChannelLogCapture always(core::log::log_channel_ALWAYS(), "setup-menu");
    usb->setInnerBarcodeRdFlag(false);
    context::SetupContext* menu = openSetup();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->innerBarcodeReaderState());
    EXPECT_FALSE(shown("setupTervalinButton"));
    EXPECT_TRUE(shown("setupToolboxButton"));
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return always.text().find("Get inner barcode reader state failed!!") != std::string::npos; }));
    // The state follows a reader plugged later.
    menu->setInnerBarcodeReaderState(true);
    testsupport::settle();
    EXPECT_TRUE(shown("setupTervalinButton"));
}

TEST_F(SetupMenuPages, EachButtonPushesANewScreenAndTheSubScreensGoHomeThroughTheMenu)
{
    usb->setInnerBarcodeRdFlag(true);
    for (const MenuEntry& entry : kMenuEntries) {
        SCOPED_TRACE(entry.button);
        context::SetupContext* menu = openSetup();
        ASSERT_NE(menu, nullptr);
        const std::size_t depth = navigator()->getContextStack().size();
        // Twice: a screen of the kind already on the stack does not stop
        // a second one.
        tapOnPage(entry.button);
        ASSERT_EQ(navigator()->getContextStack().size(), depth + 1);
        context::ContextBase* first = top();
        navigator()->popContext(first);
        testsupport::settle();
        page = rig->waitFor("setupPage");
        tapOnPage(entry.button);
        ASSERT_EQ(navigator()->getContextStack().size(), depth + 1);
        context::ContextBase* second = top();
        EXPECT_NE(second, menu);
        // A sub-screen's home request reaches the home screen only where the
        // menu relays it.
        int homes = 0;
        QObject::connect(menu, &context::SetupContext::goHome, [&homes] { ++homes; });
        if (second->metaObject()->indexOfSignal("goHome()") >= 0)
            QMetaObject::invokeMethod(second, "goHome");
        testsupport::settle();
        EXPECT_EQ(homes, entry.relaysHome ? 1 : 0);
        if (entry.relaysHome)
            EXPECT_TRUE(testsupport::waitUntil([&] { return navigator()->getContextStack().empty(); }));
        else
            navigator()->resetContextStack();
        testsupport::settle();
    }
}

TEST_F(SetupMenuPages, HomeButtonPopsTheMenuAndGoesHome)
{
    context::SetupContext* menu = openSetup();
    ASSERT_NE(menu, nullptr);
    int homes = 0;
    QObject::connect(menu, &context::SetupContext::goHome, [&homes] { ++homes; });
    tapOnPage("homeButton");
    EXPECT_EQ(homes, 1);
    EXPECT_TRUE(testsupport::waitUntil([&] { return navigator()->getContextStack().empty(); }));
}

TEST_F(SetupMenuPages, ShutdownPopupCoversThePageAtOnce)
{
    openSetup();
    g_homeContext->PowerOffClicked();
    auto* shutdown = qobject_cast<context::ShutDownContext*>(top());
    ASSERT_NE(shutdown, nullptr);
    QObject* popup = rig->waitFor("shutDownPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->property("visible").toBool());
    EXPECT_EQ(popup->property("width").toInt(), rig->window()->width());
    EXPECT_EQ(popup->property("height").toInt(), rig->window()->height());
    EXPECT_TRUE(shown("shutDownImage"));
    screenshot("PopUpShutDown");
}

} // namespace setupmenutest
