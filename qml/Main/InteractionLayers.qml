import QtQuick 2.12

// One loader per interaction level, stacked by the level's priority. The
// interaction controller's show signal of a level loads the page of the
// level's first interaction with its context, or empties the level.
Item {
    id: layers
    objectName: "interactionLayers"

    readonly property var levels: [
        { priority: 200, signal: "showNormalPrioInteraction" },
        { priority: 300, signal: "showAboveNormalPrioInteraction" },
        { priority: 330, signal: "showManagedInteractionLayer0" },
        { priority: 331, signal: "showManagedInteractionLayer1" },
        { priority: 332, signal: "showManagedInteractionLayer2" },
        { priority: 400, signal: "showLockPrioInteraction" },
        { priority: 500, signal: "showLockVisiblePrioInteraction" },
        { priority: 600, signal: "showAboveLockVisiblePrioInteraction" },
        { priority: 700, signal: "showCriticalPrioInteraction" }
    ]

    Repeater {
        model: layers.levels

        Loader {
            id: layer
            objectName: "interactionLayer" + modelData.priority
            anchors.fill: parent
            z: modelData.priority

            function show(source, properties) {
                layer.setSource(source, properties ? properties : {})
            }

            Component.onCompleted: _interactionController[modelData.signal].connect(layer.show)
            // The controller may already be gone when the page goes.
            Component.onDestruction: if (_interactionController)
                                         _interactionController[modelData.signal].disconnect(layer.show)
        }
    }
}
