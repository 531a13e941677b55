#pragma once

#include "platform/media/SoundClip.h"
#include "platform/scene/Math.h"
#include "platform/scene/bundle/Bundle.h"
#include "platform/scene/content/Material.h"
#include "platform/scene/content/Mesh.h"
#include "platform/scene/content/Motion.h"

#include <QJsonObject>

#include <optional>

namespace orbicard {

/// A bundle as plain data in the scene's axes. Every index in it is in range and the nodes form
/// trees; only the components' values are still as the file gave them.
struct BundleContents {
    struct Node {
        QString name;
        bool isActive = true;
        QVector3D position;
        QQuaternion rotation;
        QVector3D scale = unitScale;
        std::vector<int> children;
        std::optional<int> mesh;
        std::optional<int> skin;
        /// Of the mesh's morph targets; when empty, the mesh's own.
        std::vector<float> weights;
        std::vector<QJsonObject> components;
    };

    struct ShadedMesh {
        MeshPtr mesh;
        /// For each part; none means the default material.
        std::vector<std::optional<int>> materials;
    };

    struct Joint {
        int node;
        QMatrix4x4 inverseBindMatrix;
    };
    using Skin = std::vector<Joint>;

    int root = 0;
    std::vector<Node> nodes;
    std::vector<ShadedMesh> meshes;
    std::vector<Material> materials;
    std::vector<Skin> skins;
    /// Their tracks' targets are nodes.
    std::vector<MotionPtr> motions;
    /// Null where the picture cannot be decoded.
    std::vector<QImage> images;
    /// Those null ones whose loss leaves something without a picture.
    std::vector<Bundle::LostPicture> lostPictures;
    std::vector<SoundClipPtr> sounds;
    /// For a plain model, the box that holds it as it was fitted, in the root's space.
    std::optional<Bounds> fittedBox;
    qint64 decodedBytes = 0;
};

} // namespace orbicard
