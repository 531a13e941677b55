#pragma once

#include "api/models/ArResource.h"

/// The downloaded content in the data folder, and the test of whether a stored copy is still good.
/// The scanner and the 3D preview share both.
namespace orbicard::StoredFile {

enum class Verdict {
    Reusable,
    /// Missing, or not of the right length.
    Incomplete,
    /// Not newer than the server's copy.
    Outdated
};

/// The folder, ending in "/". It is made when missing, as it is after the cache was cleared.
[[nodiscard]] QString folder();

/// Tests the file at `path` against the resource's size and date and logs the finding. A file that
/// cannot be reused is deleted, so that a download starts afresh. A name that comes from outside
/// must have passed `Files::isPlainName` before it goes into `path`.
[[nodiscard]] Verdict reuseOrDelete(const QString& path, const ArResource& resource);

/// The same for the sound of an image card. `picture` tells nothing of the sound's length, so the
/// sound counts as whole when it reads as one.
[[nodiscard]] Verdict reuseOrDeleteSound(const QString& path, const ArResource& picture);

} // namespace orbicard::StoredFile
