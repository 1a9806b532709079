import QtQuick 2.12

// The settings tab of the test-kit measurement page: the settings grid,
// whose yes/no rows write the screen and which is rebuilt when a value that
// adds or removes rows changes.
SpectroPromptSettings_DT_AfterAMeasurement {
    id: settings
    objectName: "spectroSettingsTab"
    property string tipText

    // With the title below the grid, as on the parameter pages.
    Component.onCompleted: {
        settings.parameters.showtitle = true
        settings.parameters.pagetile = Qt.binding(function() { return settings.screen ? settings.screen.pageTitle : "" })
    }

    Connections {
        target: settings.parameters
        function onParamterButtonClick(tablebutton) {
            if (!settings.screen || tablebutton.type !== 2)
                return
            if (tablebutton.name === _uvtr.getDilutionStr())
                settings.screen.dilutionValue = tablebutton.value
            else if (tablebutton.name === _uvtr.getDifferentiationStr())
                settings.screen.differentiationValue = tablebutton.value
            else if (tablebutton.name === _uvtr.getTurbidityCorrectionStr())
                settings.screen.turbidityCorrectionValue = tablebutton.value
        }
    }
    Connections {
        target: settings.screen
        ignoreUnknownSignals: true
        function onDilutionValueChanged() { settings.buildTable() }
        function onDifferentiationValueChanged() { settings.buildTable() }
        function onCitationValueChanged() { settings.buildTable() }
        function onDilutionFactorValueChanged() { settings.buildTable() }
    }
}
