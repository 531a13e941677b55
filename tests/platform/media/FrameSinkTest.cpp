#include "platform/core/Files.h"
#include "platform/media/FrameSink.h"
#include "platform/media/MediaBackend.h"
#include "support/LoopFixture.h"
#include "support/content/TestMedia.h"

#include <QMediaPlayer>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QUrl>

namespace orbicard {
namespace {

using FrameSinkTest = LoopFixture;

// A backend that needed the main thread for this would stall it whenever a video is ended.
TEST_F(FrameSinkTest, FramesArriveWhileTheMainThreadIsBusy)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("clip.mp4");
    ASSERT_TRUE(Files::writeAtomically(path, mp4Of({quadrants({64, 48})}, 500ms)));

    QSemaphore arrivals;
    FrameSink sink([&arrivals] { arrivals.release(); });
    const auto player = makeMediaPlayer();
    player->setVideoSink(sink.input());
    player->setSource(QUrl::fromLocalFile(path));
    player->play();

    ASSERT_TRUE(arrivals.tryAcquire(1, std::chrono::milliseconds(30s).count()));
    EXPECT_EQ(sink.take().size(), QSize(64, 48));
}

} // namespace
} // namespace orbicard
