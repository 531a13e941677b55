import QtQuick
import Orbicard
import PublicPackage

Page {
    Controller { id: view; objectName: "CtrListAtlas"; pages: ["Default", "FullScreen"] }

    Item {
        id: grid
        anchors.fill: parent
        visible: view.page === "Default"

        TitleBar { heading: "相册" }
        List {
            objectName: "ListAtlas"
            anchors { fill: parent; topMargin: Theme.titleBarHeight }
            columns: 3
            spacing: 2 * Theme.grid
            padding: Theme.margin
            topPadding: Theme.grid

            delegate: Button {
                height: width * 4 / 3
                label: "照片"

                Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.mist }
                Picture { objectName: "icon"; anchors.fill: parent; radius: Theme.radius }
            }
        }
        EmptyView {
            objectName: "NoContent"
            anchors { centerIn: parent; verticalCenterOffset: -Theme.titleBarHeight / 2 }
            glyph: "photo_library"
            text: "这里还没有照片\n拍下的AR合影请到系统相册查看"
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: view.page === "FullScreen"
        color: Theme.ink

        List {
            id: pager
            objectName: "ListAtlasFullScreen"
            anchors { fill: parent; topMargin: Theme.titleBarHeight; bottomMargin: Theme.margin }
            horizontal: true
            snaps: true

            delegate: Button {
                width: pager.width
                label: "照片"
                dims: false
                silent: true

                Picture { objectName: "icon"; anchors.fill: parent; fit: Picture.Contain }
            }
        }
        TitleBar {
            headingName: "WhichOne"
            backName: "ButtonBackFullScreen"
            tint: Theme.paper

            IconButton {
                objectName: "ButtonDelete"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                anchors.rightMargin: Theme.grid
                label: "删除"
                glyph: "delete_outline"
                tint: Theme.paper
            }
        }
    }
    FadeIn { objectName: "Animation"; target: grid }
}
