#pragma once

#include "demo/content/media/Film.h"

namespace orbicard::demo {

/// What a hand-held phone sees, with a vertical field of view of 60°, of `card` on a desk: the card
/// lies there, is nudged, slides out of sight and comes back. One loop is meant to last `seconds`.
Film deskFilm(const QImage& card, double seconds);

} // namespace orbicard::demo
