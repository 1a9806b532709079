import QtQuick 2.12
import "../Style"

// The blanks tab of the test-kit measurement page: the custom reagent blank
// and the sample blank, each a label, a two-position switch and, while the
// switch is on its left position, the button that measures that blank.
Item {
    id: blanks
    objectName: "spectroBlanksTab"
    property var context
    property string tipText

    readonly property var lines: [
        { name: "reagentBlank", label: _uvtr.getReagentBlankStr(), left: _uvtr.getCustomStr(),
          right: _uvtr.getDefaultStr(), property: "isReagentBlankCustom", start: "startReagentBlankButtonEvent",
          picture: "functionButton_Spectro_Reagent_Start" },
        { name: "sampleBlank", label: _uvtr.getColorResult_SampleBlankStr(), left: _uvtr.getBoolYesStr(),
          right: _uvtr.getBoolNoStr(), property: "isSampleBlank", start: "startSampleBlankButtonEvent",
          picture: "functionButton_Spectro_Sample_Start" }
    ]

    Column {
        x: 0
        y: 12
        spacing: 14
        Repeater {
            model: blanks.lines
            Row {
                readonly property var line: modelData
                readonly property bool on: blanks.context ? blanks.context[line.property] === true : false
                readonly property bool switchEnabled: index !== 0 || (blanks.context && blanks.context.allowallowUserRB)
                spacing: 10
                height: 62
                Text {
                    textFormat: Text.PlainText
                    width: 130
                    height: parent.height
                    text: line.label
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pixelSize: 18
                    color: Colors.blueDarkPositive
                }
                Rectangle {
                    id: switchFrame
                    objectName: line.name + "Switch"
                    width: 180
                    height: 55
                    anchors.verticalCenter: parent.verticalCenter
                    radius: 4
                    border.color: "#8C9ECE"
                    opacity: switchEnabled ? 1.0 : 0.5
                    Repeater {
                        model: 2
                        Rectangle {
                            readonly property bool selected: (index === 0) === on
                            x: index * switchFrame.width / 2 + 2
                            y: 2
                            width: switchFrame.width / 2 - 4
                            height: switchFrame.height - 4
                            radius: 3
                            gradient: selected ? Colors.gradientActionButtonBackground_se
                                               : Colors.gradientActionButtonBackground_re
                            Text {
                                textFormat: Text.PlainText
                                anchors.fill: parent
                                anchors.margins: 2
                                text: index === 0 ? line.left : line.right
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                                font.bold: parent.selected
                                font.pixelSize: Fonts.standardSize
                                color: Colors.blueDarkPositive
                            }
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: switchEnabled
                        onClicked: {
                            const wantOn = mouse.x < switchFrame.width / 2
                            if (blanks.context && wantOn !== on)
                                blanks.context[line.property] = wantOn
                        }
                    }
                }
                PictureButton {
                    objectName: line.name + "Start"
                    visible: on
                    width: 55
                    height: 55
                    anchors.verticalCenter: parent.verticalCenter
                    delayActionEnable: true
                    delayTime: 300
                    backgroundImage_re: Images[line.picture + "_Normal"]
                    backgroundImage_pr: Images[line.picture + "_Pressed"]
                    backgroundImage_dc: Images[line.picture + "_Disabled"]
                    onClick: if (blanks.context) blanks.context[line.start]()
                }
            }
        }
    }
}
