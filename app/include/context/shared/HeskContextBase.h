#pragma once
// Base of a screen that shows the progress of remote-control operations: a
// state text, a value, a progress text and a user text, delivered by
// context::HeskContextInterface.

#include "context/shared/ContextBase.h"

namespace context {

class HeskContextBase : public ContextBase
{
    Q_OBJECT
public:
    using ContextBase::ContextBase;

    virtual void handleState(QString state) = 0;
    virtual void handleValue(long value) = 0;
    virtual void handleProgress(QString progress) = 0;
    virtual void handleUser(QString user) = 0;
    virtual long getValue() const { return m_value; }
    virtual QString getState() const { return m_state; }

protected:
    QString m_state;
    long m_value = 0;
    QString m_progress;
    QString m_user;
};

} // namespace context
