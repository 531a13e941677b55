#pragma once

#include "platform/core/ProcessState.h"

#include <QString>

namespace orbicard::samples {

/// Where the samples find their photo service and its fixed pictures.
struct SampleSettings {
    /// Scheme and host, without a final "/".
    QString photoService;
    /// The service's page for a search word, which takes the place of "{0}".
    QString homePage;
    /// One photo, small and in full, for the viewer when it runs alone.
    QString thumbnailUrl;
    QString photoUrl;
    /// The self-test's pictures. Its disk check needs `testUrl` to go stale after 5 seconds.
    QString testUrl;
    QString testThumbnailUrl;

    /// The addresses of the demo service at `baseUrl`.
    [[nodiscard]] static SampleSettings ofDemoService(const QString& baseUrl);

    /// Reads the app's settings file: the demo service at "api.baseUrl", and over that whatever
    /// its object "samples" gives under these fields' names. Throws `std::runtime_error`.
    [[nodiscard]] static SampleSettings load(const QString& path);

    static SampleSettings& current;
};

} // namespace orbicard::samples
