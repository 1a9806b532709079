import QtQuick 2.12
import ORV.Core 1.0

// Touch of a list or table row over its row properties: a press marks the
// row Pressed, a press held marks it Longpressed when long presses count,
// leaving the row while pressed returns it to Regular; the release returns
// it to Regular and reports a long or a short click.
MouseArea {
    id: touch
    property var rowProperties: null
    property bool longPressable: false
    signal shortClicked()
    signal longClicked()

    property bool longPress: false
    function mark(state) {
        if (rowProperties)
            rowProperties.state = state
    }

    onPressed: {
        longPress = false
        mark(RowPropertiesModel.Pressed)
    }
    onPressAndHold: {
        if (longPressable) {
            longPress = true
            mark(RowPropertiesModel.Longpressed)
        }
    }
    onContainsMouseChanged: {
        if (!containsMouse && pressed) {
            longPress = false
            mark(RowPropertiesModel.Regular)
        }
    }
    onCanceled: mark(RowPropertiesModel.Regular)
    onReleased: {
        if (!containsMouse)
            return
        const wasLong = longPress
        longPress = false
        mark(RowPropertiesModel.Regular)
        if (wasLong)
            longClicked()
        else
            shortClicked()
    }
}
