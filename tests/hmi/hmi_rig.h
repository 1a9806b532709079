#pragma once
// The user interface as the program runs it: the HMI component with the
// application's plug-in, started, its window of 480 x 272 and its
// interaction controller; helpers to find, grab and tap what it shows.

#include "hmi/HmiComponent.h"
#include "hmi/HmiProxy.h"
#include "hmi/HmiProxyProvider.h"
#include "hmi/InteractionController.h"
#include "hmi/ProjectHmiPlugin.h"
#include "hmi/ProjectHmiPluginProxyProvider.h"
#include "support/qmlrig.h"
#include "translator/UVTranslator.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace hmitest {

// The user-interface translator that can switch to the tests' own catalogue
// (":/tst_de.qm"), whose texts differ from the English ones.
class TestCatalogueTranslator : public translator::UVTranslator
{
public:
    TestCatalogueTranslator() : UVTranslator(false) {}
    const char* prefix = "yex";

protected:
    const char* filePrefix() const override { return prefix; }
};

class HmiRig
{
public:
    // With a project provider the screens reach the services it holds, and
    // this HMI, as the program wires them.
    explicit HmiRig(hmi::component::ProjectHmiPluginProxyProvider* project = nullptr)
        : m_project(project), m_plugin(project)
    {
        if (project != nullptr)
            project->setHmiProxy(m_proxy);
        m_component.addPlugin(&m_plugin);
        m_provider.setHmiProxy(m_proxy);
        m_proxy->systemStartInProgress();
        testsupport::settle();
    }
    ~HmiRig()
    {
        m_proxy->systemShutdown();
        m_component.removePlugin(&m_plugin);
        if (m_project != nullptr)
            m_project->setHmiProxy(nullptr);
    }

    hmi::InteractionController& controller() { return *m_proxy->getInteractionController(); }
    QQmlApplicationEngine* engine() const { return m_component.engine(); }
    QQuickWindow* window() const
    {
        const auto roots = m_component.engine()->rootObjects();
        return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    }

    // Starts the model; -1 when refused.
    int32_t start(std::unique_ptr<model::AbstractInteractionModel> model, bool managed = false)
    {
        return controller().startInteraction(model, managed);
    }

    // The shown item or popup of that name, after the scene has settled.
    QObject* waitFor(const char* objectName)
    {
        QPointer<QObject> found;
        const auto shown = [&] {
            found = find(objectName);
            return found != nullptr && isShown(found);
        };
        testsupport::waitUntil(shown);
        testsupport::settle();
        // Settling may have replaced the item (a loader or a page rebuilt).
        if (found == nullptr)
            testsupport::waitUntil(shown);
        return found.data();
    }
    QObject* find(const char* objectName) const
    {
        QObject* found = testsupport::findObject(window(), objectName);
        if (found == nullptr && window() != nullptr)
            // Popups show their content in the window's overlay.
            found = testsupport::findObject(window()->contentItem(), objectName);
        return found;
    }

    void screenshot(const std::string& name, const std::string& family = "hmi")
    {
        // Let the popup's opening transitions end.
        QTest::qWait(50);
        EXPECT_TRUE(testsupport::saveWindowScreenshot(window(), family, name)) << name;
    }

    // Presses and releases a key on the active window.
    void key(Qt::Key key)
    {
        window()->requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window()));
        QTest::keyClick(window(), key);
    }

    // Taps the middle of the item once it takes the tap: shown, enabled, no
    // popup over it, the scene settled.
    void tap(const char* objectName)
    {
        EXPECT_TRUE(
            testsupport::tapWhenReady(window(), [&] { return qobject_cast<QQuickItem*>(find(objectName)); }))
            << objectName << " takes no tap";
    }

private:
    static bool isShown(QObject* object)
    {
        const QVariant opened = object->property("opened");
        if (opened.isValid())
            return opened.toBool();
        return object->property("visible").toBool();
    }

    QGuiApplication& m_app = testsupport::guiApplication();
    hmi::component::ProjectHmiPluginProxyProvider* m_project; // not owned
    hmi::component::HmiProxyProvider m_provider{nullptr};
    hmi::component::HmiComponent m_component{&m_provider};
    hmi::component::ProjectHmiPlugin m_plugin{nullptr};
    std::shared_ptr<hmi::component::HmiProxy> m_proxy =
        std::make_shared<hmi::component::HmiProxy>(&m_component);
};

// An item made from QML text, on the rig's window until it goes.
class ShownItem
{
public:
    ShownItem(HmiRig& rig, const QByteArray& qml)
    {
        QQmlComponent component(rig.engine());
        component.setData(qml, QUrl(QStringLiteral("qrc:/shown_item.qml")));
        m_item.reset(qobject_cast<QQuickItem*>(component.create(rig.engine()->rootContext())));
        EXPECT_NE(m_item, nullptr) << component.errorString().toStdString();
        if (m_item != nullptr)
            m_item->setParentItem(rig.window()->contentItem());
        testsupport::settle();
    }
    QQuickItem* item() const { return m_item.get(); }

private:
    std::unique_ptr<QQuickItem> m_item;
};

} // namespace hmitest
