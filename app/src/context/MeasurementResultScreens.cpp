#include "context/MeasurementResultScreens.h"

#include "hmi/ContextManager.h"

#include <QMetaMethod>
#include <QMetaObject>

namespace context::resultscreens {

ResultScreenStandIn::ResultScreenStandIn(hmi::ContextManager* manager,
                                         const resource::MethodEditSession& session)
    : UVContextBase(QStringLiteral("MeasurementResultStandIn.qml"), manager, session)
{
}

void ResultScreenStandIn::resultScreenOkButtonEvent()
{
    if (hmi::ContextManager* manager = contextManager())
        manager->popContext(nullptr);
    Q_EMIT goBackDataPointParam();
}

void ResultScreenStandIn::resultScreenCancelButtonEvent()
{
    const QStringList absorbances = pointAbsorbances;
    if (hmi::ContextManager* manager = contextManager())
        manager->popContext(nullptr);
    Q_EMIT cancelBackDataPointParam(absorbances);
}

UVContextBase* quantification(hmi::ContextManager* manager, const resource::MethodEditSession& session,
                              const model::TextRows& rows, const QVector<QString>& results,
                              bool curveParamMeasure)
{
    auto* screen = new ResultScreenStandIn(manager, session);
    screen->rows = rows;
    screen->entries = results;
    screen->curveParamMeasure = curveParamMeasure;
    return screen;
}

UVContextBase* scan(hmi::ContextManager* manager, const resource::MethodEditSession& session,
                    const ChartPoints& points, const qdchart::WorldPort& worldPort, const ChartPoints& peaks,
                    const ChartPoints& valleys, bool stopped)
{
    auto* screen = new ResultScreenStandIn(manager, session);
    screen->points = points;
    screen->worldPort = worldPort;
    screen->peaks = peaks;
    screen->valleys = valleys;
    screen->stopped = stopped;
    return screen;
}

UVContextBase* color(hmi::ContextManager* manager, const resource::MethodEditSession& session,
                     const model::TextRows& rows, const QVector<QString>& entries, int measureCount,
                     const qdchart::WorldPort& worldPort, bool stopped)
{
    auto* screen = new ResultScreenStandIn(manager, session);
    screen->rows = rows;
    screen->entries = entries;
    screen->measureCount = measureCount;
    screen->worldPort = worldPort;
    screen->stopped = stopped;
    return screen;
}

bool callIfPresent(QObject* screen, const char* signature, const QVariant& argument)
{
    if (screen == nullptr)
        return false;
    const QMetaObject* meta = screen->metaObject();
    const int index = meta->indexOfMethod(QMetaObject::normalizedSignature(signature).constData());
    if (index < 0)
        return false;
    const QMetaMethod method = meta->method(index);
    if (method.parameterCount() != 1 || !argument.canConvert(method.parameterType(0)))
        return false;
    QVariant value = argument;
    value.convert(method.parameterType(0));
    return method.invoke(screen, Qt::DirectConnection, QGenericArgument(value.typeName(), value.constData()));
}

bool connectIfPresent(QObject* screen, const char* signal, QObject* receiver, const char* slot)
{
    if (screen == nullptr || receiver == nullptr)
        return false;
    const QMetaObject* from = screen->metaObject();
    const QMetaObject* to = receiver->metaObject();
    const int signalIndex = from->indexOfSignal(QMetaObject::normalizedSignature(signal).constData());
    const int slotIndex = to->indexOfMethod(QMetaObject::normalizedSignature(slot).constData());
    if (signalIndex < 0 || slotIndex < 0)
        return false;
    return static_cast<bool>(
        QObject::connect(screen, from->method(signalIndex), receiver, to->method(slotIndex)));
}

} // namespace context::resultscreens
