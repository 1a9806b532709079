import QtQuick 2.12
import "../Style"

// The parameter grid of a settings page: one table the page fills again
// whenever a value of its screen changes, staying on its page where it can.
// No start and no print button unless the page asks for them.
Parameters {
    id: table
    showPrintBtn: false
    showStartBtn: false

    function refill(rows) {
        tableContents = rows
        const pages = Math.max(1, Math.ceil(rows.length / 6))
        if (currentSelectedTablePageIndex >= pages)
            currentSelectedTablePageIndex = pages - 1
        initCurrentTable(currentSelectedTablePageIndex)
    }
}
