// Runs the Qt Quick tests with the program's QML modules ("qrc:/"), the
// native types of ORV.Core, the texts in English, a context manager that
// counts the click feedback and the program's touch guard on request.

#include "hmi/QmlTypes.h"
#include "hmi/TouchGuard.h"
#include "translator/UVTranslator.h"
#include "util/NonTranslationStr.h"

#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest>

#include <memory>

// What the controls call on a tap.
class ClickFeedback : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int clicks MEMBER m_clicks NOTIFY clicksChanged)
public:
    Q_INVOKABLE void controlClicked()
    {
        ++m_clicks;
        Q_EMIT clicksChanged();
    }
Q_SIGNALS:
    void clicksChanged();

private:
    int m_clicks = 0;
};

// The touch guard of the window an item shows in, installed there on first
// use as the program installs it on its own, and taps through it.
class TouchGuards : public QObject
{
    Q_OBJECT
public:
    // Whether the guard would take a press on the middle of the item now.
    Q_INVOKABLE bool takesPressOn(QQuickItem* item) const
    {
        hmi::TouchGuard* guard = guardOf(item);
        return guard != nullptr && guard->takesPressAt(middleOf(item));
    }
    // Presses and releases on the middle of the item at once, through the
    // window and its guard, as a finger does.
    Q_INVOKABLE void tap(QQuickItem* item) const
    {
        if (guardOf(item) == nullptr)
            return;
        const QPointF point = middleOf(item);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(
                type, point, point, item->window()->mapToGlobal(point.toPoint()), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(item->window(), &event);
        }
    }

private:
    static hmi::TouchGuard* guardOf(QQuickItem* item)
    {
        QQuickWindow* window = item != nullptr ? item->window() : nullptr;
        if (window == nullptr)
            return nullptr;
        hmi::TouchGuard* guard = hmi::TouchGuard::of(window);
        return guard != nullptr ? guard : new hmi::TouchGuard(window);
    }
    static QPointF middleOf(QQuickItem* item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }
};

class QuickTestSetup : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable()
    {
        hmi::initQmlResources();
        hmi::registerCoreQmlTypes();
        m_english = std::make_unique<translator::UVTranslator>(false);
        m_english->loadLanguage(translator::TranslatorBase::ELanguage::kEnglish);
        m_fixedTexts = std::make_unique<util::NonTranslationStr>();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlContext* root = engine->rootContext();
        root->setContextProperty("_contextManager", &m_feedback);
        root->setContextProperty("_uvtr", m_english.get());
        root->setContextProperty("_nonuvtr", m_fixedTexts.get());
        root->setContextProperty("_touchGuard", &m_touchGuards);
    }
    void cleanupTestCase()
    {
        m_fixedTexts.reset();
        m_english.reset();
    }

private:
    ClickFeedback m_feedback;
    TouchGuards m_touchGuards;
    std::unique_ptr<translator::UVTranslator> m_english;
    std::unique_ptr<util::NonTranslationStr> m_fixedTexts;
};

QUICK_TEST_MAIN_WITH_SETUP(brelantis, QuickTestSetup)

#include "main.moc"
