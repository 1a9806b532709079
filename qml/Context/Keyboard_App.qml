import QtQuick 2.12
import "../Keyboards"

// The page of the generic keyboard (interaction type 0): the keyboard page
// over a context::KeyboardInteractionContext, full size or 95 % of it.
BrelantisKeyboard {
}
