#pragma once

#include "demo/content/model/BundleWriter.h"
#include "demo/content/paint/Colour.h"

/// What several models have around them.
namespace orbicard::demo {

/// A texture of one colour.
QImage plain(Colour colour);

/// A mesh that shines with a translucent picture.
Part shining(Mesh mesh, const QImage& picture);

/// A low round stand of dark wood, whose top is at `standHeight`.
Part woodenStand(double radius);
constexpr double standHeight = 0.04;

/// Puts a soft shadow on the card below the model, for as long as it is on the card.
void addShadow(BundleWriter& bundle, double radius);

/// Has the model rise out of a ring of light, to `sound`, before its narration starts.
void addIntro(BundleWriter& bundle, const Sound& sound);

} // namespace orbicard::demo
