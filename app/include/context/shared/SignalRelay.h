#pragma once
// Relays a signal named by its signature (no argument, or one int or bool)
// to a function, called in the emitting thread. Lets a screen take the
// signals of an object whose class it does not know (a step's adaptor).

#include <QObject>
#include <QVariant>

#include <functional>

namespace context {

class SignalRelay : public QObject
{
    Q_OBJECT
public:
    using Function = std::function<void(const QVariant& argument)>;

    // The relay is a child of the sender. False when the sender has no such
    // signal or the signal's argument is of another type.
    static bool relay(QObject* sender, const char* signature, Function function);

public Q_SLOTS:
    void onVoid() { m_function(QVariant()); }
    void onInt(int value) { m_function(value); }
    void onBool(bool value) { m_function(value); }

private:
    SignalRelay(QObject* sender, Function function) : QObject(sender), m_function(std::move(function)) {}

    Function m_function;
};

} // namespace context
