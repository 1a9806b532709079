#pragma once
// A screen for the page tests that needs no page of its own: it shows the
// test support's stand-in page (a title and the home button, which emits
// goHome). The page lives in the test support's resources, registered by
// pageStandInUrl().

#include "context/shared/ContextBase.h"

#include <QString>

namespace testsupport {

// The stand-in page's URL; registers the page with the resources first.
QString pageStandInUrl();

class PageStandIn : public context::ContextBase
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
public:
    PageStandIn(hmi::ContextManager* contextManager, QString title);
    const QString& title() const { return m_title; }
    Q_INVOKABLE void homeClicked() { Q_EMIT goHome(); }

Q_SIGNALS:
    void goHome();

private:
    QString m_title;
};

} // namespace testsupport
