import QtQuick

// A line of text input on a soft pill.
Rectangle {
    id: field

    readonly property string widgetRole: "TextInput"
    property alias text: input.text
    // Shown while it is empty. A text that equals it is drawn as quietly.
    property string hint
    property alias glyph: mark.name
    property alias maximumLength: input.maximumLength
    property alias inputMethodHints: input.inputMethodHints
    // Room for a button laid over its end.
    property real rightPadding: Theme.margin

    signal edited
    signal focused
    signal touched

    function takeKeyboard() { input.forceActiveFocus() }

    implicitHeight: Theme.touch
    radius: height / 2
    color: input.activeFocus ? Theme.card : Theme.mist
    border { width: input.activeFocus ? Theme.hairline : 0; color: Theme.teal }
    onVisibleChanged: if (!visible) input.focus = false

    Glyph {
        id: mark
        anchors.verticalCenter: parent.verticalCenter
        x: 28
        size: 38
        color: input.activeFocus ? Theme.teal : Theme.quiet
    }
    Label {
        anchors.fill: input
        visible: input.text === "" && input.preeditText === ""
        text: field.hint
        color: Theme.quiet
        verticalAlignment: Text.AlignVCenter
    }
    TextInput {
        id: input
        anchors { fill: parent; rightMargin: field.rightPadding }
        anchors.leftMargin: field.glyph ? 82 : Theme.margin
        clip: true
        color: text === field.hint ? Theme.quiet : Theme.ink
        selectionColor: Theme.teal
        font { family: Theme.sans; pixelSize: Theme.textSize }
        verticalAlignment: TextInput.AlignVCenter
        selectByMouse: true
        activeFocusOnTab: true
        Accessible.name: field.hint
        onTextEdited: field.edited()
        onActiveFocusChanged: if (activeFocus) field.focused()

        // It does not blink, so a screen that waits for typing is as idle as any other.
        cursorDelegate: Rectangle {
            visible: input.activeFocus
            width: 3
            color: Theme.teal
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.IBeamCursor
        onPressed: mouse => {
            field.touched()
            field.takeKeyboard()
            mouse.accepted = !input.contains(mapToItem(input, mouse.x, mouse.y))
        }
    }
}
