// The toolbox screen: the factory reset confirmed twice (the main store, the
// favourites and performance-test files deleted, the EEPROM marked for a
// first start, the reboot asked for and the event loop ended) or refused,
// the tutorial question, and the screens it opens.

#include "core/reboot_request.h"
#include "setupmenu/setupmenu_rig.h"

#include "context/setupmenu/SetupFWUpdateContext.h"
#include "context/setupmenu/SetupServiceContext.h"
#include "context/setupmenu/SetupToolboxContext.h"
#include "context/setupmenu/SetupTutorialContext.h"
#include "core/platform.h"
#include "core/shutdown_latch.h"
#include "methods/helper/MethodHelper.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "support/gui_wait.h"
#include "support/scheduler_hold.h"
#include "translator/TranslatorManager.h"

#include <QDir>

namespace setupmenutest {

namespace {

bool fileThere(const std::string& path)
{
    return QFileInfo::exists(QString::fromStdString(path));
}

void writeDataFile(const std::string& relative)
{
    const QString path = QString::fromStdString(core::platform::dataPath(relative));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    ASSERT_TRUE(testsupport::writeFile(path.toStdString(), "<x/>"));
}

} // namespace

TEST_F(SetupMenuPages, FactoryResetConfirmedTwiceDeletesTheUserDataMarksAFirstStartAndQuits)
{
    ASSERT_NO_FATAL_FAILURE(startEeprom("identity"));
    const std::string mainStore = roots.dataRoot() + "database.sqlite";
    const std::string serviceStore = roots.dataRoot() + "service.sqlite";
    ASSERT_TRUE(objectstorage::objectstoragemanager::registerStorage(
        new objectstorage::objectstorageapp_sqlite(serviceStore, 2)));
    ASSERT_NO_FATAL_FAILURE(writeDataFile("favorites/favorites.xml"));
    ASSERT_NO_FATAL_FAILURE(writeDataFile("performancetest/performancetest.xml"));
    ASSERT_TRUE(fileThere(mainStore));

    openSetup();
    tapOnPage("setupToolboxButton");
    auto* screen = shownScreen<context::SetupToolboxContext>("setupToolboxPage");
    ASSERT_NE(screen, nullptr);
    screenshot("Setup_Toolbox");
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    tapOnPage("factoryResetButton");
    // The question is asked once.
    ASSERT_TRUE(waitForPopup(tr.getFactoryResetWarningContentStr() + ' ' + tr.getPopupContinueButtonText() + '?'));
    EXPECT_EQ(tr.getFactoryResetWarningContentStr() + ' ' + tr.getPopupContinueButtonText() + '?',
              "All methods, results and settings will be deleted. Continue?");
    tapPopupButton(tr.getBoolYesStr());
    ASSERT_TRUE(waitForPopup(tr.getFactoryResetConfirmationInfoTitleStr()));
    for (const QString& line : messages.lines())
        EXPECT_TRUE(line.startsWith("QStandardPaths:")) << line.toStdString();
    {
        // The EEPROM helper prints its lease as a debug message: that one
        // alone is allowed here.
        testsupport::QtMessages eepromMessages;
        // The EEPROM's queue held: the reset stops at the EEPROM, after the
        // store has gone. The end, which waits for the holds on the shutdown
        // latch, would wait for it.
        testsupport::SchedulerHold eepromHeld(*scheduler("DriverManagerScheduler"));
        ASSERT_TRUE(eepromHeld.posted());
        tapPopupButton(tr.getBoolYesStr());
        EXPECT_TRUE(testsupport::waitUntil([] { return g_AllClicksDisabled == 1; }));
        EXPECT_TRUE(testsupport::waitUntil([&] { return !fileThere(mainStore); }));
        EXPECT_FALSE(core::shutdown_latch::wait_for_holds(0, "test"))
            << "the reset under way holds no end back";
        eepromHeld.release();
        // The end of the event loop is what the reset ends with.
        EXPECT_TRUE(testsupport::runUntilQuit()) << "the event loop was not ended";
        EXPECT_TRUE(core::shutdown_latch::wait_for_holds(0, "test"));
        for (const QString& line : eepromMessages.lines())
            EXPECT_TRUE(line.startsWith("--MethodHelper::")) << line.toStdString();
        // The lines are shared: a fresh collection drops them.
        testsupport::QtMessages dropped;
    }
    g_AllClicksDisabled = 0;

    EXPECT_FALSE(fileThere(mainStore));
    EXPECT_TRUE(fileThere(serviceStore));
    EXPECT_FALSE(fileThere(core::platform::dataPath("favorites/favorites.xml")));
    EXPECT_FALSE(fileThere(core::platform::dataPath("performancetest/performancetest.xml")));
    EXPECT_TRUE(core::reboot_request::asked());
    EXPECT_TRUE(core::shutdown_latch::raised());
    device::component::EepromData identity;
    ASSERT_TRUE(MethodHelper::getEepromData(serviceProxy, identity).isOK());
    EXPECT_TRUE(identity.firstStart);
    EXPECT_NE(identity.instrumentSNR, std::string(10, ' ')) << "the identity stays";
}

TEST_F(SetupMenuPages, FactoryResetAnsweredNoChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(writeDataFile("favorites/favorites.xml"));
    const std::string mainStore = roots.dataRoot() + "database.sqlite";
    auto* screen = new context::SetupToolboxContext(navigator());
    navigator()->pushContext(screen);
    page = rig->waitFor("setupToolboxPage");
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    const QString warning = tr.getFactoryResetWarningContentStr() + ' ' + tr.getPopupContinueButtonText() + '?';
    // No at the first question, then No at the second.
    for (const bool firstYes : {false, true}) {
        screen->factoryResetEvent();
        ASSERT_TRUE(waitForPopup(warning));
        tapPopupButton(firstYes ? tr.getBoolYesStr() : tr.getBoolNoStr());
        if (firstYes) {
            ASSERT_TRUE(waitForPopup(tr.getFactoryResetConfirmationInfoTitleStr()));
            tapPopupButton(tr.getBoolNoStr());
        }
        // Gone, before the next question shows.
        ASSERT_TRUE(testsupport::waitUntil([&] { return !rig->controller().hasInteractions(); }));
        ASSERT_TRUE(testsupport::waitUntil([&] { return !shown("okCancelMessage"); }));
        EXPECT_TRUE(fileThere(mainStore));
        EXPECT_TRUE(fileThere(core::platform::dataPath("favorites/favorites.xml")));
        EXPECT_FALSE(core::reboot_request::asked());
        EXPECT_FALSE(core::shutdown_latch::raised());
        EXPECT_EQ(g_AllClicksDisabled, 0);
    }
}

TEST_F(SetupMenuPages, FactoryResetStepsCountMissingFilesAsDoneAndKeepAnUnreadIdentity)
{
    // No favourites folder: nothing to delete, no failure.
    EXPECT_TRUE(context::SetupToolboxContext::deleteDataFile("favorites", "favorites/favorites.xml"));
    testsupport::ChannelLogCapture hmiLog(core::log::log_channel_HMI(), "factory-reset");
    // Without an EEPROM the identity is not overwritten by a default one.
    context::SetupToolboxContext::factoryReset(serviceProxy);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return hmiLog.text().find("Reset factory setEeprom error code:") != std::string::npos;
    }));
    EXPECT_NE(hmiLog.text().find("Reset main database ok."), std::string::npos);
}

TEST_F(SetupMenuPages, ToolboxOpensTheTutorialOnlyWhenConfirmedAndTheOtherScreens)
{
    auto* screen = new context::SetupToolboxContext(navigator());
    navigator()->pushContext(screen);
    page = rig->waitFor("setupToolboxPage");
    const std::size_t depth = navigator()->getContextStack().size();
    const bool tutorialBefore = setup::SystemInfo::instance()->m_isTutorialActive;
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    // The question can be declined: nothing opens.
    tapOnPage("tutorialButton");
    ASSERT_TRUE(waitForPopup(tr.getKovasetupTutorialContentStr()));
    screenshot("Setup_Toolbox-tutorial-question");
    tapPopupButton(tr.getBoolNoStr());
    ASSERT_TRUE(popupsGone());
    EXPECT_EQ(navigator()->getContextStack().size(), depth);
    EXPECT_EQ(setup::SystemInfo::instance()->m_isTutorialActive, tutorialBefore);

    tapOnPage("tutorialButton");
    ASSERT_TRUE(waitForPopup(tr.getKovasetupTutorialContentStr()));
    tapPopupButton(tr.getBoolYesStr());
    ASSERT_TRUE(testsupport::waitUntil([&] { return navigator()->getContextStack().size() == depth + 1; }));
    EXPECT_NE(qobject_cast<context::SetupTutorialContext*>(top()), nullptr);
    EXPECT_TRUE(setup::SystemInfo::instance()->m_isTutorialActive);
    int homes = 0;
    QObject::connect(screen, &context::SetupToolboxContext::goHome, [&homes] { ++homes; });
    Q_EMIT qobject_cast<context::SetupTutorialContext*>(top())->goHome();
    EXPECT_EQ(homes, 1);
    setup::SystemInfo::instance()->m_isTutorialActive = tutorialBefore;
    navigator()->popContext(top());
    testsupport::settle();

    screen->fwUpdateButtonEvent();
    EXPECT_NE(qobject_cast<context::SetupFWUpdateContext*>(top()), nullptr);
    navigator()->popContext(top());
    testsupport::settle();

    screen->serviceButtonEvent();
    EXPECT_NE(qobject_cast<context::SetupServiceContext*>(top()), nullptr);
}

} // namespace setupmenutest

namespace setupmenutest {

// Toolbox → Update → start in Russian, the longest of the languages: the
// update warning and below it the question whether to keep the user data,
// both whole in the lines the popup holds (the places check measures every
// language against the English grab of the same question).
TEST_F(SetupMenuPages, FirmwareUpdateQuestionShowsBothItsTextsWhole)
{
    translator::TranslatorManager* translators = translator::TranslatorManager::instance();
    ASSERT_NE(translators, nullptr);
    ASSERT_TRUE(translators->loadLanguage(translator::TranslatorBase::ELanguage::kRussian, false));
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    auto* toolbox = new context::SetupToolboxContext(navigator());
    navigator()->pushContext(toolbox);
    page = rig->waitFor("setupToolboxPage");
    tapOnPage("fwUpdateButton");
    page = rig->waitFor("setupFWUpdatePage");
    ASSERT_NE(page, nullptr);
    tapOnPage("startButton");
    ASSERT_TRUE(
        waitForPopup(tr.getPopupUpdateinstrumentContentStr() + '\n' + tr.getFwUpdateKeepUserDataStr()));
    QObject* message = find("okCancelMessage");
    EXPECT_FALSE(message->property("truncated").toBool());
    EXPECT_EQ(message->property("lineCount").toInt(), 4);
    EXPECT_GE(message->property("maximumLineCount").toInt(), 4);
    screenshot("Setup_FWUpdate-question-ru");
    tapPopupButton(tr.getPopupCancelButtonText());
    ASSERT_TRUE(popupsGone());
    EXPECT_TRUE(translators->loadLanguage(translator::TranslatorBase::ELanguage::kEnglish, false));
}

} // namespace setupmenutest
