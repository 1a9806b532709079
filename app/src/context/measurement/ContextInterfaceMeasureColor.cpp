#include "context/measurement/ContextInterfaceMeasureColor.h"

#include <QMetaType>

namespace context {

ContextInterfaceMeasureColor::ContextInterfaceMeasureColor(QObject* parent, ContextBase* receiver)
    : ContextInterfaceMeasureSpectrum(parent, receiver)
{
    // Queued to the screen: the argument type must be known by name.
    qRegisterMetaType<std::vector<std::string>>("std::vector<std::string>");
}

} // namespace context
