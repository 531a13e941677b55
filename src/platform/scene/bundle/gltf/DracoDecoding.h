#pragma once

#include "platform/scene/bundle/gltf/File.h"

#include <memory>

namespace draco {
class Mesh;
}

namespace orbicard::gltf {

/// The mesh of a Draco stream. What each step of libdraco's decoding takes is added to `hold`
/// before the step begins: its metadata, if any, by its parts and entries, which stay with the
/// mesh, and what reading them holds meanwhile, which is given back once they are read; the
/// triangles' links once the stream has told how many there are; the attributes' descriptions
/// once it has told how many; and their values once it has told how many points hold them. So a
/// few bytes that claim millions of anything are refused rather than decoded. Throws `BundleError`
/// when the stream is damaged or needs more memory or work than is left in `file`.
[[nodiscard]] std::unique_ptr<draco::Mesh> decodeDracoMesh(File& file, File::Hold& hold,
                                                           QByteArrayView stream);

} // namespace orbicard::gltf
