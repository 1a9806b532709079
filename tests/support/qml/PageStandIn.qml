import QtQuick 2.12
import "../Controls"
import "../Main"
import "../Style"

// The page the tests give a screen that needs no page of its own: its title
// (a measuring screen's page title) and the home button. Loaded from
// "qrc:/testsupport/", so that the imports below reach the application's
// modules.
Rectangle {
    id: page
    objectName: "pageStandIn"
    property var context
    color: Colors.backgroundColor

    PageHeader {
        objectName: "screenTitle"
        title: !page.context ? "" : page.context.title !== undefined ? page.context.title
                                  : page.context.pageTitle !== undefined ? page.context.pageTitle : ""
    }
    FunctionButton {
        objectName: "homeButton"
        x: Layouts.funcbutton_x
        y: Layouts.funcbutton_ybottom
        backgroundImage_re: Images.functionButton_Home_Normal
        backgroundImage_pr: Images.functionButton_Home_Pressed
        onClicked: if (page.context && page.context.homeClicked) page.context.homeClicked()
    }
}
