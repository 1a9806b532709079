import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import "DateTimePickerLogic.js" as Logic

// The date and time picker page: day, month and year wheels and hour,
// minute, second and half-day wheels, as the model's picker type and time
// format ask. OK writes the picked value into the model's datetime and sends
// DatetimeResult_Ok (11); Cancel sends DatetimeResult_Cancel (10).
Item {
    id: page
    objectName: "dateTimePickerPage"
    anchors.fill: parent

    property var context: null
    property DateTimePickerStyle style: DateTimePickerStyle {}
    readonly property var model: context ? context.interactionModel : null

    readonly property int pickerType: model ? model.pickerType : 0
    readonly property int timeFormat: model ? model.timeFormat : 0
    readonly property bool showsDate: pickerType !== 1
    readonly property bool showsTime: pickerType !== 0
    readonly property date proposed: model ? model.datetime : new Date()

    function numbers(count, first) {
        var list = []
        for (var i = 0; i < count; ++i)
            list.push(Logic.pad2(first + i))
        return list
    }

    // The picked value, for the OK button and for tests.
    function composed() {
        return Logic.compose(page.proposed, page.pickerType, page.timeFormat, {
            year: yearWheel.currentIndex, month: monthWheel.currentIndex, day: dayWheel.currentIndex,
            hour: hourWheel.currentIndex, halfDay: halfDayWheel.currentIndex,
            minute: minuteWheel.currentIndex, second: secondWheel.currentIndex
        })
    }

    function accept() {
        if (!page.model)
            return
        page.model.datetime = page.composed()
        page.context.signal(11)
    }

    function cancel() {
        if (page.context)
            page.context.signal(10)
    }

    // Keeps the day (or the last day of a shorter month) when month or year move.
    function rebuildDays() {
        var day = dayWheel.currentIndex
        var count = Logic.daysInMonth(yearWheel.currentIndex + Logic.firstYear, monthWheel.currentIndex)
        dayWheel.texts = numbers(count, 1)
        dayWheel.currentIndex = Math.min(day, count - 1)
    }

    // Wheel widths follow the font: twice "00", twice "0000", the widest month.
    FontMetrics { id: metrics; font.pixelSize: page.style.fontSize }
    readonly property real twoDigitsWidth: metrics.advanceWidth("00")
    readonly property real fourDigitsWidth: metrics.advanceWidth("0000")
    readonly property real widestMonth: {
        var widest = 0
        var months = page.context ? page.context.monthModel : []
        for (var i = 0; i < months.length; ++i)
            widest = Math.max(widest, metrics.advanceWidth(months[i]))
        return widest
    }

    Popup {
        id: popup
        objectName: "dateTimePicker"
        parent: Overlay.overlay
        modal: true
        dim: page.context ? page.context.dimBackground : true
        closePolicy: Popup.NoAutoClose
        z: page.model ? page.model.z : 0
        width: Math.min(page.style.width, parent ? parent.width : page.style.width)
        height: Math.min(page.style.height, parent ? parent.height : page.style.height)
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0
        padding: 0
        Overlay.modal: Rectangle { color: page.style.overlayColor }
        background: ShadowRectangle { color: page.style.backgroundColor }

        contentItem: ColumnLayout {
            spacing: 0

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: page.style.headerHeight
                Layout.maximumHeight: page.style.headerHeight
                color: page.style.headerColor
                Image {
                    id: titleIcon
                    anchors.left: parent.left
                    anchors.leftMargin: page.style.titleIconMargin
                    anchors.verticalCenter: parent.verticalCenter
                    width: page.style.titleIconSize
                    height: width
                    visible: source != ""
                    source: page.context ? page.context.titleIconSource : ""
                }
                Text {
                    objectName: "dateTimePickerTitle"
                    textFormat: Text.PlainText
                    anchors.left: titleIcon.visible ? titleIcon.right : parent.left
                    anchors.leftMargin: page.style.titleMargin
                    anchors.right: parent.right
                    anchors.rightMargin: page.style.titleMargin
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.model ? page.model.title : ""
                    color: page.style.headerTextColor
                    font.pixelSize: page.style.headerFontSize
                    font.bold: page.style.headerBold
                    elide: Text.ElideRight
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: page.style.contentMargins

                // The selection band under the wheels, as wide as they show.
                Rectangle {
                    anchors.centerIn: wheels
                    width: wheels.width * wheels.scale
                    height: wheels.height * wheels.scale / 3
                    color: page.style.selectionColor
                }

                Row {
                    id: wheels
                    anchors.centerIn: parent
                    height: parent.height
                    spacing: page.style.fontSize / 2
                    // A screen narrower than the wheels shows them smaller.
                    scale: Math.min(1, parent.width / Math.max(1, implicitWidth))

                    PickerWheel {
                        id: dayWheel
                        objectName: "dayWheel"
                        visible: page.showsDate
                        height: parent.height
                        width: 2 * page.twoDigitsWidth
                        fontSize: page.style.fontSize
                        textColor: page.style.textColor
                    }
                    PickerWheel {
                        id: monthWheel
                        objectName: "monthWheel"
                        visible: page.showsDate
                        height: parent.height
                        width: page.widestMonth + page.twoDigitsWidth
                        fontSize: page.style.fontSize
                        textColor: page.style.textColor
                        texts: page.context ? page.context.monthModel : []
                        onCurrentIndexChanged: page.rebuildDays()
                    }
                    PickerWheel {
                        id: yearWheel
                        objectName: "yearWheel"
                        visible: page.showsDate
                        height: parent.height
                        width: 2 * page.fourDigitsWidth
                        fontSize: page.style.fontSize
                        textColor: page.style.textColor
                        texts: page.numbers(Logic.lastYear - Logic.firstYear + 1, Logic.firstYear)
                        onCurrentIndexChanged: page.rebuildDays()
                    }
                    Item {
                        visible: page.showsDate && page.showsTime
                        width: page.twoDigitsWidth
                        height: 1
                    }
                    PickerWheel {
                        id: hourWheel
                        objectName: "hourWheel"
                        visible: page.showsTime
                        height: parent.height
                        width: 2 * page.twoDigitsWidth
                        fontSize: page.style.fontSize
                        textColor: page.style.textColor
                        texts: {
                            var list = []
                            for (var i = 0; i < Logic.hourCount(page.timeFormat); ++i)
                                list.push(Logic.hourText(i, page.timeFormat))
                            return list
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        visible: page.showsTime
                        anchors.verticalCenter: parent.verticalCenter
                        text: ":"
                        font.pixelSize: page.style.fontSize
                        color: page.style.textColor
                    }
                    PickerWheel {
                        id: minuteWheel
                        objectName: "minuteWheel"
                        visible: page.showsTime
                        height: parent.height
                        width: 2 * page.twoDigitsWidth
                        fontSize: page.style.fontSize
                        textColor: page.style.textColor
                        texts: page.numbers(60, 0)
                    }
                    Text {
                        textFormat: Text.PlainText
                        visible: page.showsTime && Logic.hasSeconds(page.timeFormat)
                        anchors.verticalCenter: parent.verticalCenter
                        text: ":"
                        font.pixelSize: page.style.fontSize
                        color: page.style.textColor
                    }
                    PickerWheel {
                        id: secondWheel
                        objectName: "secondWheel"
                        visible: page.showsTime && Logic.hasSeconds(page.timeFormat)
                        height: parent.height
                        width: 2 * page.twoDigitsWidth
                        fontSize: page.style.fontSize
                        textColor: page.style.textColor
                        texts: page.numbers(60, 0)
                    }
                    PickerWheel {
                        id: halfDayWheel
                        objectName: "halfDayWheel"
                        visible: page.showsTime && Logic.isHalfDay(page.timeFormat)
                        height: parent.height
                        width: 2 * page.twoDigitsWidth
                        fontSize: page.style.fontSize
                        textColor: page.style.textColor
                        texts: page.context ? page.context.amPmModel : []
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: page.style.lineWeight
                color: page.style.lineColor
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: page.style.footerHeight
                Layout.maximumHeight: page.style.footerHeight
                spacing: 0
                Button {
                    objectName: "dateTimePickerCancel"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: page.context ? page.context.cancelButtonText : ""
                    icon.source: page.context ? page.context.cancelButtonIconSource : ""
                    font.pixelSize: page.style.fontSize
                    onClicked: page.cancel()
                }
                Button {
                    objectName: "dateTimePickerOk"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: page.context ? page.context.okButtonText : ""
                    icon.source: page.context ? page.context.okButtonIconSource : ""
                    font.pixelSize: page.style.fontSize
                    onClicked: page.accept()
                }
            }
        }
    }

    Component.onCompleted: {
        var value = page.proposed
        yearWheel.currentIndex = Math.max(0, Math.min(value.getFullYear() - Logic.firstYear,
                                                      Logic.lastYear - Logic.firstYear))
        monthWheel.currentIndex = value.getMonth()
        page.rebuildDays()
        dayWheel.currentIndex = value.getDate() - 1
        hourWheel.currentIndex = Logic.hourPosition(value.getHours(), page.timeFormat)
        minuteWheel.currentIndex = value.getMinutes()
        secondWheel.currentIndex = value.getSeconds()
        halfDayWheel.currentIndex = Logic.halfDayPosition(value.getHours())
        popup.open()
        if (page.context)
            page.context.signalShow()
    }
}
