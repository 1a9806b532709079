#pragma once
// Step-to-screen adaptor of the coded-test online screen. It copies the
// screen's blankSRMeasure (the run measures a sample or reagent blank) and
// spectroBMeasure (second run of a differential kit) flags when it is made.

#include "context/measurement/ContextInterfaceMeasureValues.h"

namespace context {

class ContextInterfaceMeasureSpectro : public ContextInterfaceMeasureValues
{
    Q_OBJECT
public:
    explicit ContextInterfaceMeasureSpectro(QObject* parent = nullptr, ContextBase* receiver = nullptr);

    bool blankSRMeasure() const { return m_blankSRMeasure; }
    bool spectroBMeasure() const { return m_spectroBMeasure; }

Q_SIGNALS:
    // True after the first run of a differential kit: the screen is to ask
    // for sample B.
    void singal_SpectroBMeasure(bool bSpectroBMeasure);

private:
    bool m_blankSRMeasure = false;
    bool m_spectroBMeasure = false;
};

} // namespace context
