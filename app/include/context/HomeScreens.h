#pragma once
// The screens the home screen opens whose own pages come with later work:
// until then each is a titled page with a home button (goHome), with the
// signals and slots the home screen connects to.

#include "context/ContextBase.h"
#include "context/ParameterContext.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>

namespace context {

class ScreenStandIn : public ContextBase
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
public:
    ScreenStandIn(const QString& qmlPage, hmi::ContextManager* contextManager, QString title);
    const QString& title() const { return m_title; }
    Q_INVOKABLE void homeClicked() { Q_EMIT goHome(); }

Q_SIGNALS:
    void goHome();

private:
    QString m_title;
};

// The parameter screens of one method until their own pages come: titled
// with the method, they keep what the method list hands them and count the
// starts asked of them.
class ParameterScreenStandIn : public ParameterContext
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
public:
    ParameterScreenStandIn(const QString& qmlPage, hmi::ContextManager* contextManager, int analysisType,
                           std::string methodId);
    const QString& title() const { return m_title; }
    Q_INVOKABLE void homeClicked() { Q_EMIT goHome(); }
    const std::string& methodId() const { return m_methodId; }
    int startCount() const { return m_startCount; }

protected:
    void countStart() { ++m_startCount; }

private:
    QString m_title;
    std::string m_methodId;
    int m_startCount = 0;
};

class QuantificationParametersContext : public ParameterScreenStandIn
{
    Q_OBJECT
public:
    QuantificationParametersContext(hmi::ContextManager* contextManager, int slotIndex);
    QuantificationParametersContext(hmi::ContextManager* contextManager, const std::string& methodName);
    void startButtonEvent(bool isCuvetteRestart) { countStart(); }
    void startMethod() override { startButtonEvent(false); }
};

class SpectroMainContext : public ScreenStandIn
{
    Q_OBJECT
public:
    explicit SpectroMainContext(hmi::ContextManager* contextManager);
public Q_SLOTS:
    void internalBarcodeReaderDataReceivedEvent(const QByteArray& values) { m_lastScan = values; }

public:
    QByteArray m_lastScan;
};

class SetupTutorialContext : public ScreenStandIn
{
    Q_OBJECT
public:
    explicit SetupTutorialContext(hmi::ContextManager* contextManager);
};

class SetupFWUpdateContext : public ScreenStandIn
{
    Q_OBJECT
    Q_PROPERTY(QString fwSelection READ fwSelection CONSTANT)
    Q_PROPERTY(bool showBackBtn READ showBackBtn CONSTANT)
public:
    explicit SetupFWUpdateContext(hmi::ContextManager* contextManager);
    const QString& fwSelection() const { return m_fwSelection; }
    bool showBackBtn() const { return m_showBackBtn; }
public Q_SLOTS:
    void setfwSelection(const QString& value) { m_fwSelection = value; }
    void setShowBackBtn(bool isShowBackbth) { m_showBackBtn = isShowBackbth; }

private:
    QString m_fwSelection;
    bool m_showBackBtn = true;
};

// The performance-test list the diagnostics screen opens.
class PerformanceListContext : public ScreenStandIn
{
    Q_OBJECT
public:
    explicit PerformanceListContext(hmi::ContextManager* contextManager);
Q_SIGNALS:
    // Leaving a performance-test parameter table.
    void parameterTableGoBack();
};

} // namespace context
