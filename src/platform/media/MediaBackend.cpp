#include "platform/media/MediaBackend.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace orbicard {

void selectMediaBackend()
{
    qputenv("QT_MEDIA_BACKEND", "gstreamer");

    // GStreamer would decode MP3 sounds with FFmpeg, which brings its codecs, filters and speech
    // voices along: some 25 MB for a narration. Its own MP3 decoder sounds the same. Ranks that the
    // user sets come later in the list, and so still win.
    const char* const ranksVariable = "GST_PLUGIN_FEATURE_RANK";
    QByteArray ranks = "mpg123audiodec:PRIMARY";
    if (const QByteArray given = qgetenv(ranksVariable); !given.isEmpty())
        ranks += "," + given;
    qputenv(ranksVariable, ranks);
}

std::unique_ptr<QMediaPlayer> makeMediaPlayer()
{
    Q_ASSERT_X(qgetenv("QT_MEDIA_BACKEND") == "gstreamer", "makeMediaPlayer",
               "main has not called selectMediaBackend");
    auto player = std::make_unique<QMediaPlayer>();
    player->setAudioOutput(new QAudioOutput(player.get()));
    return player;
}

void FalseEndGuard::start()
{
    m_sinceStart.start();
    m_falseEnds = 0;
}

bool FalseEndGuard::isFalseEnd(std::chrono::milliseconds length)
{
    // Less than half of the file can have played since it started.
    const bool isEarly = m_sinceStart.isValid() && m_sinceStart.elapsed() < length.count() / 2;
    return isEarly && ++m_falseEnds <= mostFalseEnds;
}

} // namespace orbicard
