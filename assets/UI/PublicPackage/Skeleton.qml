import QtQuick

// The shape of something that is still loading; as it comes, of a line of text.
Rectangle {
    height: 28
    radius: Math.min(Theme.radius, height / 2)
    color: Theme.mist
}
