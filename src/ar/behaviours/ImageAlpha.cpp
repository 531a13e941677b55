/*
 * Swings a material's alpha between 0 and 1: the starting value is read once, then onFrame adds a
 * step scaled by frame time.
 */
#include "ar/behaviours/ImageAlpha.h"

#include "platform/scene/bundle/ComponentValues.h"
#include "platform/scene/content/MeshView.h"

namespace orbicard {

ImageAlpha::ImageAlpha(const ComponentValues& values) : speet(values.number(u"speet", 0.2F)) {}

void ImageAlpha::onFirstFrame()
{
    image = object().component<MeshView>();
    if (image)
        colorA = image->material().colour.alpha;
}

void ImageAlpha::onFrame()
{
    if (!image)
        return;
    // Direction changes only at a limit; in between, the flag keeps it.
    if (colorA >= 1 || colorA <= 0)
        IsColorA = colorA >= 1;
    colorA += (IsColorA ? -speet : speet) * FrameLoop::current().dt();
    image->material().colour.alpha = std::clamp(colorA, 0.F, 1.F);
}

} // namespace orbicard
