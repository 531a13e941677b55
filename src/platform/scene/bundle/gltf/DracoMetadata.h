#pragma once

#include "platform/scene/bundle/gltf/DracoCharges.h"

#include <draco/core/decoder_buffer.h>

namespace orbicard::gltf {

enum class DracoMetadataOutcome { Read, Damaged, TooCostly };

/// What libdraco makes of a stream's metadata, walked from a copy of `buffer`, which stands where
/// libdraco begins to read it, in libdraco's own order, and charged to `charges` as it grows: what
/// the parts and entries keep is held with the mesh, and the most that is held while they are
/// read, until then. A charge that does not fit stops the walk. Where libdraco would find the
/// metadata damaged the walk stops too, having charged what libdraco makes until it finds that, and
/// leaves the stream to libdraco to refuse.
[[nodiscard]] DracoMetadataOutcome walkDracoMetadata(DracoCharges& charges,
                                                     draco::DecoderBuffer buffer);

} // namespace orbicard::gltf
