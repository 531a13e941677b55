import QtQuick

Row {
    Tool { objectName: "ButtonAudiosPlay"; glyph: "play_arrow"; text: "讲解" }
    Tool { objectName: "ButtonAudiosPause"; visible: false; glyph: "pause"; text: "暂停" }
    Tool { objectName: "ButtonDetails"; glyph: "article"; text: "介绍" }
}
