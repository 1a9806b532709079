#include "context/shared/SignalRelay.h"

#include <QMetaMethod>

namespace context {

bool SignalRelay::relay(QObject* sender, const char* signature, Function function)
{
    if (sender == nullptr)
        return false;
    const QMetaObject* meta = sender->metaObject();
    const int index = meta->indexOfSignal(QMetaObject::normalizedSignature(signature).constData());
    if (index < 0)
        return false;
    const QMetaMethod signal = meta->method(index);
    const char* slot = nullptr;
    if (signal.parameterCount() == 0)
        slot = "onVoid()";
    else if (signal.parameterCount() == 1 && signal.parameterType(0) == QMetaType::Int)
        slot = "onInt(int)";
    else if (signal.parameterCount() == 1 && signal.parameterType(0) == QMetaType::Bool)
        slot = "onBool(bool)";
    if (slot == nullptr)
        return false;
    auto* relay = new SignalRelay(sender, std::move(function));
    const QMetaMethod target = relay->metaObject()->method(relay->metaObject()->indexOfSlot(slot));
    return static_cast<bool>(QObject::connect(sender, signal, relay, target, Qt::DirectConnection));
}

} // namespace context
