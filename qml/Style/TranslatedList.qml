import QtQuick 2.12

// An option list whose texts follow the language: the rows are appended
// once, and a changed text is written into its row, so that an open list
// shows the new language without being rebuilt.
ListModel {
    id: list
    property var texts: []
    property bool completed: false
    onTextsChanged: {
        if (!completed)
            return
        for (let i = 0; i < texts.length && i < count; ++i)
            if (get(i).value !== texts[i])
                setProperty(i, "value", texts[i])
    }
    Component.onCompleted: {
        for (const text of texts)
            append({ "value": text })
        completed = true
    }
}
