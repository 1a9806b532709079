#pragma once
// The Qt primitives drawing into a core::FrameBuffer of 32-bit pixels
// (0xffRRGGBB), as the line-printer output renders its image lines. Painting
// starts at construction and ends at destruction; the picture is in the frame
// buffer's memory throughout and is complete after destruction.

#include "qdchart/DevicePrimitivesQt.h"

#include <QImage>
#include <QPainter>

namespace core {
class FrameBuffer;
}

namespace qdchart {

class DevicePrimitivesFramebuffer : public DevicePrimitivesQt
{
public:
    // A frame buffer without 4 bytes per pixel, or without pixels, is refused:
    // nothing is drawn and the buffer stays as it was. The caller sets the font
    // on painter() before drawing.
    explicit DevicePrimitivesFramebuffer(core::FrameBuffer& frameBuffer);
    ~DevicePrimitivesFramebuffer() override;

    bool isDrawing() const { return painter() != nullptr; }

private:
    core::FrameBuffer& m_frameBuffer;
    QImage m_image;
    QPainter m_ownPainter;
};

} // namespace qdchart
