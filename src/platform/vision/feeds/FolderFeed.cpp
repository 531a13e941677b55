#include "platform/vision/feeds/FolderFeed.h"

#include "platform/core/FrameLoop.h"
#include "platform/vision/PictureFiles.h"

namespace orbicard {

void FolderFeed::open()
{
    m_paths = picturesIn(m_folder);
    m_lastTaken.reset();
}

std::optional<CameraFrame> FolderFeed::takeFrame()
{
    constexpr Seconds frameLength{1.0 / 30};
    const Seconds now = FrameLoop::current().time();
    if (!m_lastTaken)
        m_start = now;
    // The offset keeps frame changes away from the loop's own ticks, where rounding would decide.
    const auto due = static_cast<qsizetype>((now - m_start) / frameLength + 0.25);
    if (m_paths.isEmpty() || std::exchange(m_lastTaken, due) == due)
        return std::nullopt;
    return CameraFrame([path = m_paths[due % m_paths.size()]] { return readPicture(path); });
}

QString FolderFeed::failure() const
{
    return m_paths.isEmpty() ? "there are no pictures in " + m_folder : QString();
}

} // namespace orbicard
