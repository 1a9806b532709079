#pragma once
// The pen of the screens' chart objects: a solid line of the width in a
// palette colour.

#include "qdchart/DevicePrimitives.h"

#include <memory>

namespace brelantischart {

inline std::unique_ptr<qdchart::Pen> solidPen(int width, int paletteIndex)
{
    return std::make_unique<qdchart::Pen>(qdchart::Pen{0, width, qdchart::kPalette[paletteIndex]});
}

} // namespace brelantischart
