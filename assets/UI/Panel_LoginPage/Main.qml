import QtQuick
import Orbicard
import PublicPackage

Page {
    Item {
        id: form
        anchors.centerIn: parent
        width: 622
        height: consent.y + consent.height + Theme.touch

        Picture {
            id: hills
            anchors.horizontalCenter: parent.horizontalCenter
            width: 560
            height: 280
            url: "ui://PublicPackage/Hills"
        }
        Heading {
            id: name
            anchors { horizontalCenter: parent.horizontalCenter; top: hills.bottom }
            text: "数字青岚"
            font { pixelSize: 64; letterSpacing: Theme.grid }
        }
        Label {
            id: motto
            anchors { horizontalCenter: parent.horizontalCenter; top: name.bottom }
            anchors.topMargin: Theme.grid
            text: "让图录里的珍藏来到眼前"
            color: Theme.quiet
        }
        TextField {
            id: phone
            objectName: "PhoneNumber"
            y: motto.y + motto.height + 2 * Theme.margin
            width: parent.width
            height: 96
            glyph: "smartphone"
            hint: "手机号"
            text: hint
            maximumLength: 20
            inputMethodHints: Qt.ImhDigitsOnly
        }
        TextField {
            id: code
            objectName: "Captcha"
            anchors { top: phone.bottom; topMargin: Theme.gap }
            width: parent.width
            height: phone.height
            glyph: "lock_outline"
            hint: "验证码"
            text: hint
            maximumLength: 12
            inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData
            rightPadding: request.width + 2 * Theme.grid
        }
        TextButton {
            id: request
            objectName: "BtnCaptcha"
            anchors { right: code.right; rightMargin: Theme.grid; verticalCenter: code.verticalCenter }
            width: 200
            kind: TextButton.Plain
            text: "获取验证码"
        }
        MarkupLabel {
            id: status
            objectName: "LoginTips"
            anchors.top: code.bottom
            width: parent.width
            height: 72
            color: Theme.teal
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        TextButton {
            id: enter
            objectName: "BtnLogin"
            anchors.top: status.bottom
            width: parent.width
            height: phone.height
            text: "登录"
        }
        Row {
            id: consent
            anchors.horizontalCenter: parent.horizontalCenter
            y: enter.y + enter.height + 2 * Theme.grid
            height: Theme.touch
            spacing: -Theme.grid
            transform: Translate { id: shake }

            CheckBox { objectName: "ButtonCheck"; label: "同意用户协议与隐私政策" }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "我已阅读并同意"
                color: Theme.quiet
                font.pixelSize: Theme.smallSize
            }
            TextButton {
                objectName: "ButtonTips"
                kind: TextButton.Plain
                text: "《用户协议与隐私政策》"
                fontSize: Theme.smallSize
            }
        }
        Motion {
            objectName: "CheckAnimation"

            SequentialAnimation {
                loops: 3

                NumberAnimation { target: shake; property: "x"; to: 16; duration: Theme.quick / 4 }
                NumberAnimation { target: shake; property: "x"; to: -16; duration: Theme.quick / 2 }
                NumberAnimation { target: shake; property: "x"; to: 0; duration: Theme.quick / 4 }
            }
        }
    }
    Blocker {
        id: notice
        objectName: "GroupPrivacyTips"
        anchors.fill: parent
        color: Theme.veil

        DialogCard {
            anchors.centerIn: parent
            glyph: "verified_user"
            heading: "用户协议与隐私政策"
            message: "登录时我们会使用您的手机号，用来保存收藏和扫描记录。请阅读并同意后继续。"
            acceptText: "同意"
            acceptName: "ButtonYes"
            declineText: "退出应用"
            declineName: "ButtonClose"

            TextButton {
                objectName: "ButtonPrivacyTips"
                width: parent.width
                kind: TextButton.Plain
                text: "阅读全文"
                glyph: "open_in_new"
            }
        }
    }
    // Above the notice, so that one can go on as a guest without either agreeing or quitting.
    TextButton {
        objectName: "ButtonSkip"
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        kind: notice.visible ? TextButton.OverPicture : TextButton.Plain
        text: "暂不登录"
    }
    FadeIn { objectName: "Animation" }
}
