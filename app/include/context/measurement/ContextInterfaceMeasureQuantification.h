#pragma once
// Step-to-screen adaptor of the quantification online screen. It copies the
// screen's curveParamMeasure flag (the screen measures the standards of a
// calibration curve) when it is made.

#include "context/measurement/ContextInterfaceMeasureValues.h"

namespace context {

class ContextInterfaceMeasureQuantification : public ContextInterfaceMeasureValues
{
    Q_OBJECT
public:
    explicit ContextInterfaceMeasureQuantification(QObject* parent = nullptr,
                                                   ContextBase* receiver = nullptr);

    bool curveParamMeasure() const { return m_curveParamMeasure; }

private:
    bool m_curveParamMeasure = false;
};

} // namespace context
