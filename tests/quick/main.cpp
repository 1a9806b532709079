// Runs the Qt Quick tests with the program's QML modules ("qrc:/"), the
// native types of ORV.Core, the texts in English and a context manager that
// counts the click feedback.

#include "hmi/QmlTypes.h"
#include "translator/UVTranslator.h"
#include "util/NonTranslationStr.h"

#include <QQmlContext>
#include <QQmlEngine>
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
    }
    void cleanupTestCase()
    {
        m_fixedTexts.reset();
        m_english.reset();
    }

private:
    ClickFeedback m_feedback;
    std::unique_ptr<translator::UVTranslator> m_english;
    std::unique_ptr<util::NonTranslationStr> m_fixedTexts;
};

QUICK_TEST_MAIN_WITH_SETUP(brelantis, QuickTestSetup)

#include "main.moc"
