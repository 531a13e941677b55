import QtQuick

// Holds a text for code without showing it, at next to no cost.
Item {
    property string text
}
