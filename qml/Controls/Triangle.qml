import QtQuick 2.12

// A filled triangle pointing right.
Canvas {
    id: canvas
    property color triangleColor: "#00B050"
    anchors.fill: parent
    onTriangleColorChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.fillStyle = triangleColor
        ctx.beginPath()
        ctx.moveTo(0, 0)
        ctx.lineTo(0, height)
        ctx.lineTo(width, height / 2)
        ctx.closePath()
        ctx.fill()
    }
}
