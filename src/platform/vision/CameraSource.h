#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/vision/CameraFeed.h"

namespace orbicard {

/// The AR camera: enabling it switches it on. It opens one of several cameras in the next frame
/// and hands that one's frames on. Until then nothing is looked up or started.
class CameraSource : public Component {
public:
    enum class Status {
        Off,
        /// On, but no frame has come yet.
        Starting,
        Running,
        /// The machine has none.
        NoCamera,
        /// Refused, in use, broken or silent; the log tells which.
        Unavailable
    };

    /// `findFeeds` is asked anew each time, as cameras come and go.
    explicit CameraSource(std::function<CameraFeeds()> findFeeds, bool enabled = true);

    Event<const CameraFrame&> frameArrived;
    /// The camera was closed or has failed: later frames do not continue the earlier ones.
    Event<> interrupted;
    /// Raised by the frame loop, so never with `Off`.
    Event<Status> statusChanged;

    [[nodiscard]] Status status() const { return m_status; }

    [[nodiscard]] int cameraCount() const;
    [[nodiscard]] int cameraIndex() const { return m_index; }
    /// Takes effect when the source is next opened. Without such a camera the first is used.
    void setCameraIndex(int index) { m_index = index; }

    /// Opens a source that was closed. A disabled one stays off until it is enabled.
    void open();
    /// Releases the camera until `open`, or until the source is next enabled.
    void close();

    [[nodiscard]] bool isTorchOn() const { return m_isTorchOn; }
    /// Holds for whichever camera is open, now or later.
    void setTorch(bool on);

protected:
    void onResumed() override { open(); }
    void onSuspended() override { close(); }
    void onFrame() override;

private:
    void openFeed();
    void pollFeed();
    void setStatus(Status status);

    std::function<CameraFeeds()> m_findFeeds;
    std::shared_ptr<CameraFeed> m_feed;
    Seconds m_silence{};
    Status m_status = Status::Off;
    int m_index = 0;
    bool m_isOpenWanted = false;
    bool m_isTorchOn = false;
};

} // namespace orbicard
