/*
 * Builds the list of materials from the file's description and the images already decoded. Each
 * material reads its factors, with a default for what is missing, and passes each texture use to
 * `readTexture`, which finds the image, the sampler and the transform. The images must be in the
 * order of the file's list, with null ones kept, because textures refer to them by index. A lost
 * picture only leaves its texture empty, whereas a bad index or number throws and refuses the
 * file.
 */
#include "platform/scene/bundle/gltf/Readers.h"
#include "platform/scene/bundle/gltf/TextureForms.h"

#include <cmath>

namespace orbicard::gltf {
namespace {

Texture::Wrap readWrap(const QJsonValue& mode)
{
    constexpr int clampToEdge = 33071;
    constexpr int mirroredRepeat = 33648;
    if (mode == clampToEdge)
        return Texture::Wrap::Clamp;
    // A missing mode equals neither constant and so repeats, which is glTF's default.
    return mode == mirroredRepeat ? Texture::Wrap::Mirror : Texture::Wrap::Repeat;
}

/// Scales the coordinates, turns them and then moves them, as a texture's transform says.
QTransform readPlacing(const QJsonObject& transform)
{
    // An empty record, as when the extension is missing, gives the identity. With a scale of (2,
    // 1) and a rotation of π/2, the point (1, 0) goes to (0, −2).
    const auto offset = numbers<2>(transform["offset"], {0, 0});
    const auto scale = numbers<2>(transform["scale"], {1, 1});
    const float rotation = number(transform["rotation"], 0);
    const float cos = std::cos(rotation);
    const float sin = std::sin(rotation);
    // u' = cos·su·u + sin·sv·v + ou and v' = −sin·su·u + cos·sv·v + ov.
    return {cos * scale[0], -sin * scale[0], sin * scale[1], cos * scale[1], offset[0], offset[1]};
}

Texture readTexture(const File& file, const std::vector<QImage>& images, const QJsonValue& use)
{
    constexpr int nearest = 9728;
    constexpr int linear = 9729;

    if (use.isUndefined())
        return {};
    const QJsonObject texture = file.entry("textures", use["index"]);
    const auto source = TextureForms::drawn(file, images, texture);
    const QJsonObject transform = record(use["extensions"]["KHR_texture_transform"]);
    // A set named by the transform replaces the texture's own; without either it is 0.
    const int set =
        wholeNumber(transform.contains("texCoord") ? transform["texCoord"] : use["texCoord"], 0);
    // Meshes have two sets of coordinates; no texture is better than a misplaced one. A picture
    // that was lost leaves the material's factors.
    if (!source || set > 1)
        return {};
    // Without a sampler the empty record gives repeating, smooth filtering and mipmaps, since a
    // missing filter differs from the constants tested below.
    const QJsonObject sampler =
        texture.contains("sampler") ? file.entry("samplers", texture["sampler"]) : QJsonObject();
    return {.image = images[*source],
            .wrapU = readWrap(sampler["wrapS"]),
            .wrapV = readWrap(sampler["wrapT"]),
            .isSmooth = sampler["magFilter"] != nearest,
            .hasMipmaps = sampler["minFilter"] != nearest && sampler["minFilter"] != linear,
            .coordinateSet = set,
            .placing = readPlacing(transform)};
}

Material::Alpha readAlpha(const QJsonValue& mode)
{
    if (mode == "BLEND")
        return Material::Alpha::Blend;
    // A missing or unknown mode is opaque.
    return mode == "MASK" ? Material::Alpha::Cutout : Material::Alpha::Opaque;
}

Material readMaterial(const File& file, const std::vector<QImage>& images, const QJsonObject& json)
{
    const auto texture = [&](const QJsonValue& use) { return readTexture(file, images, use); };
    const QJsonObject pbr = record(json["pbrMetallicRoughness"]);
    const auto colour = numbers<4>(pbr["baseColorFactor"], {1, 1, 1, 1});
    const auto emission = numbers<3>(json["emissiveFactor"], {0, 0, 0});
    // Indexing a value that is not an object gives an undefined one, so a missing extension at any
    // depth leaves the strength at 1.
    const float emissionStrength =
        number(json["extensions"]["KHR_materials_emissive_strength"]["emissiveStrength"], 1);
    return {.colour = {colour[0], colour[1], colour[2], colour[3]},
            .mainTexture = texture(pbr["baseColorTexture"]),
            .alpha = readAlpha(json["alphaMode"]),
            .alphaCutoff = number(json["alphaCutoff"], 0.5F),
            .isDoubleSided = json["doubleSided"].toBool(),
            .hasSideBySideMatte = json["extras"]["sideBySideMatte"].toBool(),
            .isLit = !json["extensions"]["KHR_materials_unlit"].isObject(),
            .metallic = number(pbr["metallicFactor"], 1),
            .roughness = number(pbr["roughnessFactor"], 1),
            .emission = QVector3D(emission[0], emission[1], emission[2]) * emissionStrength,
            .metallicRoughnessTexture = texture(pbr["metallicRoughnessTexture"]),
            .normalTexture = texture(json["normalTexture"]),
            .normalScale = number(json["normalTexture"]["scale"], 1),
            .occlusionTexture = texture(json["occlusionTexture"]),
            .occlusionStrength = number(json["occlusionTexture"]["strength"], 1),
            .emissionTexture = texture(json["emissiveTexture"])};
}

} // namespace

std::vector<Material> readMaterials(File& file, const std::vector<QImage>& images)
{
    // A material of a few bytes of description makes a record of hundreds.
    const std::vector<QJsonObject> entries = file.all("materials");
    // Charged before the memory is reserved, so that a file over its limits throws first. The
    // record's size is enough, since the textures' copies of a `QImage` share its pixels.
    file.spend(std::ssize(entries) * qint64(sizeof(Material)));
    std::vector<Material> materials;
    materials.reserve(entries.size());
    for (const QJsonObject& material : entries)
        materials.push_back(readMaterial(file, images, material));
    return materials;
}

} // namespace orbicard::gltf
