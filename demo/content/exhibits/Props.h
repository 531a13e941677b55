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

/// Lays a round `picture` on the card, for as long as the content is on the card. Without it a
/// model would be lost against its printed self. Below `Root` it stays put during an intro, so the
/// model rises through it; otherwise give `Content`.
void addGround(BundleWriter& bundle, int parent, const QImage& picture);

/// A ground of lacquer with a gilt rim and a shadow of `shadowRadius` units in its middle.
QImage lacquerTray(Colour lacquer, double shadowRadius);

/// Has the model rise out of a ring of light, to `sound`, before its narration starts.
void addIntro(BundleWriter& bundle, const Sound& sound);

} // namespace orbicard::demo
