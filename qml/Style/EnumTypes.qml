pragma Singleton
import QtQuick 2.12

QtObject {
    // The methods' export-to-USB setting.
    enum ExportToUSBType {
        No = 0,
        Short = 1,
        Long = 2
    }
}
