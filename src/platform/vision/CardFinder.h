#pragma once

#include "platform/vision/ImageTarget.h"

#include <memory>
#include <optional>
#include <vector>

namespace orbicard {

namespace tracking {
class Detector;
}

/// Tells which of a fixed set of cards a single picture shows, as a recognition service must.
/// Any number of threads may call `find` at once.
class CardFinder {
public:
    explicit CardFinder(std::vector<ImageTarget> targets);
    ~CardFinder();

    /// The picture may have any size and format.
    [[nodiscard]] std::optional<ImageTarget> find(const QImage& picture) const;

private:
    std::unique_ptr<const tracking::Detector> m_detector;
};

} // namespace orbicard
