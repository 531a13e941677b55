#pragma once

#include "platform/scene/bundle/gltf/File.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace orbicard::gltf {

/// The triangles and attributes of a primitive that is compressed with KHR_draco_mesh_compression,
/// decoded whole when it is made. Making one throws `BundleError` when the stream is damaged, cut
/// short or disagrees with the primitive's accessors. What libdraco holds while it decodes is given
/// back once it is made; what the primitive holds, once it is dropped.
class DracoPrimitive {
public:
    DracoPrimitive(File& file, const QJsonObject& primitive);

    /// Each element of a compressed attribute, such as "NORMAL", packed as its accessor says they
    /// are stored; none for one that is not compressed.
    [[nodiscard]] std::optional<QByteArrayView> elements(const QString& attribute) const;

    /// Three vertices to each triangle, each in range.
    [[nodiscard]] const std::vector<std::uint32_t>& corners() const { return m_corners; }

private:
    File::Hold m_held;
    std::map<QString, QByteArray> m_elements;
    std::vector<std::uint32_t> m_corners;
};

} // namespace orbicard::gltf
