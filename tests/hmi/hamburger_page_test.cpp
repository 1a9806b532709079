// The kit's drawer menu on screen: columns opened by taps, a leaf chosen,
// the navigation restored when the drawer closes without a choice.

#include "hmi/HamburgerMenu.h"
#include "hmi/HamburgerMenuManager.h"
#include "hmi/QmlTypes.h"
#include "support/qmlrig.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <gtest/gtest.h>

using hmi::HamburgerMenu;

namespace {

struct DrawerScene
{
    DrawerScene()
    {
        hmi::initQmlResources();
        hmi::registerCoreQmlTypes();
        auto* root = new HamburgerMenu("Menu", nullptr);
        methods = new HamburgerMenu("Methods", root);
        photometric = new HamburgerMenu("Photometric", methods);
        new HamburgerMenu("Scan", methods);
        setup = new HamburgerMenu("Setup", root);
        auto* footer = new HamburgerMenu("Footer", nullptr);
        help = new HamburgerMenu("Help", footer);
        manager.setRootMenu(root);
        manager.setFooterMenu(footer);
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.rootContext()->setContextProperty("_hamburgerManager", &manager);
        engine.loadData("import QtQuick 2.12\n"
                        "import QtQuick.Window 2.12\n"
                        "import ORV.Controls 1.0\n"
                        "Window {\n"
                        "  width: 480; height: 272; visible: true; color: 'white'\n"
                        "  HamburgerMenu {\n"
                        "    objectName: 'menu'\n"
                        "    menuTitle: 'Menu'\n"
                        "    disableAnimations: true\n"
                        "    rootMenu: _hamburgerManager.rootMenu\n"
                        "    footerMenu: _hamburgerManager.footerMenu\n"
                        "  }\n"
                        "}\n");
        window = engine.rootObjects().isEmpty() ? nullptr
                                                : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        menu = testsupport::findObject<QQuickItem>(window, "menu");
    }

    void tap(const char* objectName)
    {
        auto* item = testsupport::findObject<QQuickItem>(window, objectName);
        ASSERT_NE(item, nullptr) << objectName;
        testsupport::tapItem(window, item);
    }
    bool opened() const { return menu->property("opened").toBool(); }
    // Closed to the end, its closing steps done.
    bool closed() const
    {
        auto* drawer = menu->findChild<QObject*>("hamburgerDrawer");
        return drawer != nullptr && !drawer->property("visible").toBool();
    }
    int depth() const { return menu->property("depth").toInt(); }
    void open()
    {
        QMetaObject::invokeMethod(menu, "open");
        ASSERT_TRUE(testsupport::waitUntil([this] { return opened(); }));
        testsupport::settle();
    }

    QGuiApplication& app = testsupport::guiApplication();
    hmi::HamburgerMenuManager manager;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    QQuickItem* menu = nullptr;
    HamburgerMenu* methods = nullptr;
    HamburgerMenu* photometric = nullptr;
    HamburgerMenu* setup = nullptr;
    HamburgerMenu* help = nullptr;
};

} // namespace

TEST(HamburgerMenuPage, ColumnsOpenAndALeafIsTriggered)
{
    DrawerScene scene;
    ASSERT_NE(scene.menu, nullptr);
    scene.open();
    EXPECT_EQ(scene.depth(), 1);
    scene.tap("hamburgerEntry0_0"); // Methods: a second column
    EXPECT_EQ(scene.depth(), 2);
    EXPECT_TRUE(testsupport::saveWindowScreenshot(scene.window, "hmi", "HamburgerMenu"));

    QSignalSpy chosen(scene.photometric, &HamburgerMenu::triggered);
    scene.tap("hamburgerEntry1_0"); // Photometric: a leaf
    EXPECT_EQ(chosen.count(), 1);
    ASSERT_TRUE(testsupport::waitUntil([&scene] { return !scene.opened(); }));
    // The navigation up to the chosen leaf stays.
    EXPECT_EQ(scene.depth(), 2);
}

TEST(HamburgerMenuPage, ClosingWithoutAChoiceRestoresTheNavigation)
{
    DrawerScene scene;
    scene.open();
    scene.tap("hamburgerEntry0_0");
    ASSERT_EQ(scene.depth(), 2);
    scene.tap("hamburgerEntry0_0"); // again: its sub-menu closes
    EXPECT_EQ(scene.depth(), 1);
    scene.tap("hamburgerEntry0_0");
    QMetaObject::invokeMethod(scene.menu, "close");
    ASSERT_TRUE(testsupport::waitUntil([&scene] { return scene.closed(); }));
    EXPECT_EQ(scene.depth(), 1);

    // The footer's only child has no children: a tap triggers it.
    scene.open();
    QSignalSpy helpChosen(scene.help, &HamburgerMenu::triggered);
    scene.tap("hamburgerFooter");
    EXPECT_EQ(helpChosen.count(), 1);
}
