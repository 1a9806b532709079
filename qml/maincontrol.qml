import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import "Style"

// The control panel: a window beside the main view whose switches, selectors
// and fields set instrument states and inputs by hand through
// "_control_panel_context". No page of the program loads it.
ApplicationWindow {
    id: panel
    objectName: "controlPanel"
    x: 10 + Layouts.viewWidth
    y: 100
    width: Layouts.viewWidth + 210
    height: Layouts.viewHeight
    visible: true
    title: _nonuvtr.getControlPanelTitleStr()

    readonly property var control: typeof _control_panel_context !== "undefined" ? _control_panel_context : null
    function call(name, argument) {
        if (control && typeof control[name] === "function")
            control[name](argument)
    }

    font.pixelSize: 14
    // Seven rows of controls fit the window's height.
    readonly property int rowHeight: 36
    GridLayout {
        anchors.fill: parent
        anchors.margins: 6
        columns: 2
        rowSpacing: 0
        columnSpacing: 12
        ColumnLayout {
            spacing: 0
            Layout.alignment: Qt.AlignTop
            // Open / Close switches.
            Repeater {
                model: [[_nonuvtr.getControlLidStatusStr(), "setLidCloseStatus", "lidStatus"],
                        [_nonuvtr.getControlInnerBcrStatusStr(), "setInnerBarcodeRDActive", "innerReaderStatus"],
                        [_nonuvtr.getControlUsbStickStatusStr(), "setUsbMemoryStickStatus", "usbStickStatus"],
                        [_nonuvtr.getControlPrinterStatusStr(), "setLinePrintStatus", "printerStatus"],
                        [_nonuvtr.getControlLampResetStr(), "setLampReset", "lampReset"]]
                RowLayout {
                    Label { textFormat: Text.PlainText; text: modelData[0]; Layout.preferredWidth: 150 }
                    Switch {
                        id: toggle
                        objectName: modelData[2]
                        Layout.preferredHeight: panel.rowHeight
                        onToggled: {
                            panel.call(modelData[1], checked)
                            if (index === 0)
                                pathLength.enabled = checked
                        }
                    }
                    Label { textFormat: Text.PlainText; text: toggle.checked ? _nonuvtr.getControlOpenStr() : _nonuvtr.getControlCloseStr() }
                }
            }
            RowLayout {
                Label { textFormat: Text.PlainText; text: _nonuvtr.getControlInstrumentTypeStr(); Layout.preferredWidth: 150 }
                ComboBox {
                    objectName: "instrumentType"
                    Layout.preferredHeight: panel.rowHeight
                    model: [_nonuvtr.getControlVisStr(), _nonuvtr.getControlUvStr()]
                    currentIndex: panel.control ? panel.control.instrumentType : 0
                    // Called once the index has settled: the call changes the
                    // value the index is bound to.
                    function apply() { panel.call("setInstrumentType", currentIndex + 1) }
                    onCurrentIndexChanged: Qt.callLater(apply)
                }
            }
            RowLayout {
                Label { textFormat: Text.PlainText; text: _nonuvtr.getControlPathLengthStr(); Layout.preferredWidth: 150 }
                ComboBox {
                    id: pathLength
                    objectName: "pathLength"
                    Layout.preferredHeight: panel.rowHeight
                    enabled: false
                    // Positions 0 to 8, shown as their numbers.
                    model: 9
                    currentIndex: panel.control ? panel.control.pathLength : 1
                    function apply() { panel.call("setPathLength", currentIndex) }
                    onCurrentIndexChanged: Qt.callLater(apply)
                }
            }
        }
        ColumnLayout {
            spacing: 0
            Layout.alignment: Qt.AlignTop
            // Fields with a Set button.
            Repeater {
                model: [[_nonuvtr.getControlEntityNoStr(), "setBarcodeNumber"],
                        [_nonuvtr.getControlLotNoStr(), "setLotNumber"],
                        [_nonuvtr.getControlHandheldBarcodeStr(), "setHandheldBR"]]
                RowLayout {
                    Label { textFormat: Text.PlainText; text: modelData[0]; Layout.preferredWidth: 130 }
                    TextField {
                        id: field
                        Layout.preferredWidth: 120
                        Layout.preferredHeight: panel.rowHeight
                        font.pixelSize: 14
                    }
                    Button {
                        text: _nonuvtr.getControlSetStr()
                        Layout.preferredWidth: 60
                        Layout.preferredHeight: panel.rowHeight
                        onClicked: panel.call(modelData[1], field.text)
                    }
                }
            }
            RowLayout {
                Button {
                    text: _nonuvtr.getControlPowerOffStr()
                    Layout.preferredHeight: panel.rowHeight
                    onClicked: panel.call("setPowerStatus", false)
                }
                CheckBox {
                    text: _nonuvtr.getControlLimitsTestStr()
                    Layout.preferredHeight: panel.rowHeight
                    onToggled: panel.call("setResultEn", checked)
                }
            }
            GridLayout {
                columns: 2
                rowSpacing: 0
                Repeater {
                    model: 6
                    RowLayout {
                        Label { textFormat: Text.PlainText; text: _nonuvtr.getControlResultStr().arg(index + 1) }
                        TextField {
                            objectName: "result" + (index + 1)
                            Layout.preferredWidth: 70
                            Layout.preferredHeight: panel.rowHeight
                            onEditingFinished: panel.call("setResult" + (index + 1), text)
                        }
                    }
                }
            }
        }
    }
}
