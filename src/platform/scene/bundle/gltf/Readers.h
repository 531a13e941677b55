#pragma once

#include "platform/scene/bundle/BundleContents.h"
#include "platform/scene/bundle/gltf/File.h"

/// Each reads and checks one list of a file, turning it into the scene's axes, or throws
/// `BundleError`. An entry keeps its index.
namespace orbicard::gltf {

/// A picture that cannot be decoded is null, and is added to `lost` where that leaves something
/// without a picture (see `TextureForms`).
[[nodiscard]] std::vector<QImage> readImages(File& file, std::vector<Bundle::LostPicture>& lost);
[[nodiscard]] std::vector<SoundClipPtr> readSounds(File& file);
[[nodiscard]] std::vector<Material> readMaterials(File& file, const std::vector<QImage>& images);
[[nodiscard]] std::vector<BundleContents::ShadedMesh> readMeshes(File& file);
[[nodiscard]] std::vector<BundleContents::Skin> readSkins(File& file);
/// `meshes` are those of the file, which weights of morph targets refer to.
[[nodiscard]] std::vector<MotionPtr>
readMotions(File& file, const std::vector<BundleContents::ShadedMesh>& meshes);

/// The morph targets of one primitive, given by its "targets", that has `vertexCount` vertices.
[[nodiscard]] std::vector<Mesh::MorphTarget> readMorphTargets(File& file, const QJsonValue& targets,
                                                              std::size_t vertexCount);

/// `contents` has its meshes and skins already.
[[nodiscard]] std::vector<BundleContents::Node> readNodes(File& file,
                                                          const BundleContents& contents);

/// The top nodes of the default scene, below which `nodes` form trees of bounded depth.
[[nodiscard]] std::vector<int> readScene(const File& file,
                                         const std::vector<BundleContents::Node>& nodes);

/// Whether the file has the structure of content: its default scene has exactly one top node, and
/// that node has components. Its components may then draw any image by its index; a file of any
/// other shape is a plain model. False where the scene or its top node is missing, which
/// `readScene` refuses.
[[nodiscard]] bool isStructured(const File& file);

} // namespace orbicard::gltf
