#pragma once
// A small Qt Quick scene for the chart items: a window of its own (software
// backend), an engine that finds the kit's modules in qml/, and a chart model
// under the context name "chartModel".

#include "hmi/chart/ChartTypes.h"
#include "model/ChartModel.h"
#include "support/layout_check.h"
#include "support/screenshots.h"
#include "support/testsupport.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// Made before any other member: Qt Quick needs the GUI application first.
struct GuiApplicationFirst
{
    GuiApplicationFirst()
    {
        testsupport::guiApplication();
        hmi::chart::registerChartTypes();
    }
};

struct ChartScene : private GuiApplicationFirst
{
    explicit ChartScene(const QByteArray& qml, QSize size = {480, 272}, bool withModel = true)
    {
        engine.addImportPath(QString::fromStdString(testsupport::sourcePath("qml")));
        engine.rootContext()->setContextProperty("chartModel", withModel ? &model : nullptr);
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick 2.12\nimport ORV.Core 1.0\n" + qml,
            QUrl::fromLocalFile(QString::fromStdString(testsupport::sourcePath("tests/hmi/scene.qml"))));
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_TRUE(root) << component.errorString().toStdString();
        window.resize(size);
        window.setColor(Qt::white);
        if (root)
            root->setParentItem(window.contentItem());
    }

    ~ChartScene() { root.reset(); }

    template <typename T> T* find(const char* name) const
    {
        if (root && root->objectName() == name)
            return qobject_cast<T*>(root.get());
        T* found = root ? root->findChild<T*>(name) : nullptr;
        EXPECT_NE(found, nullptr) << "no " << name;
        return found;
    }

    // Shows the window and renders a frame at once, so the charts are drawn.
    void render()
    {
        if (!window.isVisible()) {
            window.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        }
        window.grabWindow();
    }

    // Renders a frame and saves what the window shows. The offscreen platform
    // keeps the picture in its backing store, which the screen hands out.
    // The scene passes the layout check at its own size.
    void screenshot(const std::string& name)
    {
        render();
        QImage image = window.screen()->grabWindow(window.winId()).toImage();
        if (image.isNull())
            image = window.grabWindow();
        for (const QString& problem : testsupport::layoutProblems(&window, window.size()))
            ADD_FAILURE() << "chart/" << name << ": " << problem.toStdString();
        EXPECT_TRUE(testsupport::saveScreenshot(image, "chart", name)) << name;
    }

    model::ChartModel model;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};
