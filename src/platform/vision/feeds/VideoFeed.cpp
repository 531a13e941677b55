/*
 * Plays a file through `QMediaPlayer` into a sink, from which `takeFrame` draws the newest
 * picture. Player and sink exist only between `open` and `close`; `takeFrame` and `failure` use
 * them directly, so they may be called only in that time.
 */
#include "platform/vision/feeds/VideoFeed.h"

#include "platform/vision/feeds/SinkFrame.h"

#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace orbicard {

struct VideoFeed::Playback {
    [[nodiscard]] bool hasEnded() const { return player.mediaStatus() == QMediaPlayer::EndOfMedia; }

    FrameSink sink;
    QMediaPlayer player;
};

VideoFeed::VideoFeed(QString path) : m_path(std::move(path)) {}

VideoFeed::~VideoFeed() = default;

void VideoFeed::open()
{
    m_playback = std::make_unique<Playback>();
    m_playback->player.setVideoSink(m_playback->sink.input());
    m_playback->player.setSource(QUrl::fromLocalFile(QFileInfo(m_path).absoluteFilePath()));
    m_playback->player.play();
}

void VideoFeed::close()
{
    m_playback.reset();
}

std::optional<CameraFrame> VideoFeed::takeFrame()
{
    // Playing again from the end makes the loop. A file that ended without a single picture stays
    // ended, which is how `failure` recognises it.
    if (m_playback->hasEnded() && m_playback->sink.hasReceivedAny())
        m_playback->player.play();
    return takeCameraFrame(m_playback->sink);
}

QString VideoFeed::failure() const
{
    if (m_playback->player.error() != QMediaPlayer::NoError)
        return "cannot play " + m_path + ": " + m_playback->player.errorString();
    if (m_playback->hasEnded() && !m_playback->sink.hasReceivedAny())
        return "there are no pictures in " + m_path;
    return {};
}

} // namespace orbicard
