#pragma once
// Step-to-screen adaptor of the colour online screen (its rows arrive through
// signal_results; the reading's absorbance and transmittance texts through
// updateAbsorTransValueResults).

#include "context/measurement/ContextInterfaceMeasureSpectrum.h"

#include <string>
#include <vector>

namespace context {

class ContextInterfaceMeasureColor : public ContextInterfaceMeasureSpectrum
{
    Q_OBJECT
public:
    explicit ContextInterfaceMeasureColor(QObject* parent = nullptr, ContextBase* receiver = nullptr);

Q_SIGNALS:
    void updateAbsorTransValueResults(std::vector<std::string> results);
};

} // namespace context
