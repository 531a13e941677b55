#pragma once

#include "demo/content/catalogue/Album.h"
#include "demo/content/model/BundleWriter.h"
#include "demo/content/model/Portrait.h"
#include "demo/content/paint/Ornaments.h"

/// The demo's cards, one source file each, and the pieces of them that the covers reuse.
namespace orbicard::demo {

Exhibit vase();
Figure vaseFigure();

Exhibit ding();
Figure dingFigure();

Exhibit jadeDisc();
Figure jadeDiscFigure();

Exhibit landscape();
/// Fills the canvas with rivers and mountains; a wider canvas shows more of them.
void paintLandscape(Canvas& canvas, int seed);

Exhibit plumBlossom();

Exhibit lantern();

Exhibit saturn();
Figure saturnFigure();

Exhibit planets();

Exhibit moonPhases();

Exhibit koi();
void paintPond(Canvas& canvas, int seed);
/// A koi from above, about `length` pixels long, heading `degrees` anticlockwise from the right.
void paintKoi(Canvas& canvas, QPointF centre, double length, double degrees, double bend, int seed);
void paintLotusLeaf(Canvas& canvas, Chance& chance, QPointF centre, double radius);
void paintLotus(Canvas& canvas, Chance& chance, QPointF centre, double radius);

Exhibit butterfly();

Exhibit jellyfish();

QImage treasuresCover();
QImage paintingsCover();
QImage skyCover();
QImage creaturesCover();

} // namespace orbicard::demo
