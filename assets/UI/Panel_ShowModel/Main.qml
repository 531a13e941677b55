import QtQuick
import Orbicard
import PublicPackage
import "../Panel_ScanitPage" as Scan

Page {
    color: Theme.ink

    Controller { id: controls; objectName: "PopUpBack"; pages: ["PopUp", "TakeBack"] }

    Picture { id: background; objectName: "VRBackground"; anchors.fill: parent }
    SceneSlot { anchors.fill: parent }
    Item {
        objectName: "GroupPopUpBack"
        anchors { fill: parent; bottomMargin: 64 }

        Scan.ModelStrip { anchors.bottom: parent.bottom; open: controls.page === "PopUp" }
    }
    Blocker {
        objectName: "GroupDownImage"
        anchors.fill: parent
        visible: false
        color: Theme.smoke

        Scan.DownloadCard {}
    }
    RoundButton { objectName: "ButtonBack"; x: Theme.gap; y: 40; label: "返回"; glyph: "arrow_back" }
    RoundButton {
        objectName: "ButtonHelp"
        anchors { right: parent.right; rightMargin: Theme.gap }
        y: 40
        label: "帮助"
        glyph: "help_outline"
    }
    Scan.HelpPages {}
    TextSheet {}
    FadeIn { objectName: "Animation"; target: background }
}
