import QtQuick
import Orbicard

// The full introduction of an album or card, as a sheet over the whole screen: the group
// "GroupTextDetail" with "DetailName", "ListTextDetail" and "ButtonHideTextDetail".
Blocker {
    objectName: "GroupTextDetail"
    anchors.fill: parent
    visible: false
    color: Theme.veil
    onVisibleChanged: if (visible) rise.play()

    Button {
        anchors { fill: parent; bottomMargin: sheet.height }
        label: "关闭"
        silent: true
        onTapped: close.tap()
    }
    Rectangle {
        id: sheet
        property real lift: 1

        y: parent.height - height * lift
        width: parent.width
        height: 920
        radius: 36
        color: Theme.paper

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
        Heading {
            objectName: "DetailName"
            anchors { left: parent.left; right: close.left; verticalCenter: close.verticalCenter }
            anchors.leftMargin: 48
        }
        IconButton {
            id: close
            objectName: "ButtonHideTextDetail"
            anchors { right: parent.right; top: parent.top; margins: Theme.gap }
            label: "关闭"
            glyph: "close"
            tint: Theme.quiet
        }
        Rectangle {
            id: rule
            x: 48
            y: 124
            width: parent.width - 96
            height: Theme.hairline
            color: Theme.line
        }
        List {
            objectName: "ListTextDetail"
            anchors { fill: parent; topMargin: rule.y + rule.height }
            padding: 48
            topPadding: Theme.margin
            bottomPadding: Theme.margin

            delegate: Button {
                height: intro.height
                label: intro.text
                dims: false
                silent: true

                Paragraph {
                    id: intro
                    objectName: "title"
                    width: parent.width
                    color: Theme.ink
                    lineHeight: 1.25
                }
            }
        }
        Motion {
            id: rise

            NumberAnimation {
                target: sheet
                property: "lift"
                from: 0.85
                to: 1
                duration: Theme.calm
                easing.type: Easing.OutCubic
            }
        }
    }
}
