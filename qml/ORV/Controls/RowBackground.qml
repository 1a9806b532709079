import QtQuick 2.12
import ORV.Core 1.0

// The look of a list or table row by its state and style: the background
// gradient, the separation line along the bottom and the text colour for the
// row's content. A disabled row (or list) takes the disabled look; a regular
// row takes the look of its style (Normal, Highlighted1, Highlighted2).
Rectangle {
    id: row
    property RowColours colours
    property int rowState: RowPropertiesModel.Regular
    property int rowStyle: RowPropertiesModel.Normal
    property bool forceDisabled: false
    // False: only the text follows the style of a regular row.
    property bool backgroundFollowsStyle: true
    property int lineWeight: 1

    readonly property string styleName: rowStyle === RowPropertiesModel.Highlighted1 ? "Highlighted1"
                                        : rowStyle === RowPropertiesModel.Highlighted2 ? "Highlighted2" : "Regular"
    readonly property string stateName: forceDisabled || rowState === RowPropertiesModel.Disabled ? "Disabled"
                                        : rowState === RowPropertiesModel.Pressed ? "Pressed"
                                        : rowState === RowPropertiesModel.Longpressed ? "LongPressed" : "Regular"
    readonly property string lookName: stateName === "Regular" && backgroundFollowsStyle ? styleName : stateName
    readonly property string textLookName: stateName === "Regular" ? styleName
                                           : stateName === "LongPressed" ? "Pressed" : stateName
    readonly property color textColor: colours ? colours["rowTextColor" + textLookName] : "black"
    readonly property color lineColor: colours ? colours["rowSeparationLineColor" + (lookName === "LongPressed" ? "Pressed" : lookName)]
                                               : "transparent"

    gradient: colours ? colours["rowBackgroundGradient" + lookName] : null

    Rectangle {
        objectName: "rowSeparationLine"
        z: 1
        width: parent.width
        height: row.lineWeight
        anchors.bottom: parent.bottom
        color: row.lineColor
    }
}
