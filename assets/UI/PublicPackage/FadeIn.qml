import QtQuick

// A screen's entry: its target, the parent unless another is named, fades in.
Motion {
    id: fade

    property Item target: parent

    NumberAnimation {
        target: fade.target
        property: "opacity"
        from: 0
        to: 1
        duration: Theme.calm
        easing.type: Easing.OutQuad
    }
}
