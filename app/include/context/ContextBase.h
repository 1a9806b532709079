#pragma once
// Base of every screen context object. A job started from a screen keeps a
// guarded pointer to it (job::OmsJobUserContext), which empties when the
// screen goes away.

#include <QObject>

namespace context {

class ContextBase : public QObject
{
    Q_OBJECT
public:
    explicit ContextBase(QObject* parent = nullptr);
    ~ContextBase() override;
};

} // namespace context
