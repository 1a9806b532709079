#include "qdchart/DevicePrimitivesFramebuffer.h"

#include "core/FrameBuffer.h"

#include <cstring>

namespace qdchart {

DevicePrimitivesFramebuffer::DevicePrimitivesFramebuffer(core::FrameBuffer& frameBuffer)
    : DevicePrimitivesQt(nullptr), m_frameBuffer(frameBuffer)
{
    const int width = frameBuffer.getWidth();
    const int height = frameBuffer.getHeight();
    if (frameBuffer.getBytesPerPixel() != 4 || width == 0 || height == 0)
        return;
    // The image lies on the frame buffer's own memory: no copy.
    m_image = QImage(frameBuffer.data(), width, height, static_cast<int>(frameBuffer.getRowBytes()),
                     QImage::Format_RGB32);
    if (m_ownPainter.begin(&m_image))
        setPainter(&m_ownPainter);
}

DevicePrimitivesFramebuffer::~DevicePrimitivesFramebuffer()
{
    if (!isDrawing())
        return;
    m_ownPainter.end();
    setPainter(nullptr);
    // Where the image detached from the frame buffer's memory, its pixels
    // still have to reach the buffer.
    if (m_image.constBits() == m_frameBuffer.data())
        return;
    for (int y = 0; y < m_image.height(); ++y)
        std::memcpy(m_frameBuffer.row(static_cast<uint16_t>(y)), m_image.constScanLine(y),
                    static_cast<std::size_t>(m_image.width()) * 4);
}

} // namespace qdchart
