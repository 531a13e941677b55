import QtQuick

// A row that rests with one item, `itemWidth` wide, in its middle. As it comes, it is a pager.
List {
    property real itemWidth: width

    horizontal: true
    snaps: true
    leftPadding: (width - itemWidth) / 2
    rightPadding: leftPadding
}
