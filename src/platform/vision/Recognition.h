#pragma once

#include "platform/vision/ImageTarget.h"

#include <chrono>

namespace orbicard {

struct HttpRequest;
struct HttpResponse;

struct RecognitionSettings {
    QString url;
    QString key;
    std::chrono::milliseconds timeout{3000};
};

enum class RecognitionStatus {
    UnspecifiedError = 0,
    TargetFound = 1,
    TargetNotFound = 2,
    AccessLimitReached = 3,
    RequestIntervalTooLow = 4
};

struct RecognitionResult {
    RecognitionStatus status = RecognitionStatus::UnspecifiedError;
    /// Only with `TargetFound`. Its uid is a plain file name.
    std::optional<ImageTarget> target;
    /// Only with `UnspecifiedError`.
    QString errorMessage;
};

// The recognition service's protocol, which docs/tracking.md describes. Both directions are too
// slow for the main thread.

/// The body stays empty when the frame cannot be encoded.
[[nodiscard]] HttpRequest recognitionRequest(const RecognitionSettings& settings,
                                             const QImage& frame);
[[nodiscard]] RecognitionResult readRecognition(const HttpResponse& response);

} // namespace orbicard
