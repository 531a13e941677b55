#pragma once

#include "platform/vision/ImageTarget.h"

#include <QImage>

namespace orbicard {

/// A picture that is built like a photograph: overlapping things of all sizes, some out of focus,
/// with grain and plain stretches. The same seed gives the same picture.
[[nodiscard]] QImage cardArt(int seed, QSize size = {450, 600});

/// The target of `cardArt(seed)`, whose name is its uid.
[[nodiscard]] ImageTarget cardTarget(int seed, const QString& uid);

} // namespace orbicard
