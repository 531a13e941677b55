#pragma once

#include "platform/scene/content/Texture.h"

#include <QVector3D>

namespace orbicard {

/// Linear light, each part from 0 to 1.
struct Colour {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    bool operator==(const Colour&) const = default;
};

/// How a surface looks, in the terms of glTF's metallic-roughness model.
struct Material {
    enum class Alpha { Opaque, Cutout, Blend };

    Colour colour;
    Texture mainTexture;
    Alpha alpha = Alpha::Opaque;
    float alphaCutoff = 0.5F;
    bool isDoubleSided = false;
    /// The left half of `mainTexture` is the colour and the right half its opacity. Unlit only.
    bool hasSideBySideMatte = false;

    /// Off shows the colour as it is, and everything below is then ignored.
    bool isLit = true;
    float metallic = 0;
    float roughness = 1;
    QVector3D emission;
    Texture metallicRoughnessTexture;
    Texture normalTexture;
    float normalScale = 1;
    Texture occlusionTexture;
    float occlusionStrength = 1;
    Texture emissionTexture;

    bool operator==(const Material&) const = default;
};

} // namespace orbicard
