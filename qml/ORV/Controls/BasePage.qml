import QtQuick 2.12
import QtQuick.Controls 2.12

// Every screen page: the page host sets `context` to the screen's context,
// which the controls on the page read by name.
Page {
    property var context
}
