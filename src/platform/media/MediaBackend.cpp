#include "platform/media/MediaBackend.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace orbicard {
namespace {

// Before `main`: changing the environment can crash another thread that is reading it.
[[maybe_unused]] const bool isSelectedAtStart = (selectMediaBackend(), true);

} // namespace

void selectMediaBackend()
{
    [[maybe_unused]] static const bool isSelected = qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

std::unique_ptr<QMediaPlayer> makeMediaPlayer()
{
    selectMediaBackend();
    auto player = std::make_unique<QMediaPlayer>();
    player->setAudioOutput(new QAudioOutput(player.get()));
    return player;
}

} // namespace orbicard
