// The drawer menu's entries, models and manager.

#include "hmi/HamburgerMenu.h"
#include "hmi/HamburgerMenuManager.h"
#include "hmi/HamburgerMenuModel.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

using hmi::HamburgerMenu;
using hmi::HamburgerMenuManager;
using hmi::HamburgerMenuModel;

TEST(HamburgerMenu, ModelShowsTheChildrenOfItsEntry)
{
    auto* root = new HamburgerMenu("Root", nullptr);
    auto* settings = new HamburgerMenu("Settings", "qrc:///icons/settings.png", root);
    new HamburgerMenu("Language", settings);
    auto* about = new HamburgerMenu("About", root);
    root->addChild(about); // already there
    about->setEnabled(false);

    HamburgerMenuModel model(root, 0);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.rowCount(model.index(0)), 0);
    const QModelIndex first = model.index(0);
    EXPECT_EQ(model.data(first, HamburgerMenuModel::TitleRole).toString(), QStringLiteral("Settings"));
    EXPECT_EQ(model.data(first, HamburgerMenuModel::IconRole).toString(),
              QStringLiteral("qrc:///icons/settings.png"));
    EXPECT_TRUE(model.data(first, HamburgerMenuModel::HasChildrenRole).toBool());
    EXPECT_EQ(model.data(first, Qt::DisplayRole).value<HamburgerMenu*>(), settings);
    EXPECT_FALSE(model.data(model.index(1), HamburgerMenuModel::EnabledRole).toBool());
    EXPECT_FALSE(model.data(first, Qt::DecorationRole).isValid());
    EXPECT_EQ(model.roleNames().value(HamburgerMenuModel::HasChildrenRole), QByteArray("hasChildren"));

    std::unique_ptr<HamburgerMenuModel> child(model.child(0));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->depth(), 1);
    EXPECT_EQ(child->getTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(model.child(2), nullptr);
    EXPECT_EQ(model.child(-1), nullptr);

    QSignalSpy triggered(about, &HamburgerMenu::triggered);
    model.trigger(1);
    model.trigger(5);
    EXPECT_EQ(triggered.count(), 1);

    QSignalSpy titleChanged(settings, &HamburgerMenu::titleChanged);
    settings->setTitle("Settings");
    settings->setTitle("Setup");
    EXPECT_EQ(titleChanged.count(), 1);
    delete root;
}

TEST(HamburgerMenu, ManagerAppliesTheLastMenuSetWhileOpenWhenItCloses)
{
    HamburgerMenuManager manager;
    QSignalSpy rootChanged(&manager, &HamburgerMenuManager::rootMenuChanged);
    QSignalSpy visibleChanged(&manager, &HamburgerMenuManager::visibleChanged);
    QPointer<HamburgerMenu> first = new HamburgerMenu("First", nullptr);
    manager.setRootMenu(first);
    ASSERT_NE(manager.rootMenu(), nullptr);
    EXPECT_EQ(first->parent(), manager.rootMenu()); // the model owns the tree
    EXPECT_TRUE(manager.visible());

    manager.setOpened(true);
    QPointer<HamburgerMenu> pending = new HamburgerMenu("Pending", nullptr);
    QPointer<HamburgerMenu> last = new HamburgerMenu("Last", nullptr);
    manager.setRootMenu(pending);
    manager.setRootMenu(last);
    EXPECT_TRUE(pending.isNull()); // replaced while waiting
    EXPECT_EQ(manager.rootMenu()->entry(), first.data());
    EXPECT_EQ(rootChanged.count(), 1);

    manager.setOpened(false);
    EXPECT_EQ(manager.rootMenu()->entry(), last.data());
    EXPECT_TRUE(first.isNull()); // the old model took its tree with it
    EXPECT_EQ(rootChanged.count(), 2);

    manager.setRootMenu(nullptr);
    EXPECT_EQ(manager.rootMenu(), nullptr);
    EXPECT_FALSE(manager.visible());
    EXPECT_TRUE(last.isNull());
    EXPECT_EQ(visibleChanged.count(), 2);

    // The footer works the same way, without touching visibility.
    manager.setFooterMenu(new HamburgerMenu("Footer", nullptr));
    EXPECT_NE(manager.footerMenu(), nullptr);
    EXPECT_FALSE(manager.visible());
}
