// The least that a Qt Quick program can be: one plain window. With "3d" it holds an empty 3D view.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const bool has3dView = QGuiApplication::arguments().contains("3d");
    const QByteArray imports = has3dView ? "import QtQuick3D\n" : "";
    const QByteArray view =
        has3dView ? "View3D { anchors.fill: parent; PerspectiveCamera {} }" : "";

    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\n" + imports +
                    "Window { width: 540; height: 960; visible: true; color: '#1F5F5B'\n" + view +
                    "}");
    return QGuiApplication::exec();
}
