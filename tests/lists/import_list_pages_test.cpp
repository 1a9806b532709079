// The import sub-screen of a method list in the running user interface: the
// stick's method files of the list's type, the overwrite question, the
// import into the slot and the favourite that follows its new title.

#include "context/ImportAndExportMethodListContext.h"
#include "context/MethodListContext.h"
#include "core/platform.h"
#include "importexport/FavoriteXml.h"
#include "lists/lists_rig.h"
#include "methods/MethodHelper.h"
#include "resource/MethodSessions.h"
#include "support/foreign_lease.h"
#include "support/logcapture.h"
#include "translator/UVTranslator.h"

#include <QDir>
#include <QQuickItem>

namespace {

using context::ImportAndExportMethodListContext;
using context::MethodListContext;
using liststest::ListsPages;
using translator::UVTranslator;

std::string storedTitle(const std::shared_ptr<resource::component::ResourceServiceProxy>& proxy,
                        const std::string& id)
{
    std::string title;
    int type = 0;
    MethodListContext::readMethodTitle(proxy, id, title, type);
    return title;
}

// The lists' pages with the import screen of the photometric list's third
// slot over a stick that holds the method "120" ("My method").
class ImportListPages : public ListsPages
{
protected:
    // The import screen once shown; null when it does not come.
    ImportAndExportMethodListContext* openThirdSlotsImport()
    {
        addMethod(testsupport::makeMethod("120", "My method", 1));
        importexport::component::ImportExportProxy exporter(&importExport);
        if (!exporter.exportMethodToUsbStick("120"))
            return nullptr;
        usb->setUsbMemoryStickStatus(true);
        g_homeContext->appPhotometricBtnClicked();
        auto* list = qobject_cast<MethodListContext*>(navigator()->getContextStack().back());
        if (list == nullptr)
            return nullptr;
        list->importExportClick();
        list->rowClicked(2);
        if (rig->waitFor("importAndExportPopup") == nullptr)
            return nullptr;
        rig->tap("importButton");
        ImportAndExportMethodListContext* screen = nullptr;
        testsupport::waitUntil([&] {
            screen = qobject_cast<ImportAndExportMethodListContext*>(navigator()->getContextStack().back());
            return screen != nullptr;
        });
        return screen != nullptr && rig->waitFor("importAndExportSubPage") != nullptr ? screen : nullptr;
    }
};

} // namespace

// Importing over a stored slot replaces it: the store is asked to write over
// the slot, which is no failure of the store (nothing logged as one).
TEST_F(ImportListPages, AStickFileReplacesTheSlotAndRenamesItsFavourite)
{
    core::log::channel& app = core::log::log_channel_APP();
    testsupport::ChannelLogCapture storeErrors(app, "import-store",
                                               (app.levelWord() & 0x7FFFFFFFu) | core::log::kLevelError);
    storeSlots(1, 5);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(core::platform::dataPath("favorites/"))));
    FavoriteXml favorites(core::platform::dataPath("favorites/favorites.xml"));
    ASSERT_TRUE(favorites.createDefaultFile() && favorites.load());
    favorites.setFavorite(0, "103", "Method 103");
    ASSERT_TRUE(favorites.save(true));
    ImportAndExportMethodListContext* screen = openThirdSlotsImport();
    ASSERT_NE(screen, nullptr);
    auto* list = qobject_cast<MethodListContext*>(
        navigator()->getContextStack().at(navigator()->getContextStack().size() - 2));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(screen->files().size(), 1u);
    EXPECT_EQ(screen->getModel()
                  ->data(screen->getModel()->index(0, 0), model::ListModel::ObjectRole)
                  .toStringList()
                  .value(0),
              "My method");
    screenshot("ImportAndExportSubPage");

    screen->rowClicked(0);
    const UVTranslator& tr = UVTranslator::current();
    ASSERT_TRUE(
        waitForPopup(tr.get1106OverwritingMethodContentStr().arg("Method 103").arg(3).arg("My method")));
    tapPopupButton(tr.getBoolYesStr());
    ASSERT_TRUE(
        waitForPopup(tr.getPopupImportSuccessContentStr().arg("My method").arg(3).arg("Method 103")));
    EXPECT_EQ(storedTitle(serviceProxy, "103"), "My method");
    EXPECT_EQ(storeErrors.text().find("SQLite error"), std::string::npos) << storeErrors.text();
    FavoriteXml after(core::platform::dataPath("favorites/favorites.xml"));
    ASSERT_TRUE(after.load());
    EXPECT_EQ(after.getFavorite(0).methodName, "My method");

    // The answer leaves the screen and the list shows the new title.
    tapPopupButton(tr.getPopupCloseButtonText());
    ASSERT_TRUE(testsupport::waitUntil([&] { return navigator()->getContextStack().back() == list; }));
    EXPECT_EQ(list->getModel()
                  ->data(list->getModel()->index(2, 0), model::ListModel::ObjectRole)
                  .toStringList()
                  .value(0),
              "My method");
}

// A store that refuses the import (the slot held by a running job) is an
// error on screen; the slot keeps its method.
TEST_F(ImportListPages, AnImportTheStoreRefusesIsAnErrorOnScreen)
{
    storeSlots(1, 5);
    ImportAndExportMethodListContext* screen = openThirdSlotsImport();
    ASSERT_NE(screen, nullptr);
    screen->rowClicked(0);
    const UVTranslator& tr = UVTranslator::current();
    ASSERT_TRUE(
        waitForPopup(tr.get1106OverwritingMethodContentStr().arg("Method 103").arg(3).arg("My method")));
    {
        testsupport::ForeignLease<resource::MethodEditSession> job(serviceProxy, "103");
        ASSERT_TRUE(job.isActive());
        tapPopupButton(tr.getBoolYesStr());
        ASSERT_TRUE(waitForPopup(tr.getPopupImportFailedContentStr()));
    }
    EXPECT_EQ(storedTitle(serviceProxy, "103"), "Method 103");
}

TEST_F(ListsPages, AnEmptyFolderSaysSoAndLeaves)
{
    storeSlots(2, 3);
    usb->setUsbMemoryStickStatus(true);
    g_homeContext->appScanBtnClicked();
    auto* list = qobject_cast<MethodListContext*>(navigator()->getContextStack().back());
    ASSERT_NE(list, nullptr);
    list->importExportClick();
    list->rowClicked(0);
    ASSERT_NE(rig->waitFor("importAndExportPopup"), nullptr);
    rig->tap("importButton");
    ASSERT_TRUE(waitForPopup(UVTranslator::current().get1127NoMethodAvailableContentStr()));
    for (const char* name : {"okCancelButton1", "okCancelButton2", "okCancelButton3"})
        if (QObject* button = rig->find(name); button != nullptr && button->property("visible").toBool()) {
            rig->tap(name);
            break;
        }
    ASSERT_TRUE(testsupport::waitUntil([&] { return navigator()->getContextStack().back() == list; }));
}
