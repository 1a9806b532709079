#pragma once
// Step-to-screen adaptor of the performance-test online screen.

#include "context/measurement/ContextInterfaceMeasureSpectrum.h"

#include <QPointF>
#include <QVector>

namespace context {

class ContextInterfaceMeasurePerformanceTest : public ContextInterfaceMeasureSpectrum
{
    Q_OBJECT
public:
    explicit ContextInterfaceMeasurePerformanceTest(QObject* parent = nullptr,
                                                    ContextBase* receiver = nullptr);

Q_SIGNALS:
    // The peaks the wavelength-accuracy test found, (nm, value), for the
    // screen's chart.
    void setPeaks(QVector<QPointF> peaks);
};

} // namespace context
