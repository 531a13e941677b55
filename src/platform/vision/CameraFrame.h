#pragma once

#include <QImage>

#include <functional>
#include <future>

namespace orbicard {

/// One picture from a camera. It is decoded once, on the first thread that asks for it, so a frame
/// that is dropped costs nothing and the main thread never decodes. Copies are cheap.
class CameraFrame {
public:
    explicit CameraFrame(std::function<QImage()> decode)
        : m_picture(std::async(std::launch::deferred, std::move(decode)))
    {
    }

    /// Null when the frame cannot be decoded.
    [[nodiscard]] const QImage& picture() const { return m_picture.get(); }

private:
    std::shared_future<QImage> m_picture;
};

} // namespace orbicard
