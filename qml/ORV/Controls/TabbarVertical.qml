import QtQuick 2.12
import QtQuick.Controls 2.12

// A column of tabs over a TabButtonModel.
Column {
    id: bar
    property string selectedKey
    property var tabModelGeneric
    property int currentIndex: 0
    property TabbarVerticalStyle tabbarStyle: TabbarVerticalStyle {}
    property bool showOuterBorder: false
    width: tabbarStyle.tabbarWidth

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
            vertical: true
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
            width: bar.width
            height: visible ? (style.height > 0 ? style.height : 55) : 0
            showOuterBorder: bar.showOuterBorder
            frameLineWeight: bar.tabbarStyle.frameLineWeight
            topShadowVisible: entry ? entry.prevIsCurrent : false
            bottomShadowVisible: entry ? entry.nextIsCurrent : false
            rightShadowVisible: !current
            tabbarLeftLineColor: current ? bar.tabbarStyle.tabbarLeftLineColorSelected
                                         : bar.tabbarStyle.tabbarLeftLineColorUnselected
            tabbarRightLineColor: current ? bar.tabbarStyle.tabbarRightLineColorSelected
                                          : bar.tabbarStyle.tabbarRightLineColorUnselected
            tabbarTopLineColor: current ? bar.tabbarStyle.tabbarSeparatorLineColorSelected
                                        : bar.tabbarStyle.tabbarSeparatorLineColorUnselected
            tabbarBottomLineColor: tabbarTopLineColor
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
