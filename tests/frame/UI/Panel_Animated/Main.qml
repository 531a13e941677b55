import QtQuick
import PublicPackage

Item {
    Item { objectName: "MainGroup"; visible: false }
    Item { objectName: "AnimationBg" }
    FadeIn { objectName: "Animation" }
}
