#pragma once

#include "platform/vision/CameraFrame.h"

#include <QVideoFrame>
#include <QVideoSink>

#include <optional>

namespace orbicard {

/// Keeps the newest frame that Qt Multimedia has delivered until it is taken.
class FrameSink : public QVideoSink {
public:
    FrameSink();

    std::optional<CameraFrame> take();
    [[nodiscard]] bool hasReceivedAny() const { return m_hasReceivedAny; }

private:
    QVideoFrame m_newest;
    bool m_hasReceivedAny = false;
};

} // namespace orbicard
