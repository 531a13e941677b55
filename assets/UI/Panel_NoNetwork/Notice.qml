import QtQuick
import PublicPackage

// A passing message with one button. Everything around it stays usable.
Item {
    property alias glyph: card.glyph
    property alias heading: card.heading
    property alias message: card.message
    property alias buttonName: card.declineName

    // It dims nothing, so an outline sets it off from a screen of the same paper.
    Rectangle {
        anchors { fill: card; margins: -Theme.hairline }
        radius: 36 + Theme.hairline
        color: Theme.faint
    }
    DialogCard {
        id: card
        anchors.centerIn: parent
        width: 520
        declineText: "知道了"
    }
}
