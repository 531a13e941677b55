#pragma once

#include "platform/vision/CameraFeed.h"

namespace orbicard {

/// Plays a video file as a camera: silent and looped.
class VideoFeed : public CameraFeed {
public:
    explicit VideoFeed(QString path);
    ~VideoFeed() override;

    void open() override;
    void close() override;
    std::optional<CameraFrame> takeFrame() override;
    [[nodiscard]] QString failure() const override;

private:
    struct Playback;

    QString m_path;
    std::unique_ptr<Playback> m_playback;
};

} // namespace orbicard
