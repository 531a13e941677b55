import QtQuick
import PublicPackage

Item {
    TextButton { objectName: "Dismiss"; y: 1000; text: "知道了" }
}
