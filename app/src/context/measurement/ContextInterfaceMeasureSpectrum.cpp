#include "context/measurement/ContextInterfaceMeasureSpectrum.h"

#include "context/measurement/ContextInterfaceMeasureBlank.h"

namespace context {

void ContextInterfaceMeasureSpectrum::notifyInitWavelength(const std::vector<int>& wavelengths, int mode,
                                                           bool init)
{
    if (mode == 2) {
        Q_EMIT resetData();
        return;
    }
    ContextInterfaceMeasureValues::notifyInitWavelength(wavelengths, mode, init);
}

void ContextInterfaceMeasureSpectrum::notifyValue(int kind, int, int wavelength, const QString& value,
                                                  const QString&)
{
    if (kind == 2)
        Q_EMIT updateData(wavelengthText(wavelength), value);
}

} // namespace context
