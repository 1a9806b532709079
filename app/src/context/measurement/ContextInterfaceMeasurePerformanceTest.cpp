#include "context/measurement/ContextInterfaceMeasurePerformanceTest.h"

#include <QMetaType>

namespace context {

ContextInterfaceMeasurePerformanceTest::ContextInterfaceMeasurePerformanceTest(QObject* parent,
                                                                               ContextBase* receiver)
    : ContextInterfaceMeasureSpectrum(parent, receiver)
{
    // Queued to the screen: the argument type must be known by name.
    qRegisterMetaType<QVector<QPointF>>("QVector<QPointF>");
}

} // namespace context
