#pragma once

#include "platform/scene/bundle/gltf/File.h"

#include <QImage>

#include <optional>
#include <vector>

/// The one answer to which picture a texture draws, for the materials that draw it and for the
/// losses that are told.
namespace orbicard::gltf::TextureForms {

/// The images that `texture` may draw, best first: its WebP form, its plain picture and its KTX2
/// form, which is never decoded but names the reason where nothing else is left.
[[nodiscard]] std::vector<int> of(const File& file, const QJsonObject& texture);

/// The first of the texture's forms that was decoded, where `images` are the file's, null where a
/// picture could not be decoded; none leaves the texture without a picture.
[[nodiscard]] std::optional<int> drawn(const File& file, const std::vector<QImage>& images,
                                       const QJsonObject& texture);

} // namespace orbicard::gltf::TextureForms
