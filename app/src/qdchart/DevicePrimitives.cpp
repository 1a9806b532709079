#include "qdchart/DevicePrimitives.h"

namespace qdchart {

PenGuard::PenGuard(DevicePrimitives& device, const Pen* pen) : m_device(device), m_pen(pen)
{
    if (m_pen == nullptr)
        return;
    m_device.getPen(m_saved);
    m_device.setPen(*m_pen);
}

PenGuard::~PenGuard()
{
    if (m_pen != nullptr)
        m_device.setPen(m_saved);
}

} // namespace qdchart
