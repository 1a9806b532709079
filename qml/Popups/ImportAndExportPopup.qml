import QtQuick 2.12

// The choice between export and import, labelled by the creator, or Cancel.
ChoicePopup {
    objectName: "importAndExportPopup"
    choices: [
        { name: "exportButton", text: interactionModel ? interactionModel.exportPositionText : "", signalId: 11 },
        { name: "importButton", text: interactionModel ? interactionModel.importPositionText : "", signalId: 12 },
        { name: "cancelButton", text: _uvtr.getPopupCancelButtonText(), signalId: 10 }
    ]
}
