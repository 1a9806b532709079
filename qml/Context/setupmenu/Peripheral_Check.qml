import QtQuick 2.12
import "../Controls"
import "../Style"

// Whether each peripheral is connected, live; nothing to tap.
Item {
    id: page
    objectName: "peripheralCheckPage"
    property var context
    width: Layouts.viewWidth
    height: Layouts.viewHeight

    readonly property var ctx: page.context

    function state(on) { return on ? _uvtr.getPeriphal_ConnectedStr() : _uvtr.getPeriphal_DisconnectedStr() }
    function rows() {
        if (!ctx)
            return []
        return [[_uvtr.getPeripheral_PrinterStr(), state(ctx.printerState), HelpTextFields.periphPrinterHelpText, 2, true],
                [_uvtr.getPeripheral_USBStickStr(), state(ctx.usbStickState), HelpTextFields.periphUsbStickHelpText, 2, true],
                [_uvtr.getPeripheral_KovaDirectStr(), state(ctx.kovaDirectState),
                 HelpTextFields.periphKovaDirectHelpText, 2, true],
                [_uvtr.getPeripheral_USBBarcodeStr(), state(ctx.barcodeReaderState),
                 HelpTextFields.periphBarcodeReaderHelpText, 2, true],
                [_uvtr.getPeripheral_InnerBarcodeStr(), state(ctx.innerBarcodeReaderState),
                 HelpTextFields.periphInnerBarcodeHelpText, 2, true]]
    }
    function refresh() { table.refill(rows()) }

    Rectangle {
        anchors.fill: parent
        color: Colors.backgroundColor
    }
    SettingsParameters {
        id: table
        objectName: "peripheralTable"
        pagetile: _uvtr.getPeripheralCheckPageTitleStr()
        isExpertMode: page.ctx ? page.ctx.isExpertMode : false
    }
    Connections {
        target: page.ctx
        function onPrinterStateChanged() { page.refresh() }
        function onUsbStickStateChanged() { page.refresh() }
        function onKovaDirectStateChanged() { page.refresh() }
        function onBarcodeReaderStateChanged() { page.refresh() }
        function onInnerBarcodeReaderStateChanged_Peripheral_check() { page.refresh() }
    }
    Component.onCompleted: refresh()
}
