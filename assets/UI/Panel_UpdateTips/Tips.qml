import QtQuick
import PublicPackage

// The card's height follows the release notes, so the window fills the screen around it.
Item {
    DialogCard {
        id: card
        anchors.centerIn: parent
        glyph: "system_update"
        headingName: "Tips"
        acceptText: "立即更新"
        acceptName: "ButtonYes"
        declineText: "暂不更新"
        declineName: "ButtonNo"

        // Long notes scroll, so the buttons stay on the screen.
        Flickable {
            width: card.innerWidth
            height: Math.min(notes.height, 480)
            contentHeight: notes.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Paragraph {
                id: notes
                objectName: "TextTips"
                width: card.innerWidth
                topPadding: 8
            }
        }
    }
}
