import QtQuick
import QtQuick3D

// What one camera sees, on a transparent background. The camera is at the origin.
View3D {
    property alias projection: lens.projection

    camera: CustomCamera { id: lens }
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.High
    }
}
