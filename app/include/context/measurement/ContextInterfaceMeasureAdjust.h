#pragma once
// Step-to-screen adaptor of the adjustment online screen.

#include "context/shared/CContext.h"

namespace context {

class ContextInterfaceMeasureAdjust : public CContext
{
    Q_OBJECT
public:
    using CContext::CContext;

    // kinds 1 (dark current) and 2 (system baseline): a point of the
    // adjustment curve, the wavelength in nm with one decimal.
    void notifyValue(int kind, int index, int wavelength, const QString& value, const QString& gain) override;

Q_SIGNALS:
    void updateBlankValueOnGraph(QString wavelength, QString value, QString gain);
};

} // namespace context
