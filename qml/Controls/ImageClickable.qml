import QtQuick 2.12
import ORV.Controls 1.0 as Kit

// The application's clickable image is the kit's.
Kit.ImageClickable {
}
