import QtQuick
import PublicPackage

DialogCard {
    id: card
    glyph: "system_update"
    headingName: "Tips"
    acceptText: "立即更新"
    acceptName: "ButtonYes"
    declineText: "暂不更新"
    declineName: "ButtonNo"

    // Long release notes scroll, so the buttons stay on the screen.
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
        }
    }
}
