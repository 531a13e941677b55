#include "platform/media/MediaBackend.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace orbicard {

void selectMediaBackend()
{
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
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
