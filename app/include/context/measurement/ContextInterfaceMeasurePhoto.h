#pragma once
// Step-to-screen adaptor of the photometric online screen.

#include "context/measurement/ContextInterfaceMeasureValues.h"

namespace context {

class ContextInterfaceMeasurePhoto : public ContextInterfaceMeasureValues
{
    Q_OBJECT
public:
    using ContextInterfaceMeasureValues::ContextInterfaceMeasureValues;
};

} // namespace context
