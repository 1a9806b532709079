import QtQuick 2.12

// Until the result screens of the quantification, scan and colour
// measurements are built.
ScreenStandIn {
}
