import QtQuick

// All that can be done with a model, on a card or in the preview.
ControlStrip {
    Tool { objectName: "ButtonAutoRotation"; icon: "ui://Panel_ScanitPage/Rotation"; text: "旋转" }
    Tool { objectName: "ButtonAnim"; visible: false; glyph: "auto_awesome"; text: "动作" }
    NarrationTools {}
    Tool { objectName: "ButtonAudioCn"; visible: false; glyph: "translate"; text: "English" }
    Tool { objectName: "ButtonAudioEn"; visible: false; glyph: "translate"; text: "中文" }
    Tool { objectName: "ButtonRemake"; glyph: "restart_alt"; text: "重置" }
}
