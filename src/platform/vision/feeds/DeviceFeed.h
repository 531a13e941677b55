#pragma once

#include "platform/vision/CameraFeed.h"

#include <QCameraDevice>

namespace orbicard {

/// One of the machine's own cameras. Opening it asks for the user's permission.
class DeviceFeed : public CameraFeed {
public:
    explicit DeviceFeed(const QCameraDevice& device);
    ~DeviceFeed() override;

    void open() override;
    void close() override;
    std::optional<CameraFrame> takeFrame() override;
    [[nodiscard]] QString failure() const override;
    void setTorch(bool on) override;

private:
    struct Capture;

    QCameraDevice m_device;
    /// None while closed or refused.
    std::unique_ptr<Capture> m_capture;
};

} // namespace orbicard
