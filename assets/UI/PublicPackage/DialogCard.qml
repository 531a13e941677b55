import QtQuick
import Orbicard

// The card of a dialog: an emblem, a heading, a message, any children, and up to two buttons.
// The `…Name` properties are the names by which code finds those parts.
Blocker {
    id: card

    property alias glyph: mark.name
    property alias heading: title.text
    property alias headingName: title.objectName
    property alias message: body.text
    property alias messageName: body.objectName
    property alias acceptText: accept.text
    property alias acceptName: accept.objectName
    property alias declineText: decline.text
    property alias declineName: decline.objectName
    // Accepting destroys something.
    property bool dangerous
    default property alias extras: extraColumn.data

    readonly property real innerWidth: width - 96

    width: 600
    implicitHeight: buttons.y + (acceptText || declineText ? buttons.height + 44 : 8)

    Rectangle {
        anchors.fill: parent
        radius: 36
        color: Theme.paper
    }
    Rectangle {
        id: emblem
        anchors.horizontalCenter: parent.horizontalCenter
        y: 52
        visible: card.glyph !== ""
        width: 104
        height: width
        radius: width / 2
        color: card.dangerous ? Qt.alpha(Theme.cinnabar, 0.12) : Theme.mist

        Glyph {
            id: mark
            anchors.centerIn: parent
            size: 52
            color: card.dangerous ? Theme.cinnabar : Theme.teal
        }
    }
    Heading {
        id: title
        x: 48
        y: emblem.y + (card.glyph ? emblem.height + Theme.gap : 0)
        width: card.innerWidth
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
    }
    Paragraph {
        id: body
        x: 48
        y: title.y + (title.text ? title.height + 12 : 0)
        width: card.innerWidth
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 12
    }
    Column {
        id: extraColumn
        x: 48
        y: body.y + (body.text ? body.height : 0)
        width: card.innerWidth
        spacing: 16
    }
    Item {
        id: buttons
        readonly property real each: card.acceptText && card.declineText ? (width - Theme.gap) / 2
                                                                         : width
        x: 48
        y: extraColumn.y + extraColumn.height + 36
        width: card.innerWidth
        height: Theme.touch

        TextButton {
            id: decline
            visible: text !== ""
            width: buttons.each
            kind: TextButton.Secondary
        }
        TextButton {
            id: accept
            anchors.right: parent.right
            visible: text !== ""
            width: buttons.each
            kind: card.dangerous ? TextButton.Danger : TextButton.Primary
        }
    }
}
