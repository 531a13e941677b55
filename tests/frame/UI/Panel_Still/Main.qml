import QtQuick

Item {
    Item { objectName: "MainGroup"; visible: false }
    Item { objectName: "AnimationBg" }
}
