#pragma once
// Delivers the four items of a remote-mode screen from any thread to its
// context's handlers: emitted in another thread a signal reaches the handler
// queued in the GUI thread, emitted in the GUI thread at once.

#include <QMetaObject>
#include <QObject>
#include <QString>

namespace context {

class HeskContextBase;

class HeskContextInterface : public QObject
{
    Q_OBJECT
public:
    HeskContextInterface(QObject* parent, HeskContextBase* context);
    ~HeskContextInterface() override;

    // The context's state text; empty without a context.
    QString getState() const;

Q_SIGNALS:
    void setState(QString state);
    void setValue(long value);
    void setProgress(QString progress);
    void setUser(QString user);

private:
    HeskContextBase* m_context; // not owned
    QMetaObject::Connection m_connections[4];
};

} // namespace context
