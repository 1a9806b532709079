import QtQuick 2.12
import "../Style"

// A page's background frame at the page's place for it (frameX, frameY).
// What would lie beyond the screen is taken off its size, the edges inside
// the screen staying where they are, so that its border shows whole.
Image {
    property int frameX
    property int frameY
    x: Math.max(0, frameX)
    y: Math.max(0, frameY)
    width: Math.min(frameX + sourceSize.width, Layouts.viewWidth) - x
    height: Math.min(frameY + sourceSize.height, Layouts.viewHeight) - y
}
