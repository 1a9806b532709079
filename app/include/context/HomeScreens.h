#pragma once
// The screens the home screen opens whose own pages come with later work:
// until then each is a titled page with a home button (goHome), with the
// signals and slots the home screen connects to.

#include "context/ContextBase.h"

#include <QByteArray>
#include <QString>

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

// Kinds: 1 photometric, 2 scan, 3 quantification, 4 colour, 9 favourites.
class MethodListContext : public ScreenStandIn
{
    Q_OBJECT
public:
    MethodListContext(hmi::ContextManager* contextManager, int kind);
    int kind() const { return m_kind; }
    int lastRowClicked() const { return m_row; }
public Q_SLOTS:
    // Opens the method of the row (0 to 19).
    void rowClicked(int row) { m_row = row; }
Q_SIGNALS:
    void parameterTableGoBack();

private:
    int m_kind;
    int m_row = -1;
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

class SetupContext : public ScreenStandIn
{
    Q_OBJECT
public:
    explicit SetupContext(hmi::ContextManager* contextManager);
Q_SIGNALS:
    void timeFormatChanged();
    void dataFormatChanged();
    void datetimeValueChanged();
};

class MultiHistoryResultsContext : public ScreenStandIn
{
    Q_OBJECT
public:
    explicit MultiHistoryResultsContext(hmi::ContextManager* contextManager);
};

class ShutDownContext : public ScreenStandIn
{
    Q_OBJECT
public:
    explicit ShutDownContext(hmi::ContextManager* contextManager);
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

// The control panel ("_control_panel_context"); its window is not loaded at
// start-up.
class ControlContext : public ContextBase
{
    Q_OBJECT
public:
    explicit ControlContext(hmi::ContextManager* contextManager);
};

} // namespace context
