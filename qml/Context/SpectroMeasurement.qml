import QtQuick 2.12

// Until its own page is built.
ScreenStandIn {
}
