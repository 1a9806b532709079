// The method list screens in the running user interface over a real store:
// the slot lists and the favourites opened from the home screen, start and
// edit mode, import and export through a stick folder, with screenshots
// under screenshots/lists/.

#include "context/lists/ImportAndExportMethodListContext.h"
#include "context/lists/MethodListContext.h"
#include "context/photometric/PhotometricParametersContext.h"
#include "context/scanquantcolour/QuantificationParametersContext.h"
#include "context/scanquantcolour/ScanParametersContext.h"
#include "context/shared/ContextHelper.h"
#include "core/platform.h"
#include "importexport/DBImporter.h"
#include "importexport/FactoryDatabases.h"
#include "importexport/FavoriteXml.h"
#include "lists/lists_rig.h"
#include "resource/MethodSessions.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/settings/AdjustmentRecord.h"
#include "support/pulled_stick.h"
#include "support/text_clearance.h"
#include "translator/TranslatorManager.h"
#include "translator/UVTranslator.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

namespace {

using context::MethodListContext;
using liststest::ListsPages;
using translator::UVTranslator;

QStringList rowTexts(const model::MethodListModel& list)
{
    QStringList texts;
    for (int row = 0; row < list.rowCount(); ++row)
        texts << list.data(list.index(row, 0), model::ListModel::ObjectRole).toStringList().value(0);
    return texts;
}

} // namespace

TEST_F(ListsPages, SlotRowsOpenTheirOwnSlotInStartMode)
{
    storeSlots(2);
    resource::MethodEditSession leased("206");
    leased.setOwner("job");
    serviceProxy->requestSession(leased);
    ASSERT_TRUE(leased.isActive());
    MethodListContext* list = openList(2);
    ASSERT_NE(list, nullptr);
    const QStringList rows = rowTexts(*list->getModel());
    ASSERT_EQ(rows.size(), 20);
    EXPECT_EQ(rows[0], "Method 201");
    EXPECT_EQ(rows[5], "") << "the leased slot keeps its row, empty";
    EXPECT_EQ(rows[6], "Method 207");
    EXPECT_EQ(list->getModel()->rowState(5), model::RowPropertiesModel::Disabled);
    EXPECT_EQ(shownText("modeLabel"), UVTranslator::current().getMethodlist_StartMethodStr());
    screenshot("List_method");

    list->rowClicked(5);
    list->rowClicked(20);
    EXPECT_EQ(top(), list) << "an empty slot and a missing row open nothing";

    tapRow(6);
    auto* screen = qobject_cast<context::ScanParametersContext*>(top());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->methodId(), "207");
    EXPECT_FALSE(screen->isEditModeEnter());
    // Asked to start, a method without its scan steps does not.
    EXPECT_FALSE(screen->isWaittingShow());
    EXPECT_FALSE(screen->startPending());
    EXPECT_EQ(screen->pageTitle(), ContextHelper::getScreenTitle(2, "Method 207"));
    EXPECT_NE(rig->waitFor("scanParametersPage"), nullptr);
    serviceProxy->releaseSession(leased);
}

TEST_F(ListsPages, TheSetUpDatabaseFillsThePhotometricList)
{
    // The set-up database also holds the adjustment record.
    resource::ResourceHandlerManager::registerHandler(new resource::AdjustmentRecord_ResourceHandler);
    importexport::DBImporter importer(serviceProxy);
    ASSERT_EQ(importer.import(testsupport::sourcePath(importexport::kSetupDatabase), false, false).state,
              importexport::ImportResult::kOk);
    MethodListContext* list = openList(1);
    ASSERT_NE(list, nullptr);
    QStringList ids;
    for (int id = 101; id <= 120; ++id)
        ids << QString::number(id);
    EXPECT_EQ(rowTexts(*list->getModel()), ids);
}

TEST_F(ListsPages, EditModeOpensWithoutStartingAndTheHeaderFollows)
{
    storeSlots(2);
    MethodListContext* list = openList(2);
    ASSERT_NE(list, nullptr);
    const UVTranslator& tr = UVTranslator::current();
    QSignalSpy order(list, &MethodListContext::isEditModeChanged);
    tapOnPage("editModeButton");
    ASSERT_TRUE(list->getIsEditMode());
    EXPECT_EQ(order.count(), 1);
    EXPECT_EQ(list->getModel()->getHeaderData().back(), tr.getMethodlistEditColName());
    EXPECT_EQ(shownText("modeLabel"), tr.getMethodlist_EditMethodStr());
    auto* start = testsupport::findObject(page, QStringLiteral("startIcon"));
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->property("source").toString().contains("MethodEditIcon1"));
    screenshot("List_method-edit");

    tapRow(0);
    auto* screen = qobject_cast<context::ScanParametersContext*>(top());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->methodId(), "201");
    EXPECT_TRUE(screen->isEditModeEnter());
    EXPECT_FALSE(screen->isWaittingShow());
    EXPECT_FALSE(screen->startPending());

    list = backFromParameters(2);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->getIsEditMode()) << "a fresh list starts in start mode";
    EXPECT_EQ(list->getModel()->getHeaderData().back(), tr.getMflistStartTxt());
}

// The list's last column head ("Start", "Edit", their translations) ends
// clear of the page frame's rounded corner and border, in each language:
// the header's own colour shows between its text and the frame.
TEST_F(ListsPages, ColumnHeadsEndClearOfTheFramesCorner)
{
    using L = translator::TranslatorBase::ELanguage;
    struct Language
    {
        L language;
        const char* code;
    };
    translator::TranslatorManager* translators = translator::TranslatorManager::instance();
    ASSERT_NE(translators, nullptr);
    // English again for the tests after this one, however it ends.
    const std::shared_ptr<void> english(
        nullptr, [translators](void*) { translators->loadLanguage(L::kEnglish, false); });
    storeSlots(1, 5);
    for (const Language& language : {Language{L::kEnglish, "en"}, Language{L::kFrench, "fr"},
                                     Language{L::kRussian, "ru"}, Language{L::kTurkish, "tr"}}) {
        SCOPED_TRACE(language.code);
        ASSERT_TRUE(translators->loadLanguage(language.language, false));
        for (const bool edit : {false, true}) {
            MethodListContext* list = openList(1);
            ASSERT_NE(list, nullptr);
            if (edit)
                tapOnPage("editModeButton");
            ASSERT_EQ(list->getIsEditMode(), edit);
            auto* head = testsupport::findObject<QQuickItem>(page, QStringLiteral("headerText1"));
            ASSERT_NE(head, nullptr);
            const UVTranslator& tr = UVTranslator::current();
            EXPECT_EQ(head->property("text").toString(),
                      edit ? tr.getMethodlistEditColName() : tr.getMflistStartTxt());
            EXPECT_EQ(head->property("truncated").toBool(), false);
            const std::string name =
                std::string("List_method-") + (edit ? "edit-" : "start-") + language.code;
            screenshot(name);
            EXPECT_GE(testsupport::backgroundRightOf(testsupport::windowImage(window()), *head), 3)
                << name << ": \"" << head->property("text").toString().toStdString()
                << "\" runs under the frame";
            navigator()->resetContextStack();
            testsupport::settle();
        }
    }
}

TEST_F(ListsPages, AFailedInitialisationStopsAStartButNoEdit)
{
    storeSlots(3, 2);
    MethodListContext* list = openList(3);
    ASSERT_NE(list, nullptr);
    g_isInitFailed = true;
    list->rowClicked(1);
    EXPECT_TRUE(waitForPopup(UVTranslator::current().getInitFailedRequireRestartPopContentStr()));
    EXPECT_EQ(top(), list);
    rig->controller().cancelAllInteractions();
    list->setIsEditMode(true);
    list->rowClicked(1);
    g_isInitFailed = false;
    auto* quantification = dynamic_cast<context::QuantificationParametersContext*>(top());
    ASSERT_NE(quantification, nullptr);
    EXPECT_EQ(quantification->methodId(), "302");
}

TEST_F(ListsPages, FavouritesOpenTheirMethodsByTheFirstDigit)
{
    addMethod(testsupport::makeMethod("305", "Nitrate", 3));
    addMethod(testsupport::makeMethod("102", "Iron", 1));
    addMethod(testsupport::makeMethod("905", "Elsewhere", 1));
    FavoriteXml favorites(core::platform::dataPath("favorites/favorites.xml"));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(core::platform::dataPath("favorites/"))));
    ASSERT_TRUE(favorites.createDefaultFile());
    ASSERT_TRUE(favorites.load());
    favorites.setFavorite(0, "305", "Nitrate");
    favorites.setFavorite(1, "102", "Iron");
    favorites.setFavorite(2, "777", "Gone"); // no such method
    favorites.setFavorite(3, "905", "Elsewhere");
    ASSERT_TRUE(favorites.save(true));

    MethodListContext* list = openList(9);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(rowTexts(*list->getModel()), QStringList({"Nitrate", "Iron", "Elsewhere"}));
    EXPECT_EQ(list->getModel()->isRowLeftIconShowByType(0), 3);
    EXPECT_EQ(shownText("favoritesLabel"), UVTranslator::current().get_favorite_Str());
    screenshot("List_Favorite");

    list->rowClicked(2);
    EXPECT_EQ(top(), list) << "\"905\" opens nothing";
    tapRow(0);
    auto* quantification = dynamic_cast<context::QuantificationParametersContext*>(top());
    ASSERT_NE(quantification, nullptr);
    EXPECT_EQ(quantification->methodId(), "305");
    // Its start found no cell: the error popup goes before the next tap.
    EXPECT_TRUE(testsupport::waitUntil([&] { return !quantification->busy(); }));
    testsupport::settle();
    rig->controller().cancelAllInteractions();
    testsupport::settle();
    list = backFromParameters(9);
    ASSERT_NE(list, nullptr);
    tapRow(1);
    auto* photometric = dynamic_cast<context::PhotometricParametersContext*>(top());
    ASSERT_NE(photometric, nullptr);
    EXPECT_EQ(photometric->methodId(), "102");
    EXPECT_EQ(photometric->methodNameValue(), "Iron");
}

TEST_F(ListsPages, ExportFromARowToAReadyStick)
{
    storeSlots(1, 5);
    usb->setUsbMemoryStickStatus(true);
    MethodListContext* list = openList(1);
    ASSERT_NE(list, nullptr);
    tapOnPage("importExportButton");
    ASSERT_TRUE(list->getIsImportOrExportMode());
    EXPECT_TRUE(setup::SystemInfo::instance()->m_methodListImportExportMode);
    EXPECT_EQ(list->getModel()->getHeaderData().back(), QString());
    EXPECT_EQ(shownText("modeLabel"), UVTranslator::current().getMethodlist_ImportMethodStr());
    screenshot("List_method-importexport");

    tapRow(3);
    QObject* popup = rig->waitFor("importAndExportPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(rig->find("popupTitle")->property("text").toString(), "4 Method 104");
    screenshot("ImportAndExportPopup");
    rig->tap("exportButton");
    const UVTranslator& tr = UVTranslator::current();
    ASSERT_TRUE(waitForPopup(tr.getPopupExportSuccessContentStr().arg("Method 104").arg(4)));
    const QStringList written =
        QDir(QString::fromStdString(stickRoot() + "/Photometric/")).entryList(QDir::Files);
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(written[0].startsWith("Photometric_Method 104_104_")) << written[0].toStdString();
    EXPECT_FALSE(list->exportPending());

    rig->controller().cancelAllInteractions();
    testsupport::settle();
    tapOnPage("backButton");
    EXPECT_FALSE(list->getIsImportOrExportMode());
    EXPECT_FALSE(setup::SystemInfo::instance()->m_methodListImportExportMode);
    EXPECT_EQ(list->getModel()->getHeaderData().back(), tr.getMflistStartTxt());
}

// The stick pulled as the method's written part is about to take its
// name: the export says the stick is gone, not that it is full, and makes
// nothing at its mount point. A type folder on a stick that is a link
// leads the export nowhere: refused, saying so, nothing written outside.
TEST_F(ListsPages, AnExportPulledAtItsPartOrLedByALinkSaysWhy)
{
    storeSlots(1, 5);
    usb->setUsbMemoryStickStatus(true);
    MethodListContext* list = openList(1);
    ASSERT_NE(list, nullptr);
    tapOnPage("importExportButton");
    const UVTranslator& tr = UVTranslator::current();
    const std::string pulled = roots.dataRoot() + "pulled";
    {
        const testsupport::PulledStick pull(stickRoot(), pulled, 0, true, false);
        tapRow(3);
        ASSERT_NE(rig->waitFor("importAndExportPopup"), nullptr);
        rig->tap("exportButton");
        ASSERT_TRUE(waitForPopup(tr.getPopupImportFailedContent1Str()));
        EXPECT_TRUE(pull.pulled());
    }
    screenshot("List_method-export-stickpulled");
    EXPECT_FALSE(QDir(QString::fromStdString(stickRoot())).exists());
    EXPECT_EQ(testsupport::treeOf(pulled), (std::map<std::string, std::string>{{"Photometric", "/"}}));
    rig->controller().cancelAllInteractions();
    testsupport::settle();

    // The stick back, its type folder a link.
    const std::string outside = roots.dataRoot() + "outside";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(stickRoot())));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(outside)));
    setup::SystemInfo::instance()->setRootPath(stickRoot());
    ASSERT_TRUE(
        QFile::link(QString::fromStdString(outside), QString::fromStdString(stickRoot() + "/Photometric")));
    tapRow(3);
    ASSERT_NE(rig->waitFor("importAndExportPopup"), nullptr);
    rig->tap("exportButton");
    ASSERT_TRUE(waitForPopup(tr.getUsbStickLinkRefusedStr()));
    screenshot("List_method-export-link");
    EXPECT_TRUE(testsupport::treeOf(outside).empty());
    rig->controller().cancelAllInteractions();
}

TEST_F(ListsPages, WithoutAStickThePromptWaitsForIt)
{
    storeSlots(1, 5);
    usb->setUsbMemoryStickStatus(false);
    MethodListContext* list = openList(1);
    ASSERT_NE(list, nullptr);
    list->importExportClick();
    testsupport::settle();

    // An export waits at the prompt; the arriving stick runs it.
    tapRow(1);
    ASSERT_NE(rig->waitFor("importAndExportPopup"), nullptr);
    rig->tap("exportButton");
    ASSERT_NE(rig->waitFor("usbStickConnectPrompt"), nullptr);
    EXPECT_TRUE(list->exportPending());
    screenshot("UsbStickConnectPrompt");
    usb->setUsbMemoryStickStatus(true);
    ASSERT_TRUE(
        waitForPopup(UVTranslator::current().getPopupExportSuccessContentStr().arg("Method 102").arg(2)));
    EXPECT_EQ(list->pageName(), MethodListContext::kListPage);
    rig->controller().cancelAllInteractions();

    // Back on the prompt drops a waiting export: a later import stays one.
    usb->setUsbMemoryStickStatus(false);
    tapRow(2);
    ASSERT_NE(rig->waitFor("importAndExportPopup"), nullptr);
    rig->tap("exportButton");
    ASSERT_NE(rig->waitFor("usbStickConnectPrompt"), nullptr);
    QObject* prompt = rig->find("usbStickConnectPrompt");
    tapBelow(prompt, "backButton");
    testsupport::settle();
    EXPECT_FALSE(list->exportPending());
    EXPECT_TRUE(list->getIsImportOrExportMode()) << "the list stays in its mode";
    const QString photometric = QString::fromStdString(stickRoot() + "/Photometric/");
    const int before = QDir(photometric).entryList(QDir::Files).size();

    tapRow(4);
    ASSERT_NE(rig->waitFor("importAndExportPopup"), nullptr);
    rig->tap("importButton");
    ASSERT_NE(rig->waitFor("usbStickConnectPrompt"), nullptr);
    usb->setUsbMemoryStickStatus(true);
    testsupport::settle();
    auto* import = qobject_cast<context::ImportAndExportMethodListContext*>(top());
    ASSERT_NE(import, nullptr) << "the import sub-screen, not an export";
    EXPECT_EQ(QDir(photometric).entryList(QDir::Files).size(), before);
}
