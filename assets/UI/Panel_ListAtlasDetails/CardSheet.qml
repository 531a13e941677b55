import QtQuick
import Orbicard
import PublicPackage

// One card over the whole screen. Code sizes the list's item from the heights of its named parts,
// and leaves 190 units for the gaps between them.
Page {
    objectName: "GroupARCadeDetail"
    anchors.fill: parent
    visible: false

    TitleBar { heading: "卡片详情"; backName: "ButtonHideARCadeDetail" }
    List {
        objectName: "ARCadrDetail"
        anchors { fill: parent; topMargin: Theme.titleBarHeight; bottomMargin: actions.height }
        leftPadding: (width - 750) / 2 + Theme.margin
        rightPadding: leftPadding

        delegate: Button {
            height: picture.height
            label: name.text
            dims: false
            silent: true

            Picture {
                width: picture.width
                height: Math.min(picture.height, 1200)
                visible: picture.empty
                radius: Theme.radius
                url: "ui://PublicPackage/Placeholder"
            }
            Picture { id: picture; objectName: "icon"; width: parent.width; height: 800; radius: Theme.radius }
            Heading {
                id: name
                objectName: "title"
                anchors { top: picture.bottom; topMargin: Theme.gap }
                width: parent.width
                font.pixelSize: Theme.largeTitleSize
                wrapMode: Text.Wrap
                maximumLineCount: 3
            }
            Paragraph {
                id: intro
                objectName: "details"
                anchors { top: name.bottom; topMargin: Theme.grid }
                width: parent.width
                color: Theme.ink
                lineHeight: 1.2
            }
            Rectangle {
                objectName: "GroupTips"
                anchors { top: intro.bottom; topMargin: Theme.gap }
                width: parent.width
                height: advice.y + advice.height + Theme.gap
                radius: Theme.radius
                color: Theme.mist

                Heading {
                    id: offer
                    objectName: "tips1"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Theme.gap
                    text: "免费识别图"
                }
                Label {
                    id: how
                    objectName: "tips2"
                    anchors { horizontalCenter: parent.horizontalCenter; top: offer.bottom }
                    text: "保存后打印，或在另一块屏幕上打开"
                    color: Theme.quiet
                    font.pixelSize: Theme.smallSize
                }
                Item {
                    id: card
                    objectName: "arCardIcon"
                    anchors { top: how.bottom; topMargin: Theme.gap }
                    width: parent.width
                    height: 440

                    Picture { objectName: "icon"; anchors.fill: parent; fit: Picture.Contain }
                }
                Label {
                    id: advice
                    objectName: "tips3"
                    anchors { horizontalCenter: parent.horizontalCenter; top: card.bottom }
                    anchors.topMargin: Theme.gap
                    text: "用「扫一扫」对准它，内容就会出现"
                    color: Theme.teal
                    font.pixelSize: Theme.smallSize
                }
            }
        }
    }
    ActionBar {
        id: actions

        // Code places the preview button by the save button, so both keep to the left.
        Action { objectName: "ButtonVR"; visible: false; glyph: "view_in_ar"; text: "3D预览" }
        Action {
            objectName: "ButtonImageDown"
            x: Theme.margin + 100
            visible: false
            glyph: "save_alt"
            text: "保存"
        }
        TextButton {
            objectName: "ButtonScanitARCade"
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            width: parent.width - 296
            glyph: "center_focus_weak"
            text: "扫一扫"
        }
    }
    Toast {
        objectName: "PhtotTips"
        anchors { bottom: actions.top; bottomMargin: Theme.margin }
        visible: false
        glyph: "check_circle"
        text: "图片已保存到相册"
    }
    TextButton {
        objectName: "ButtonPhtotTips"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: actions.top }
        anchors.bottomMargin: Theme.margin
        visible: false
        kind: TextButton.Danger
        glyph: "error_outline"
        text: "保存失败，去开启权限"
    }
}
