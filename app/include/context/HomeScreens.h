#pragma once
// A screen whose own page comes with later work: a titled page with a home
// button (goHome).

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

} // namespace context
