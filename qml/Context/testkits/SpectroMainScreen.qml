import QtQuick 2.12
import "../Controls"
import "../Style"

// The first page of a coded test kit: the prompt to scan the kit's 2D code,
// with the keyboard button for the article number and the home button.
TabPageBackground {
    id: page
    objectName: "spectroMainScreen"

    pagetitle: _nonuvtr.getTervalinRStr()
    promptKeyboardInputbuttonVisible: true
    homebuttonVisible: true

    OnlineScreenTabBar {
        id: tabBar
        objectName: "spectroMainTabs"
        width: 380
        tabListModel: [_uvtr.getMethodSelection()]
        onCurrentIndexSelected: page.loadTab()
    }
    Loader {
        id: content
        objectName: "spectroMainContent"
        x: 5
        y: tabBar.y + tabBar.height + 5
        width: page.width - 5 - 90
        height: page.height - 40 - y
        active: false
    }
    function loadTab() {
        content.setSource("qrc:///Controls/MeasurementPrompt.qml",
                          { "context": page.context, "tipText": _uvtr.getScan2DBarcodePromptTextStr() })
        content.active = true
    }
    onVisibleChanged: {
        if (!page.context)
            return
        if (visible)
            page.context.onScreenPageShow()
        else
            page.context.onScreenPageHide()
    }
    Component.onCompleted: {
        loadTab()
        if (page.context) {
            page.context.pageMade()
            page.context.onScreenPageShow()
        }
    }
    Component.onDestruction: {
        if (page.context) {
            page.context.onScreenPageHide()
            page.context.pageGone()
        }
    }
}
