#pragma once
// What a user sees of the application's window: items by object name (the
// popups show theirs in the window's overlay), the message of the OK/Cancel
// popup on top, taps, and waits that end on arrival.

#include "support/event_wait.h"
#include "support/qmlrig.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <gtest/gtest.h>

namespace testsupport {

class ShownWindow
{
public:
    static constexpr int kShownWaitMs = kEventWaitMs;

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
                // The message as given: a text that breaks its own lines
                // keeps it in "plainText".
                QObject* text = find("okCancelMessage");
                if (text == nullptr || !text->property("visible").toBool())
                    return false;
                const QVariant given = text->property("plainText");
                return (given.isValid() ? given : text->property("text")).toString() == message;
            },
            timeoutMs);
    }
    // Nothing shows in the window's overlay, where the popups and the
    // keyboard show: an answered popup whose page has left its interaction
    // layer stays there, modal, until it is deleted, and takes every tap.
    bool overlayEmpty() const { return overlayTop(window()) == nullptr; }
    // No popup on any interaction level, and none left in the overlay.
    bool popupsGone(int timeoutMs = kShownWaitMs)
    {
        return waitUntil(
            [&] {
                for (const char* layer :
                     {"interactionLayer200", "interactionLayer300", "interactionLayer330",
                      "interactionLayer331", "interactionLayer332", "interactionLayer400",
                      "interactionLayer500", "interactionLayer600", "interactionLayer700"}) {
                    QObject* loader = find(layer);
                    if (loader == nullptr || loader->property("item").value<QObject*>() != nullptr)
                        return false;
                }
                return overlayEmpty();
            },
            timeoutMs);
    }
    // Taps the one button of the OK/Cancel popup on top.
    void tapPopupButton()
    {
        for (const char* name : {"okCancelButton1", "okCancelButton2", "okCancelButton3"})
            if (shown(name)) {
                answerPopup(name);
                return;
            }
        ADD_FAILURE() << "no popup button";
    }
    // Taps the last shown button of the OK/Cancel popup on top: the Yes of a
    // question.
    void tapLastPopupButton()
    {
        for (const char* name : {"okCancelButton3", "okCancelButton2", "okCancelButton1"})
            if (shown(name)) {
                answerPopup(name);
                return;
            }
        ADD_FAILURE() << "no popup button";
    }
    // Taps the shown button of the popup on top that reads the text.
    void tapPopupButton(const QString& text)
    {
        for (const char* name : {"okCancelButton1", "okCancelButton2", "okCancelButton3"}) {
            QObject* button = find(name);
            if (button != nullptr && button->property("visible").toBool() &&
                button->property("text").toString() == text) {
                answerPopup(name);
                return;
            }
        }
        ADD_FAILURE() << "no button " << text.toStdString();
    }
    // Taps the named button of the popup on top and waits for it to go: a
    // popup asked for next must not be taken for the answered one. The
    // answered popup may stay in the overlay a moment; tap() waits for it.
    void answerPopup(const char* name)
    {
        QPointer<QObject> button = find(name);
        tap(name);
        EXPECT_TRUE(waitUntil([&] { return button == nullptr || !button->property("visible").toBool(); },
                              kShownWaitMs))
            << name << " stays";
    }
    // Taps the named item once it takes the tap: shown, enabled, no popup
    // over it, the scene settled.
    void tap(const char* name)
    {
        EXPECT_TRUE(tapWhenReady(window(), [&] { return qobject_cast<QQuickItem*>(find(name)); }, kShownWaitMs))
            << name << " takes no tap";
    }
    // The same for an item found below root (the page shown, a table).
    void tapBelow(QObject* root, const char* name)
    {
        EXPECT_TRUE(tapWhenReady(
            window(), [&] { return findObject<QQuickItem>(root, QString::fromLatin1(name)); }, kShownWaitMs))
            << name << " takes no tap";
    }

protected:
    virtual QQmlApplicationEngine* engine() const = 0;
};

} // namespace testsupport
