#pragma once
// Base of the adaptors of the screens that draw a measured spectrum (scan,
// colour and performance-test online screens): a point of the chart
// (notifyValue kind 2: updateData with the wavelength in nm, one decimal)
// and the chart emptied (notifyInitWavelength mode 2: resetData).

#include "context/measurement/ContextInterfaceMeasureValues.h"

namespace context {

class ContextInterfaceMeasureSpectrum : public ContextInterfaceMeasureValues
{
    Q_OBJECT
public:
    using ContextInterfaceMeasureValues::ContextInterfaceMeasureValues;

    void notifyInitWavelength(const std::vector<int>& wavelengths, int mode, bool init) override;
    void notifyValue(int kind, int index, int wavelength, const QString& value, const QString& gain) override;

Q_SIGNALS:
    void updateData(QString wavelength, QString result);
    void resetData();
};

} // namespace context
