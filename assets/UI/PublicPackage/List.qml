import QtQuick

// The scrolling view of a list, which code fills with items made from `delegate`, a `Button`.
// The list sets an item's size across its direction; the size along it is the item's own.
Flickable {
    id: list

    readonly property string widgetRole: "List"
    readonly property bool sealed: true

    property Component delegate
    property bool horizontal
    property int columns: 1
    property real spacing
    property real columnSpacing: spacing
    property real padding
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    // It comes to rest with an item at the start of its padded area.
    property bool snaps
    // Addresses of the components that a pull reveals.
    property string header
    property string footer
    // Texts of the items that it has from the start.
    property var titles: []

    // Set by code.
    property int count
    property real contentLength
    property real snapPitch: 1
    property real headerHold
    property real footerHold

    readonly property real lastPosition: horizontal ? contentWidth - width : contentHeight - height
    readonly property var shape: [width, height, columns, spacing, columnSpacing,
                                  leftPadding, rightPadding, topPadding, bottomPadding]
    property real movedFrom

    signal cameToRest

    function position(): real {
        return horizontal ? contentX : contentY
    }

    function withinBounds(target: real): real {
        return Math.max(-headerHold, Math.min(target, lastPosition + footerHold))
    }

    function jumpTo(target: real) {
        cancelFlick()
        glide.stop()
        list[glide.property] = withinBounds(target)
    }

    function glideTo(target: real) {
        cancelFlick()
        glide.to = withinBounds(target)
        glide.restart()
    }

    function restingPlace(at: real): real {
        if (at < 0)
            return -headerHold
        if (at > lastPosition)
            return lastPosition + footerHold
        return snaps ? withinBounds(Math.round(at / snapPitch) * snapPitch) : at
    }

    function settle() {
        const at = position()
        const target = restingPlace(at)
        if (Math.abs(target - at) > 0.01)
            glideTo(target)
        else
            cameToRest()
    }

    // A flick always reaches the next item, and a strong one passes a few that are narrow.
    function snapAhead() {
        const direction = Math.sign(position() - movedFrom)
        const speed = Math.abs(horizontal ? horizontalVelocity : verticalVelocity)
        const carry = snapPitch < (horizontal ? width : height) ? speed * 0.1 : 0
        const items = (position() + direction * carry) / snapPitch
        glideTo(snapPitch * (direction < 0 ? Math.floor(items) : Math.ceil(items)))
    }

    // Qt would jump to a changed margin; this glides there.
    function applyHolds() {
        const at = contentY
        topMargin = headerHold
        bottomMargin = footerHold
        if (moving)
            return
        contentY = at
        if (at <= 0)
            glideTo(-headerHold)
        else
            settle()
    }

    clip: true
    contentWidth: horizontal ? Math.max(width, contentLength) : width
    contentHeight: horizontal ? height : Math.max(height, contentLength)
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    boundsBehavior: Flickable.DragOverBounds
    maximumFlickVelocity: 7000
    flickDeceleration: 2400
    Accessible.role: Accessible.List

    onHeaderHoldChanged: applyHolds()
    onFooterHoldChanged: applyHolds()
    onMovementStarted: {
        glide.stop()
        movedFrom = position()
    }
    onFlickStarted: if (snaps) snapAhead()
    onMovementEnded: settle()

    NumberAnimation {
        id: glide
        target: list
        property: list.horizontal ? "contentX" : "contentY"
        duration: Theme.calm
        easing.type: Easing.OutCubic
        onFinished: list.cameToRest()
    }
}
