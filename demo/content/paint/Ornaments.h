#pragma once

#include "demo/content/paint/Canvas.h"

/// Motifs of Chinese decoration, shared by the pictures and the models' surfaces.
namespace orbicard::demo {

/// The colours of one motif: its outline and the two ends of its shading.
struct Inks {
    Colour edge, deep, pale;
};

/// A veined leaf or petal from `base`, pointing along `angle`; `breadth` is relative to `length`.
void paintLeaf(Canvas& canvas, QPointF base, double angle, double length, double breadth,
               const Inks& inks);

/// A many-petalled flower seen from above, such as a peony or a lotus.
void paintFlower(Canvas& canvas, Chance& chance, QPointF centre, double radius, const Inks& inks,
                 Colour heart);

/// A leafy stem that winds once around a flower.
void paintFlowerScroll(Canvas& canvas, Chance& chance, QPointF centre, double radius, bool mirrored,
                       const Inks& inks);

/// A curling cloud of good fortune, `size` across without its tail.
void paintCloud(Canvas& canvas, Chance& chance, QPointF centre, double size, const Inks& inks);

/// Rolling, combed waves that fill `area` and spill over its sides and bottom.
void paintWaves(Canvas& canvas, Chance& chance, const QRectF& area, double size, const Inks& inks);

/// A row of `count` square thunder spirals that fills `band`.
void paintMeander(Canvas& canvas, const QRectF& band, int count, Colour colour);

/// The same spirals, `depth` tall, around the inside of a circle.
void paintMeanderRing(Canvas& canvas, QPointF centre, double radius, double depth, Colour colour);

/// An upright, double-ruled slip with a title on it; `top` is the middle of its upper edge.
void paintTitleSlip(Canvas& canvas, QPointF top, const QString& title, int size, Colour ground,
                    Colour lettering);

} // namespace orbicard::demo
