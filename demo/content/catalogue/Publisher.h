#pragma once

#include "demo/content/catalogue/Album.h"

#include <QDir>

namespace orbicard::demo {

/// Writes the albums' files and the camera clips into `folder`, on every core. catalog.json comes
/// last, so a folder that has one is whole. Throws if anything cannot be made.
void publish(const std::vector<Album>& albums, const QDir& folder);

} // namespace orbicard::demo
