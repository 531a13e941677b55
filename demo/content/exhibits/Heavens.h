#pragma once

#include "demo/content/model/Portrait.h"

/// Stars and planets, for the cards about the sky.
namespace orbicard::demo {

enum class Body { Sun, Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune, Moon };

/// An impression of a body's surface, `width` pixels around and half as many from pole to pole.
QImage surfaceOf(Body body, int width);

/// A ball of `radius` with a body's surface, and Saturn's rings.
Figure globe(Body body, double radius, int textureWidth);

/// Paints a body lit from the upper left.
void paintBody(Canvas& canvas, Body body, QPointF centre, double radius, double ambient = 0.12);

void paintStars(Canvas& canvas, Chance& chance, int count);

/// Fills the canvas with deep space: glowing dust and stars.
void paintNebula(Canvas& canvas, Chance& chance);

/// Imaginary stars, joined as on an old chart.
void paintAsterism(Canvas& canvas, Chance& chance, QPointF centre, Colour colour);

} // namespace orbicard::demo
