#pragma once

#include <QString>

#include <optional>
#include <string>

namespace orbicard::demo {

struct EncodedPicture {
    std::string bytes;
    std::string contentType;
};

/// The picture at `path`, no wider than `width` pixels and never enlarged: a PNG when it has an
/// alpha channel, else a JPEG. None when the file is no picture.
std::optional<EncodedPicture> encodeAtWidth(const QString& path, int width);

} // namespace orbicard::demo
