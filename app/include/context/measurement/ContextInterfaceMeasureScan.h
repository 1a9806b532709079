#pragma once
// Step-to-screen adaptor of the scan online screen.

#include "context/measurement/ContextInterfaceMeasureSpectrum.h"

#include <QMap>

namespace context {

class ContextInterfaceMeasureScan : public ContextInterfaceMeasureSpectrum
{
    Q_OBJECT
public:
    explicit ContextInterfaceMeasureScan(QObject* parent = nullptr, ContextBase* receiver = nullptr);

Q_SIGNALS:
    // The peaks and valleys found, wavelength (nm) to value.
    void setPeaksValleys(QMap<double, double> peaks, QMap<double, double> valleys);
};

} // namespace context
