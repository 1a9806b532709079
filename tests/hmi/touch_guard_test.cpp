// The touch guard on a plain window whose taps make controls appear, come
// on, open a popup or switch a keyboard's layout. The events carry times of
// their own, from a clock the test moves on to stand for the time a person
// lets pass, so no test waits for the guard time to go by.

#include "hmi/QmlTypes.h"
#include "hmi/TouchGuard.h"
#include "support/qmlrig.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QTouchEvent>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Each control says what reached it in the window's "heard".
constexpr char kGuardScene[] = R"(
import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Controls 2.12
import ORV.Core 1.0
Window {
    id: window
    width: 480; height: 272; visible: true; color: "white"
    property string heard: ""
    function hear(what) { heard += what + ";" }
    component Target: MouseArea {
        onPressed: window.hear(objectName + " pressed")
        onReleased: window.hear(objectName + " released")
        onClicked: window.hear(objectName + " clicked")
        onDoubleClicked: window.hear(objectName + " double-clicked")
    }
    // Its tap shows "appearing" in its place.
    Target { objectName: "opener"; width: 160; height: 90; onClicked: appearing.visible = true }
    Target { id: appearing; objectName: "appearing"; width: 160; height: 90; visible: false }
    // Its tap turns "greyed" on.
    Target { objectName: "typist"; y: 90; width: 160; height: 90; onClicked: greyed.enabled = true }
    Target { id: greyed; objectName: "greyed"; x: 160; width: 160; height: 90; enabled: false }
    // Its tap opens a popup that holds back the touches around it.
    Target { objectName: "popupOpener"; y: 180; width: 160; height: 92; onClicked: popup.open() }
    Popup {
        id: popup
        objectName: "popup"
        x: 320; width: 160; height: 90
        modal: true; dim: false
        closePolicy: Popup.CloseOnPressOutside
        Target { objectName: "popupButton"; anchors.fill: parent }
    }
    // Its tap shows a keyboard of two layouts, switched by its first key.
    Target { objectName: "keyboardOpener"; x: 160; y: 90; width: 160; height: 90; onClicked: keyboard.visible = true }
    Item {
        id: keyboard
        TouchGuard.oneControl: true
        property bool digits: false
        x: 160; y: 180; width: 320; height: 92
        visible: false
        Target { objectName: "switchKey"; width: 160; height: 92; onClicked: keyboard.digits = !keyboard.digits }
        Target { objectName: "letterKey"; x: 160; width: 160; height: 92; visible: !keyboard.digits }
        Target { objectName: "digitKey"; x: 160; width: 160; height: 92; visible: keyboard.digits }
    }
}
)";

class TouchGuardScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::guiApplication();
        hmi::registerCoreQmlTypes();
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->loadData(kGuardScene);
        ASSERT_FALSE(engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        ASSERT_NE(window, nullptr);
        guard = new hmi::TouchGuard(window);
        clock.start();
    }

    QPointF centreOf(const char* name)
    {
        auto* item = testsupport::findObject<QQuickItem>(window, QString::fromLatin1(name));
        EXPECT_NE(item, nullptr) << name;
        return item != nullptr ? testsupport::centreOf(item) : QPointF();
    }

    // The input's clock: it runs with the wall clock, and pass() moves it on.
    ulong now() const { return static_cast<ulong>(1000 + clock.elapsed() + m_passed); }
    void pass(int ms) { m_passed += ms; }

    void mouse(QEvent::Type type, const QPointF& point, ulong time)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, point, window->mapToGlobal(point.toPoint()), button, held,
                          Qt::NoModifier);
        event.setTimestamp(time);
        QCoreApplication::sendEvent(window, &event);
    }
    void press(const char* name, ulong time) { mouse(QEvent::MouseButtonPress, centreOf(name), time); }
    void release(const char* name) { mouse(QEvent::MouseButtonRelease, centreOf(name), now()); }
    void tap(const char* name)
    {
        press(name, now());
        release(name);
    }
    void touch(QEvent::Type type, Qt::TouchPointState state, const QPointF& point)
    {
        static QTouchDevice* device = QTest::createTouchDevice();
        QTouchEvent::TouchPoint finger(1);
        finger.setState(state);
        finger.setPos(point);
        finger.setScenePos(point);
        finger.setScreenPos(window->mapToGlobal(point.toPoint()));
        QTouchEvent event(type, device, Qt::NoModifier, state, {finger});
        event.setWindow(window);
        event.setTimestamp(now());
        QCoreApplication::sendEvent(window, &event);
    }

    // Hides "appearing" again and waits until the opener, back under the
    // finger, takes a press; forgets what was heard.
    void reset()
    {
        window->findChild<QQuickItem*>(QStringLiteral("appearing"))->setVisible(false);
        window->setProperty("heard", QString());
        EXPECT_TRUE(testsupport::waitUntil([&] { return guard->takesPressAt(centreOf("opener")); }));
    }

    // What reached the control, in order ("pressed released clicked").
    QString heardBy(const char* name)
    {
        QStringList events;
        const QString prefix = QString::fromLatin1(name) + QLatin1Char(' ');
        for (const QString& event : window->property("heard").toString().split(';', Qt::SkipEmptyParts))
            if (event.startsWith(prefix))
                events << event.mid(prefix.size());
        return events.join(' ');
    }

    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
    hmi::TouchGuard* guard = nullptr;
    QElapsedTimer clock;

private:
    qint64 m_passed = 0;
};

} // namespace

// A press on a control that appeared with the last tap: 100 ms after that
// tap's release it is a bounce, 350 ms after it an aimed tap. A thread
// busy after the tap handles the press late; its own time still says 100 ms.
TEST_F(TouchGuardScene, APressCountsFromWhenItHappened)
{
    struct Case
    {
        const char* name;
        int after;
        bool handledLate;
        const char* heard;
    };
    for (const Case& c : {Case{"after 100 ms", 100, false, ""}, Case{"after 350 ms", 350, false, "pressed"},
                          Case{"after 100 ms, handled late", 100, true, ""}}) {
        SCOPED_TRACE(c.name);
        reset();
        tap("opener");
        const ulong released = now();
        ASSERT_EQ(heardBy("opener"), "pressed released clicked") << "the opener was there long";
        if (c.handledLate) {
            ASSERT_TRUE(testsupport::waitUntil([&] { return guard->takesPressAt(centreOf("appearing")); }));
        }
        pass(c.after);
        press("appearing", c.handledLate ? released + ulong(c.after) : now());
        EXPECT_EQ(heardBy("appearing"), c.heard);
        release("appearing");
    }
}

// The moves, double click and release of a dropped press, and the rest of
// a dropped touch, reach nothing; a press after a release that was lost is
// judged afresh.
TEST_F(TouchGuardScene, ADroppedTouchGoesNowhereWholeAndTheNextIsJudgedAfresh)
{
    tap("opener");
    pass(100);
    const QPointF point = centreOf("appearing");
    press("appearing", now());
    mouse(QEvent::MouseMove, point + QPointF(5, 0), now());
    mouse(QEvent::MouseButtonDblClick, point, now());
    mouse(QEvent::MouseButtonRelease, point, now());
    EXPECT_EQ(heardBy("appearing"), "");

    reset();
    tap("opener");
    pass(100);
    touch(QEvent::TouchBegin, Qt::TouchPointPressed, point);
    touch(QEvent::TouchUpdate, Qt::TouchPointMoved, point + QPointF(5, 0));
    touch(QEvent::TouchEnd, Qt::TouchPointReleased, point + QPointF(5, 0));
    EXPECT_EQ(heardBy("appearing"), "");
    pass(350);
    touch(QEvent::TouchBegin, Qt::TouchPointPressed, point);
    touch(QEvent::TouchEnd, Qt::TouchPointReleased, point);
    EXPECT_EQ(heardBy("appearing"), "pressed released clicked");

    // A dropped press whose release never comes; the next press comes when
    // the control has been there long enough.
    reset();
    tap("opener");
    pass(100);
    press("appearing", now());
    pass(300);
    press("appearing", now());
    release("appearing");
    EXPECT_EQ(heardBy("appearing"), "pressed released clicked");
}

// What the person saw there takes a quick tap: a greyed control that came
// on in its place, a control seen through a popup's blocker, a key of a
// keyboard that has just switched its layout. A popup's own control and a
// keyboard that has just opened do not.
TEST_F(TouchGuardScene, WhatWasAlreadyUnderTheFingerTakesAQuickTap)
{
    tap("typist");
    pass(100);
    tap("greyed");
    EXPECT_EQ(heardBy("greyed"), "pressed released clicked");

    auto* popup = window->findChild<QObject*>(QStringLiteral("popup"));
    ASSERT_NE(popup, nullptr);
    tap("popupOpener");
    ASSERT_TRUE(testsupport::waitUntil([&] { return popup->property("opened").toBool(); }));
    pass(100);
    tap("popupButton");
    EXPECT_EQ(heardBy("popupButton"), "") << "a bounce on the popup just opened";
    pass(100);
    press("popupOpener", now()); // on the blocker, where the popup draws nothing
    release("popupOpener");
    EXPECT_TRUE(testsupport::waitUntil([&] { return !popup->property("visible").toBool(); }))
        << "the press outside did not reach the popup's blocker";

    tap("keyboardOpener");
    pass(100);
    tap("letterKey");
    EXPECT_EQ(heardBy("letterKey"), "") << "a bounce on the keyboard just opened";
    pass(400);
    tap("switchKey");
    pass(100);
    tap("digitKey");
    EXPECT_EQ(heardBy("digitKey"), "pressed released clicked");
    pass(100);
    tap("switchKey");
    tap("letterKey");
    EXPECT_EQ(heardBy("letterKey"), "pressed released clicked");
}
