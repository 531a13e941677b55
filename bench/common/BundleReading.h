#pragma once

#include "common/ResidentMemory.h"
#include "platform/scene/bundle/Bundle.h"
#include "platform/scene/bundle/gltf/File.h"

#include <algorithm>
#include <string>

namespace orbicard {

/// What reading a bundle as the app does took at its most, and what came of it.
struct BundleReading {
    /// Above what the process held before.
    double megabytes = 0;
    /// The most that the reader charged at once, held or spent, in megabytes.
    double chargedMegabytes = 0;
    /// What the bundle keeps.
    qint64 decodedBytes = 0;
    /// How many pictures it is drawn without.
    int lostPictures = 0;
    /// "drawn", "lost, " and the first lost picture's reason, or "refused, " and the reason.
    std::string outcome;
};

inline BundleReading readBundle(const QByteArray& bytes)
{
    BundleReading reading;
    gltf::File::resetMostCharged();
    const qint64 chargedBefore = gltf::File::chargedNow();
    resetPeak();
    const double before = residentMegabytes();
    try {
        const Bundle bundle = Bundle::parse(bytes);
        reading.decodedBytes = bundle.decodedBytes();
        reading.lostPictures = int(bundle.lostPictures().size());
        reading.outcome =
            bundle.lostPictures().empty() ? "drawn" : "lost, " + bundle.lostPictures()[0].reason;
    } catch (const BundleError& error) {
        reading.outcome = "refused, " + error.reason();
    }
    // What is given back to the system while the file is read leaves the peak below where it began.
    reading.megabytes = std::max(peakMegabytes() - before, 0.0);
    reading.chargedMegabytes = double(gltf::File::mostCharged() - chargedBefore) / 1e6;
    return reading;
}

} // namespace orbicard
