import QtQuick 2.12
import QtQuick.Controls 2.12

// A row of tabs over a TabButtonModel; a checked tab becomes the current one.
Row {
    id: bar
    property string selectedKey
    property var tabModelGeneric
    property int currentIndex: 0
    property TabbarHorizontalStyle tabbarStyle: TabbarHorizontalStyle {}
    property bool showOuterBorder: false
    height: tabbarStyle.tabbarHeight

    onCurrentIndexChanged: if (tabModelGeneric) tabModelGeneric.currentIndex = currentIndex
    // Tabs checked while the bar is built do not change the current tab.
    property bool ready: false
    Component.onCompleted: {
        if (tabModelGeneric)
            tabModelGeneric.currentIndex = currentIndex
        ready = true
    }

    ButtonGroup { id: group }
    Repeater {
        model: bar.tabModelGeneric
        TabButtonCustom {
            readonly property var entry: model.object
            readonly property bool current: index === bar.tabModelGeneric.currentIndex
            objectName: "tab_" + (entry ? entry.key : index)
            text: entry ? entry.text : ""
            tabImage: entry ? entry.image : ""
            key: entry ? entry.key : ""
            enabled: entry ? entry.enabled : true
            visible: entry ? entry.visible : true
            checkable: true
            ButtonGroup.group: group
            currentItemIndex: index
            numberOfItems: bar.tabModelGeneric.visibleButtons
            style: bar.tabbarStyle.buttonStyle ? bar.tabbarStyle.buttonStyle : style
            checked: current
            width: visible && bar.tabModelGeneric.visibleButtons > 0 ? bar.width / bar.tabModelGeneric.visibleButtons : 0
            height: bar.height
            centerContent: bar.tabbarStyle.centerTabContent
            topPaddingText: bar.tabbarStyle.topPaddingText
            showOuterBorder: bar.showOuterBorder
            frameLineWeight: bar.tabbarStyle.frameLineWeight
            leftShadowVisible: entry ? entry.prevIsCurrent : false
            rightShadowVisible: entry ? entry.nextIsCurrent : false
            bottomShadowVisible: !current
            tabbarLeftLineColor: current ? bar.tabbarStyle.tabbarSeparatorLineColorSelected
                                         : bar.tabbarStyle.tabbarSeparatorLineColorUnselected
            tabbarRightLineColor: tabbarLeftLineColor
            tabbarTopLineColor: current ? bar.tabbarStyle.tabbarTopLineColorSelected
                                        : bar.tabbarStyle.tabbarTopLineColorUnselected
            tabbarBottomLineColor: current ? bar.tabbarStyle.tabbarBottomLineColorSelected
                                           : bar.tabbarStyle.tabbarBottomLineColorUnselected
            onCheckedChanged: {
                if (checked && bar.ready) {
                    bar.selectedKey = key
                    bar.currentIndex = index
                    bar.tabModelGeneric.currentIndex = index
                }
            }
        }
    }
}
