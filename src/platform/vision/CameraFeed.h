#pragma once

#include "platform/vision/CameraFrame.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace orbicard {

/// One camera: a device, or something that stands in for one. Main thread only.
class CameraFeed {
public:
    virtual ~CameraFeed() = default;

    virtual void open() = 0;
    virtual void close() = 0;

    /// The newest frame that has come since the last call.
    virtual std::optional<CameraFrame> takeFrame() = 0;

    /// Why the open camera delivers nothing; empty while all is well.
    [[nodiscard]] virtual QString failure() const = 0;

    /// Does nothing on a camera without a torch.
    virtual void setTorch(bool /*on*/) {}
};

using CameraFeeds = std::vector<std::shared_ptr<CameraFeed>>;

/// The cameras that the sources name. A source is a folder of frames, a video file, a device (by
/// path, id or name), or "system" for all the machine's own; no source at all means "system".
/// Asking for devices starts the media framework, which is slow the first time.
[[nodiscard]] CameraFeeds findCameras(const QStringList& sources);

} // namespace orbicard
