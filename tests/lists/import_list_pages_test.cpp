// The import sub-screen of a method list in the running user interface: the
// stick's method files of the list's type, the overwrite question, the
// import into the slot and the favourite that follows its new title.

#include "context/lists/ImportAndExportMethodListContext.h"
#include "context/lists/MethodListContext.h"
#include "core/platform.h"
#include "importexport/FavoriteXml.h"
#include "lists/lists_rig.h"
#include "methods/helper/MethodHelper.h"
#include "resource/MethodSessions.h"
#include "support/foreign_lease.h"
#include "support/logcapture.h"
#include "translator/UVTranslator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QQuickItem>
#include <sys/stat.h>

namespace {

using context::ImportAndExportMethodListContext;
using context::MethodListContext;
using liststest::ImportPages;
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

} // namespace

// Importing over a stored slot replaces it: the store is asked to write over
// the slot, which is no failure of the store (nothing logged as one).
TEST_F(ImportPages, AStickFileReplacesTheSlotAndRenamesItsFavourite)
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
    MethodListContext* list = nullptr;
    ImportAndExportMethodListContext* screen = openImportOfMyMethod(list);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->files().size(), 1u);
    EXPECT_EQ(firstRow(*screen),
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
TEST_F(ImportPages, AnImportTheStoreRefusesIsAnErrorOnScreen)
{
    storeSlots(1, 5);
    MethodListContext* list = nullptr;
    ImportAndExportMethodListContext* screen = openImportOfMyMethod(list);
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

// A stick file name carries markup as plain characters: the list
// row and the question show them as they are (every grab checks that each
// text is plain).
TEST_F(ImportPages, MarkupInAStickFileShowsAsItIs)
{
    storeSlots(1, 5);
    const QString file = exportMyMethod();
    ASSERT_FALSE(file.isEmpty());
    ASSERT_TRUE(QFile::rename(file, QFileInfo(file).path() + "/Photometric_<font color=red>x_1_2.xml"));
    usb->setUsbMemoryStickStatus(true);

    MethodListContext* list = nullptr;
    ImportAndExportMethodListContext* screen = openImport(list);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(firstRow(*screen),
              "<font color=red>x");
    screenshot("ImportAndExportSubPage-Markup");

    screen->rowClicked(0);
    const UVTranslator& tr = UVTranslator::current();
    ASSERT_TRUE(waitForPopup(
        tr.get1106OverwritingMethodContentStr().arg("Method 103").arg(3).arg("<font color=red>x")));
    screenshot("ImportAndExportSubPage-MarkupQuestion");
}

// A file over the size limit is refused saying why, and a failed import's
// page goes with the answer, not whenever the script engine collects it.
TEST_F(ImportPages, AFileTooLargeIsRefusedSayingSoAndItsPageGoes)
{
    storeSlots(1, 5);
    const QString folder = QString::fromStdString(setup::SystemInfo::instance()->getPhotometricExportPath());
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(testsupport::writeFile((folder + "Photometric_Big_1_2.xml").toStdString(),
                                       "<orv-db>" + std::string(2 << 20, ' ') + "</orv-db>"));
    usb->setUsbMemoryStickStatus(true);

    MethodListContext* list = nullptr;
    const QPointer<ImportAndExportMethodListContext> screen = openImport(list);
    ASSERT_FALSE(screen.isNull());
    screen->rowClicked(0);
    const UVTranslator& tr = UVTranslator::current();
    ASSERT_TRUE(waitForPopup(tr.get1106OverwritingMethodContentStr().arg("Method 103").arg(3).arg("Big")));
    tapPopupButton(tr.getBoolYesStr());
    ASSERT_TRUE(waitForPopup(tr.getPopupImportTooLargeContentStr()));
    screenshot("ImportAndExportSubPage-TooLarge");
    tapPopupButton(tr.getPopupCloseButtonText());
    ASSERT_TRUE(testsupport::waitUntil([&] { return navigator()->getContextStack().back() == list; }));
    EXPECT_TRUE(testsupport::waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return screen.isNull();
    }));
    EXPECT_EQ(storedTitle(serviceProxy, "103"), "Method 103");
}

// A stick file that is not well-formed (an end tag crossed, the last byte
// cut off) is refused as damaged, although the parser built its whole tree:
// the user is told to check the file and the slot keeps its method.
TEST_F(ImportPages, AFileThatIsNotWellFormedIsRefusedAsDamaged)
{
    storeSlots(1, 5);
    const std::string path = exportMyMethod().toStdString();
    ASSERT_FALSE(path.empty());
    const std::string text = testsupport::readFile(path);
    std::string crossed = text;
    ASSERT_NE(crossed.rfind("</resources>"), std::string::npos);
    crossed.replace(crossed.rfind("</resources>"), 12, "</resourcez>");
    usb->setUsbMemoryStickStatus(true);

    const UVTranslator& tr = UVTranslator::current();
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {{"Crossed", crossed}, {"Cut", text.substr(0, text.find_last_not_of("\r\n"))}};
    for (const auto& c : cases) {
        ASSERT_TRUE(testsupport::writeFile(path, c.bytes));
        MethodListContext* list = nullptr;
        ImportAndExportMethodListContext* screen = openImport(list);
        ASSERT_NE(screen, nullptr) << c.name;
        screen->rowClicked(0);
        ASSERT_TRUE(
            waitForPopup(tr.get1106OverwritingMethodContentStr().arg("Method 103").arg(3).arg("My method")));
        tapPopupButton(tr.getBoolYesStr());
        ASSERT_TRUE(waitForPopup(tr.getPopupImportFailedContentStr())) << c.name;
        screenshot(std::string("ImportAndExportSubPage-NotWellFormed") + c.name);
        tapPopupButton(tr.getPopupCloseButtonText());
        ASSERT_TRUE(testsupport::waitUntil([&] { return navigator()->getContextStack().back() == list; }));
        EXPECT_EQ(storedTitle(serviceProxy, "103"), "Method 103") << c.name;
        navigator()->popContext(list);
        testsupport::settle();
    }
}

// Links on the stick are not followed: a method file that is a link (or a
// pipe named like one) is not listed, so nothing asks whether to overwrite
// with it, and a type folder that is a link is not listed; the screen says
// why. Nothing is stored.
TEST_F(ImportPages, MethodFilesReachedThroughLinksAreRefusedSayingSo)
{
    storeSlots(1, 5);
    const std::string path = exportMyMethod().toStdString();
    ASSERT_FALSE(path.empty());
    const QString outside = QString::fromStdString(core::platform::dataPath("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QFile::rename(QString::fromStdString(path), outside + "/Photometric_Linked_120_x.xml"));
    ASSERT_TRUE(QFile::link(outside + "/Photometric_Linked_120_x.xml", QString::fromStdString(path)));
    const std::string folderOnStick = setup::SystemInfo::instance()->getPhotometricExportPath();
    ASSERT_EQ(::mkfifo((folderOnStick + "Photometric_Pipe_121_x.xml").c_str(), 0644), 0);
    usb->setUsbMemoryStickStatus(true);
    const UVTranslator& tr = UVTranslator::current();

    MethodListContext* list = nullptr;
    ImportAndExportMethodListContext* screen = openImport(list);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitForPopup(tr.get1127NoMethodAvailableContentStr()));
    EXPECT_TRUE(screen->files().empty());
    screenshot("ImportAndExportSubPage-LinkedFile");
    tapPopupButton();
    ASSERT_TRUE(testsupport::waitUntil([&] { return navigator()->getContextStack().back() == list; }));
    navigator()->popContext(list);

    const QString folder = QString::fromStdString(setup::SystemInfo::instance()->getPhotometricExportPath());
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QFile::link(outside, folder.left(folder.size() - 1)));
    screen = openImport(list);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitForPopup(tr.getUsbStickLinkRefusedStr()));
    EXPECT_TRUE(screen->files().empty());
    screenshot("ImportAndExportSubPage-LinkedFolder");
    EXPECT_EQ(storedTitle(serviceProxy, "103"), "Method 103");
}

// Named like method files, a link and a pipe stand beside a method file: the
// list shows the method file, and a line under it says that files were left
// out and why. Without them the list has no such line.
TEST_F(ImportPages, MethodFilesLeftOutOfTheListAreToldUnderIt)
{
    storeSlots(1, 5);
    const std::string path = exportMyMethod().toStdString();
    ASSERT_FALSE(path.empty());
    usb->setUsbMemoryStickStatus(true);
    const UVTranslator& tr = UVTranslator::current();
    const auto note = [this]() -> QString {
        QObject* text = find("importLeftOutText");
        return text != nullptr && text->property("visible").toBool() ? text->property("text").toString()
                                                                     : QString();
    };

    MethodListContext* list = nullptr;
    ImportAndExportMethodListContext* screen = openImport(list);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->files().size(), 1u);
    testsupport::settle();
    EXPECT_EQ(note(), QString());
    navigator()->popContext(list);
    testsupport::settle();

    const std::string folderOnStick = setup::SystemInfo::instance()->getPhotometricExportPath();
    const QString outside = QString::fromStdString(core::platform::dataPath("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(testsupport::writeFile(outside.toStdString() + "/elsewhere.xml", "<x/>"));
    ASSERT_TRUE(QFile::link(outside + "/elsewhere.xml",
                            QString::fromStdString(folderOnStick + "Photometric_Linked_120_x.xml")));
    ASSERT_EQ(::mkfifo((folderOnStick + "Photometric_Pipe_121_x.xml").c_str(), 0644), 0);
    screen = openImport(list);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->files().size(), 1u);
    EXPECT_EQ(screen->leftOut(), 2);
    ASSERT_TRUE(testsupport::waitUntil([&] { return note() == tr.getImportFilesLeftOutStr(); }));
    screenshot("ImportAndExportSubPage-FilesLeftOut");
}
