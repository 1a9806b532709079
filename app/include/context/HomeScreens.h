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

} // namespace context
