#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"
#include "platform/vision/Recognition.h"

#include <list>

namespace orbicard {

class CameraFrame;
class CameraSource;

/// Asks the recognition service which card the camera sees.
class CloudRecognizer : public Component {
public:
    /// Gets a result, also for a time-out or a network failure; or, when nothing could be sent,
    /// no result and the reason.
    using Done = Callback<const std::optional<RecognitionResult>&, const QString&>;

    CloudRecognizer(CameraSource& camera, RecognitionSettings settings);
    ~CloudRecognizer() override;

    /// Counts in frame time from when the frame is taken. A change holds for later frames.
    [[nodiscard]] std::chrono::milliseconds timeout() const { return m_settings.timeout; }
    void setTimeout(std::chrono::milliseconds timeout) { m_settings.timeout = timeout; }

    /// Sends the next camera frame, however long the camera stays off before that. `onFrameTaken`
    /// and then `onDone` are each called exactly once, by the frame loop.
    void resolve(Callback<> onFrameTaken, Done onDone);

private:
    class Request;

    void send(const CameraFrame& frame);

    RecognitionSettings m_settings;
    std::list<Request> m_requests;
};

} // namespace orbicard
