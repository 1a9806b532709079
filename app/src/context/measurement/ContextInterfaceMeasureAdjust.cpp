#include "context/measurement/ContextInterfaceMeasureAdjust.h"

#include "context/measurement/ContextInterfaceMeasureBlank.h"

namespace context {

void ContextInterfaceMeasureAdjust::notifyValue(int kind, int, int wavelength, const QString& value,
                                                const QString& gain)
{
    if (kind == 1 || kind == 2)
        Q_EMIT updateBlankValueOnGraph(wavelengthText(wavelength), value, gain);
}

} // namespace context
