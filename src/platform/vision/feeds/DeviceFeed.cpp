/*
 * Runs one Qt camera as a feed. `open` asks for permission and builds a `Capture`, which ties the
 * camera to a sink; `takeFrame` empties that sink, and `close` destroys the whole capture. The
 * other methods go by whether `m_capture` exists: without it there are no frames, the torch is
 * left alone and `failure` speaks of a refused permission.
 */
#include "platform/vision/feeds/DeviceFeed.h"

#include "platform/device/Device.h"
#include "platform/vision/feeds/SinkFrame.h"

#include <QCamera>
#include <QMediaCaptureSession>

#include <algorithm>

namespace orbicard {
namespace {

/// Fluent first, then nearest to 1280 × 720: more pixels only cost time.
QCameraFormat bestFormat(const QCameraDevice& device)
{
    constexpr float fluentRate = 24;
    constexpr int idealPixels = 1280 * 720;
    const QList<QCameraFormat> formats = device.videoFormats();
    if (formats.isEmpty())
        return {};
    // Pairs compare their first part first, and false sorts before true: 1920 × 1080 at 30 frames
    // a second beats 1280 × 720 at 15.
    return std::ranges::min(formats, {}, [&](const QCameraFormat& format) {
        const QSize size = format.resolution();
        return std::pair(format.maxFrameRate() < fluentRate,
                         std::abs(size.width() * size.height() - idealPixels));
    });
}

} // namespace

struct DeviceFeed::Capture {
    explicit Capture(const QCameraDevice& device) : camera(device) {}

    // Members are destroyed in reverse order, so the session goes before the camera and the sink
    // that it uses.
    FrameSink sink;
    QCamera camera;
    QMediaCaptureSession session;
};

DeviceFeed::DeviceFeed(const QCameraDevice& device) : m_device(device) {}

// Defined here because `unique_ptr` needs the complete `Capture` to delete it.
DeviceFeed::~DeviceFeed() = default;

void DeviceFeed::open()
{
    if (Device::current().permissions().request("android.permission.CAMERA") !=
        Permissions::Answer::Granted)
        return;
    m_capture = std::make_unique<Capture>(m_device);
    m_capture->camera.setCameraFormat(bestFormat(m_device));
    m_capture->session.setCamera(&m_capture->camera);
    m_capture->session.setVideoSink(m_capture->sink.input());
    m_capture->camera.start();
}

void DeviceFeed::close()
{
    m_capture.reset();
}

std::optional<CameraFrame> DeviceFeed::takeFrame()
{
    return m_capture ? takeCameraFrame(m_capture->sink) : std::nullopt;
}

QString DeviceFeed::failure() const
{
    if (!m_capture)
        return "the permission to use it was refused";
    if (m_capture->camera.error() != QCamera::NoError)
        return m_device.description() + ": " + m_capture->camera.errorString();
    return {};
}

void DeviceFeed::setTorch(bool on)
{
    const QCamera::TorchMode mode = on ? QCamera::TorchOn : QCamera::TorchOff;
    if (m_capture && m_capture->camera.isTorchModeSupported(mode))
        m_capture->camera.setTorchMode(mode);
}

} // namespace orbicard
