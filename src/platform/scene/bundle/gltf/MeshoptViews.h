#pragma once

#include "platform/scene/bundle/gltf/File.h"

namespace orbicard::gltf {

/// The bytes of a buffer view that is compressed with EXT_meshopt_compression, whose record
/// `compression` is. Throws `BundleError` when the stream is damaged, cut short or holds other than
/// it says; what it decodes is added to `hold` first.
[[nodiscard]] QByteArray decodeMeshoptView(const File& file, File::Hold& hold,
                                           const QJsonObject& compression);

} // namespace orbicard::gltf
