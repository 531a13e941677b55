import QtQuick
import QtQuick3D

// One part of a mesh. The shaders place it; the model's own position only orders the drawing.
Model {
    id: surface

    readonly property CustomMaterial material: CustomMaterial {
        // The properties of a CustomMaterial are its shaders' uniforms.
        property matrix4x4 placement
        property matrix4x4 normalPlacement
        property real facing: surface.isInsideOut ? -1 : 1
        property vector4d colour
        property bool isBlended
        property real alphaCutoff
        property real metallic
        property real roughness
        property vector3d emission
        property real normalScale
        property real occlusionStrength
        property TextureInput mainMap: TextureInput { texture: TextureSlot {} }
        property TextureInput metallicRoughnessMap: TextureInput { texture: TextureSlot {} }
        property TextureInput normalMap: TextureInput { texture: TextureSlot {} }
        property TextureInput occlusionMap: TextureInput { texture: TextureSlot {} }
        property TextureInput emissionMap: TextureInput { texture: TextureSlot {} }
        // Where each texture's picture lies, and on which set of coordinates (0 or 1).
        property matrix4x4 mainMapPlacing
        property matrix4x4 metallicRoughnessMapPlacing
        property matrix4x4 normalMapPlacing
        property matrix4x4 occlusionMapPlacing
        property matrix4x4 emissionMapPlacing
        property real mainMapSet
        property real metallicRoughnessMapSet
        property real normalMapSet
        property real occlusionMapSet
        property real emissionMapSet

        shadingMode: CustomMaterial.Unshaded
        sourceBlend: isBlended ? CustomMaterial.One : CustomMaterial.NoBlend
        destinationBlend: isBlended ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
        cullMode: surface.isDoubleSided ? Material.NoCulling
                : surface.isInsideOut ? Material.FrontFaceCulling : Material.BackFaceCulling
    }
    property bool isDoubleSided
    property bool isInsideOut

    // The scene works out where each joint takes its vertices, so here every joint is one and the
    // same node at the origin, and the matrices come in as bind poses.
    readonly property Node origin: Node {}
    readonly property Skin joints: Skin {}

    function useJoints(count) {
        joints.joints = Array(count).fill(origin)
        skin = joints
    }

    materials: material
    castsShadows: false
    receivesShadows: false
}
