/*
 * Turns the picture into a pyramid of grey pixels, runs the detector on it once and keeps only the
 * detection's target.
 */
#include "platform/vision/CardFinder.h"

#include "platform/vision/tracking/Detector.h"

namespace orbicard {

CardFinder::CardFinder(std::vector<ImageTarget> targets)
    : m_detector(std::make_unique<tracking::Detector>(std::move(targets)))
{
}

// Defined here, where `Detector` is a complete type that can be deleted.
CardFinder::~CardFinder() = default;

std::optional<ImageTarget> CardFinder::find(const QImage& picture) const
{
    if (const auto detection = m_detector->detect(tracking::Pyramid(tracking::greyPixels(picture))))
        return detection->target;
    return std::nullopt;
}

} // namespace orbicard
