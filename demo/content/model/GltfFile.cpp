/*
 * Fills the tinygltf model that it inherits from and writes it as one binary glTF. A figure goes
 * in through `addMesh`, which calls the other adders part by part; vertex data and encoded
 * pictures all end in `addView`, which appends them to the single buffer. Items refer to each
 * other by their position in the model's lists, so nothing may be removed or reordered once an
 * index has been given out.
 */
#include "demo/content/model/GltfFile.h"

#include "demo/content/media/Tool.h"

#include <sstream>

namespace orbicard::demo {

GltfFile::GltfFile()
{
    asset.version = "2.0";
    asset.generator = "orbicard-content";
    buffers.emplace_back();
    // Node 0 must exist by the time of writing, as the scene starts from it.
    scenes.emplace_back().nodes = {0};
    defaultScene = 0;
}

int GltfFile::addView(QByteArrayView bytes)
{
    std::vector<unsigned char>& data = buffers.front().data;
    tinygltf::BufferView& view = bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = bytes.size();
    data.insert(data.end(), bytes.begin(), bytes.end());
    // Padding to a multiple of 4 keeps the next view's offset aligned for floats. A view of 6
    // bytes takes up 8, while its `byteLength` stays 6.
    data.resize((data.size() + 3) / 4 * 4);
    return static_cast<int>(bufferViews.size()) - 1;
}

int GltfFile::addImage(const QImage& picture, Cover cover)
{
    // `images.size()` is read before the image is appended, so it is the index that a new picture
    // gets.
    const auto [entry, isNew] = m_imageByCacheKey.emplace(picture.cacheKey(), images.size());
    if (isNew) {
        const bool solid = cover == Cover::Solid;
        tinygltf::Image& image = images.emplace_back();
        image.mimeType = solid ? "image/jpeg" : "image/png";
        image.bufferView = addView(solid ? jpeg(picture, 80) : png(picture));
    }
    return entry->second;
}

int GltfFile::addMaterial(const Part& part)
{
    textures.emplace_back().source = addImage(part.texture, part.cover);
    tinygltf::Material& material = materials.emplace_back();
    material.pbrMetallicRoughness.baseColorTexture.index = static_cast<int>(textures.size()) - 1;
    material.pbrMetallicRoughness.metallicFactor = 0;
    // Gloss 0 gives roughness 1, and gloss 1 gives 0.2.
    material.pbrMetallicRoughness.roughnessFactor = 1 - 0.8 * part.gloss;
    material.emissiveFactor = {0, 0, 0};
    material.doubleSided = true;
    if (part.cover != Cover::Solid)
        material.alphaMode = part.cover == Cover::CutOut ? "MASK" : "BLEND";
    if (part.luminous) {
        // Assigned, not appended, so that the name is listed once however many parts are luminous.
        extensionsUsed = {"KHR_materials_unlit"};
        material.extensions[extensionsUsed.front()] = tinygltf::Value(tinygltf::Value::Object());
    }
    return static_cast<int>(materials.size()) - 1;
}

// glTF requires the bounds of positions. `positions` must not be empty, since `minmax` has no
// result then.
int GltfFile::addPositions(const std::vector<QVector3D>& positions)
{
    const int index = addAccessor(positions, TINYGLTF_TYPE_VEC3);
    for (int axis = 0; axis < 3; ++axis) {
        const auto [least, most] =
            std::ranges::minmax(positions, {}, [&](QVector3D position) { return position[axis]; });
        accessors[index].minValues.push_back(least[axis]);
        accessors[index].maxValues.push_back(most[axis]);
    }
    return index;
}

int GltfFile::addMesh(const Figure& figure)
{
    tinygltf::Mesh& mesh = meshes.emplace_back();
    for (const Part& part : figure) {
        tinygltf::Primitive& primitive = mesh.primitives.emplace_back();
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.attributes = {{"POSITION", addPositions(part.mesh.positions)},
                                {"NORMAL", addAccessor(part.mesh.normals, TINYGLTF_TYPE_VEC3)},
                                {"TEXCOORD_0", addAccessor(part.mesh.uvs, TINYGLTF_TYPE_VEC2)}};
        primitive.indices = addAccessor(part.mesh.indices, TINYGLTF_TYPE_SCALAR,
                                        TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        primitive.material = addMaterial(part);
    }
    return static_cast<int>(meshes.size()) - 1;
}

QByteArray GltfFile::binary()
{
    std::ostringstream stream;
    tinygltf::TinyGLTF writer;
    writer.SetImageWriter(nullptr, nullptr); // The pictures are already encoded.
    if (!writer.WriteGltfSceneToStream(this, stream, false, true))
        throw std::runtime_error("cannot write a bundle");
    return QByteArray::fromStdString(stream.str());
}

} // namespace orbicard::demo
