import QtQuick
import PublicPackage

// The name of what is being downloaded, its progress, and a way out.
DialogCard {
    anchors.centerIn: parent
    glyph: "cloud_download"
    headingName: "TextLoadingName"
    message: "正在下载内容  " + Math.floor(bar.value) + "%"
    declineText: "取消"
    declineName: "closeButton"

    Item { width: 1; height: Theme.grid }
    ProgressBar { id: bar; objectName: "ProgressBarLoading"; width: parent.width }
    Label {
        width: parent.width
        text: "进度长时间不动时，请取消后重试"
        color: Theme.quiet
        font.pixelSize: Theme.captionSize
        horizontalAlignment: Text.AlignHCenter
    }
}
