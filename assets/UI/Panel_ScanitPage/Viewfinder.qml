import QtQuick
import PublicPackage

// Four corner brackets where the card should go, a hint, and a torch for the dark.
Item {
    id: finder

    width: 440
    height: 580

    Repeater {
        model: 4

        Item {
            required property int index

            x: index === 1 || index === 2 ? finder.width - width : 0
            y: index >= 2 ? finder.height - height : 0
            width: 72
            height: width
            rotation: index * 90

            Rectangle { width: parent.width; height: 6; radius: 3; color: Theme.white }
            Rectangle { width: 6; height: parent.height; radius: 3; color: Theme.white }
        }
    }
    Rectangle {
        id: hint
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: Theme.margin }
        width: line.width + 2 * Theme.margin
        height: 64
        radius: height / 2
        color: Theme.smoke

        Label { id: line; anchors.centerIn: parent; text: "将整张卡片放入框内"; color: Theme.white }
    }
    Button {
        id: torch
        objectName: "ButtonFlashTips"
        anchors { horizontalCenter: parent.horizontalCenter; top: hint.bottom; topMargin: Theme.grid }
        width: 320
        height: Theme.touch
        label: "手电"
    }
    // Beside the button, as a lookup by name does not go into buttons.
    Item {
        anchors.fill: torch
        opacity: torch.opacity

        Badge { objectName: "ScanItTipsFlashOff"; anchors.centerIn: parent; caption: "光线太暗？轻触照亮" }
        Badge { objectName: "ScanItTipsFlashOn"; anchors.centerIn: parent; visible: false; caption: "轻触关闭手电" }
    }
}
