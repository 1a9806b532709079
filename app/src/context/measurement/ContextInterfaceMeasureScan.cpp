#include "context/measurement/ContextInterfaceMeasureScan.h"

#include <QMetaType>

namespace context {

ContextInterfaceMeasureScan::ContextInterfaceMeasureScan(QObject* parent, ContextBase* receiver)
    : ContextInterfaceMeasureSpectrum(parent, receiver)
{
    // Queued to the screen: the argument type must be known by name.
    qRegisterMetaType<QMap<double, double>>("QMap<double,double>");
}

} // namespace context
