#pragma once
// What a user sees of the application's window: items by object name (the
// popups show theirs in the window's overlay), the message of the OK/Cancel
// popup on top, taps, and waits that end on arrival.

#include "support/qmlrig.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <gtest/gtest.h>

namespace testsupport {

class ShownWindow
{
public:
    static constexpr int kShownWaitMs = 60000;

    virtual ~ShownWindow() = default;

    QQuickWindow* window() const
    {
        QQmlApplicationEngine* qml = engine();
        const auto roots = qml != nullptr ? qml->rootObjects() : QList<QObject*>();
        return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    }
    QObject* find(const char* name) const
    {
        QObject* found = findObject(window(), name);
        if (found == nullptr && window() != nullptr)
            found = findObject(window()->contentItem(), name);
        return found;
    }
    bool shown(const char* name) const
    {
        QObject* object = find(name);
        return object != nullptr && object->property("visible").toBool();
    }
    bool waitShown(const char* name, int timeoutMs = kShownWaitMs)
    {
        return waitUntil([&] { return shown(name); }, timeoutMs);
    }
    bool waitGone(const char* name, int timeoutMs = kShownWaitMs)
    {
        return waitUntil([&] { return !shown(name); }, timeoutMs);
    }
    // The message of the OK/Cancel popup on top, once one shows it.
    bool waitForPopup(const QString& message, int timeoutMs = kShownWaitMs)
    {
        return waitUntil(
            [&] {
                QObject* text = find("okCancelMessage");
                return text != nullptr && text->property("visible").toBool() &&
                       text->property("text").toString() == message;
            },
            timeoutMs);
    }
    // Nothing shows in the window's overlay, where the popups and the
    // keyboard show: an answered popup whose page has left its interaction
    // layer stays there, modal, until it is deleted, and takes every tap.
    bool overlayEmpty() const
    {
        QQuickWindow* shownWindow = window();
        if (shownWindow == nullptr)
            return true;
        for (QQuickItem* layer : shownWindow->contentItem()->childItems())
            if (layer->inherits("QQuickOverlay"))
                for (QQuickItem* child : layer->childItems())
                    if (child->isVisible())
                        return false;
        return true;
    }
    // Taps the one button of the OK/Cancel popup on top.
    void tapPopupButton()
    {
        for (const char* name : {"okCancelButton1", "okCancelButton2", "okCancelButton3"})
            if (shown(name)) {
                tap(name);
                return;
            }
        ADD_FAILURE() << "no popup button";
    }
    void tap(const char* name)
    {
        auto* item = qobject_cast<QQuickItem*>(find(name));
        ASSERT_NE(item, nullptr) << name;
        tapItem(window(), item);
    }

protected:
    virtual QQmlApplicationEngine* engine() const = 0;
};

} // namespace testsupport
