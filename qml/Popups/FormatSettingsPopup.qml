import QtQuick 2.12

// The choice between the short and the long report format. No cancel button:
// Escape reports the first answer.
ChoicePopup {
    objectName: "formatSettingsPopup"
    choices: [
        { name: "shortFormatButton", text: _uvtr.getShortFormatStr(), signalId: 11 },
        { name: "longFormatButton", text: _uvtr.getLongFormatStr(), signalId: 12 }
    ]
}
