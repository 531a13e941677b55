#pragma once

#include "platform/scene/bundle/gltf/File.h"

#include <memory>

namespace draco {
class Mesh;
}

namespace orbicard::gltf {

/// The mesh of a Draco stream. What each step of libdraco's decoding takes is added to `hold`
/// before the step begins: its metadata, if any, by the stream's size; the triangles' links
/// once the stream has told how many there are; the attributes' descriptions once it has told how
/// many; and their values once it has told how many points hold them. So a few bytes that claim
/// millions of anything are refused rather than decoded. Throws `BundleError` when the stream is
/// damaged or needs more than is left.
[[nodiscard]] std::unique_ptr<draco::Mesh> decodeDracoMesh(File::Hold& hold, QByteArrayView stream);

} // namespace orbicard::gltf
