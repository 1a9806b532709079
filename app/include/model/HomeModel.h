#pragma once
// The home page's model: screens pushed from the home page connect their
// goHome (and goBack) to it; the page answers goHomeEvent by emptying its
// page stack and goBackEvent by popping one page.

#include <QObject>

namespace model {

class HomeModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* parent READ parent CONSTANT)
public:
    explicit HomeModel(QObject* parent = nullptr) : QObject(parent) {}

public Q_SLOTS:
    void goHomeOccur() { Q_EMIT goHomeEvent(); }
    void goBackOccur() { Q_EMIT goBackEvent(); }

Q_SIGNALS:
    void goHomeEvent();
    void goBackEvent();
};

} // namespace model
