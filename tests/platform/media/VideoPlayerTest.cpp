/*
 * Plays small generated MP4 files through a VideoPlayer and checks the pictures it shows, when it
 * ends or loops, and how it reports files it can't play. The fixture counts the player's prepared
 * and failed signals, and tests wait with runUntil until a count or a pixel's colour changes.
 * Files are told apart by the colour of their top left corner, which is red in the first picture
 * of the shared clip and white in the second.
 */
#include "platform/core/Files.h"
#include "platform/media/VideoPlayer.h"
#include "support/LoopFixture.h"
#include "support/content/TestMedia.h"

#include <QTemporaryDir>

#include <array>

namespace orbicard {
namespace {

class VideoPlayerTest : public LoopFixture {
protected:
    // The handlers are added before any test sets a path, so the counts cover the player's whole
    // life.
    VideoPlayerTest()
    {
        player.prepared.add([this] { ++timesPrepared; });
        player.failed.add([this](const QString& reason) {
            ++timesFailed;
            failure = reason;
        });
    }

    /// Red in the top left corner, and then white.
    static const QByteArray& clip()
    {
        // Encoded once and then shared by the tests, which therefore must change only copies of
        // it.
        static const QByteArray bytes =
            mp4Of({quadrants({64, 48}), quadrants({64, 48}, Qt::white)}, 500ms);
        return bytes;
    }

    void open(const QByteArray& bytes)
    {
        // The name holds a space, `#`, `%` and a Chinese character, which would break a path that
        // is turned into a URL without escaping. Each call writes over the same file and sets the
        // same path again.
        const QString path = folder.filePath("卡 #1 100%.mp4");
        ASSERT_TRUE(Files::writeAtomically(path, bytes));
        player.setPath(path);
    }

    [[nodiscard]] bool comesToShow(QColor corner)
    {
        return runUntil([&] {
            // The quadrants of a picture of 64 × 48 are 32 × 24, so this pixel lies well inside
            // the top left one.
            return player.isPrepared() && looksLike(player.frame().pixelColor(8, 8), corner);
        });
    }

    QTemporaryDir folder;
    VideoPlayer player;
    int timesPrepared = 0;
    int timesFailed = 0;
    QString failure;
};

TEST_F(VideoPlayerTest, PreparesItsFirstPictureWithoutPlaying)
{
    open(clip());
    player.prepare();
    ASSERT_TRUE(runUntil([&] { return timesPrepared == 1; }));

    EXPECT_FALSE(player.isPlaying());
    ASSERT_EQ(player.frame().size(), QSize(64, 48));
    EXPECT_TRUE(looksLike(player.frame().pixelColor(8, 8), Qt::red));
    // Three different corners together rule out a picture that is mirrored or upside down.
    EXPECT_TRUE(looksLike(player.frame().pixelColor(56, 8), Qt::green));
    EXPECT_TRUE(looksLike(player.frame().pixelColor(8, 40), Qt::blue));
}

TEST_F(VideoPlayerTest, StopsOnItsLastPictureAndCanPlayAgain)
{
    open(clip());
    player.play();
    EXPECT_TRUE(player.isPlaying());
    ASSERT_TRUE(runUntil([&] { return !player.isPlaying(); }));
    EXPECT_TRUE(comesToShow(Qt::white));

    player.play();
    EXPECT_TRUE(comesToShow(Qt::red));
    // Playing again must not announce the same file as prepared a second time.
    EXPECT_EQ(timesPrepared, 1);
    EXPECT_EQ(timesFailed, 0);
}

TEST_F(VideoPlayerTest, Loops)
{
    open(clip());
    player.setLooping(true);
    player.play();
    // The wait begins with white, because the red after it can come only from a new round.
    for (const QColor corner : {Qt::white, Qt::red, Qt::white, Qt::red})
        ASSERT_TRUE(comesToShow(corner));
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(VideoPlayerTest, NoneOfManyLongVideosEndsAsItBegins)
{
    const QString path = folder.filePath("long.mp4");
    ASSERT_TRUE(Files::writeAtomically(path, mp4Of({quadrants({64, 48})}, 60s)));
    std::array<VideoPlayer, 12> players;
    int failures = 0;
    for (VideoPlayer& each : players) {
        each.failed.add([&failures] { ++failures; });
        each.setPath(path);
        each.play();
    }
    for (const VideoPlayer& each : players) {
        ASSERT_TRUE(runUntil([&] { return !each.isPlaying() || each.isPrepared(); }));
        EXPECT_TRUE(each.isPlaying());
    }
    EXPECT_EQ(failures, 0);
}

TEST_F(VideoPlayerTest, ReportsAFileThatIsNoWholeVideo)
{
    const QString other = folder.filePath("other.mp4");
    ASSERT_TRUE(Files::writeAtomically(other, clip()));
    // The playlist names a clip that does play, so a decoder that followed it would show pictures
    // instead of failing.
    const QByteArray playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile://" +
                                other.toUtf8() + "\n#EXT-X-ENDLIST\n";
    // The replacements below are as long as what they replace, so the file's size and the offsets
    // in it stay true and only the intended part is damaged.
    const auto changed = [](qsizetype at, qsizetype length, const QByteArray& replacement) {
        return QByteArray(clip()).replace(at, length, replacement);
    };
    // The samples begin right after the four letters of the box's name.
    const qsizetype samples = clip().indexOf("mdat") + 4;

    // Refused before the decoder sees them, in the frame after `play`: the decoder's complaint
    // about a damaged index can be lost when it comes early, and the player would then wait for
    // ever.
    const struct {
        const char* name;
        QByteArray bytes;
        // Only a part of the message that the player must report.
        const char* reason;
    } refused[] = {
        {"nothing", QByteArray(), "not an MP4"},
        {"a playlist", playlist, "not an MP4"},
        {"a sound", silentMp3(1s), "not an MP4"},
        {"a clip cut short", clip().chopped(100), "cut short"},
        {"sizes written over", changed(clip().indexOf("moov") + 4, 300, QByteArray(300, '\x7F')),
         "index is damaged"},
        {"no sample sizes", changed(clip().indexOf("stsz"), 4, "free"), "index is damaged"},
        {"no video track", changed(clip().indexOf("vide"), 4, "meta"), "has no pictures"},
    };
    for (const auto& [name, bytes, reason] : refused) {
        // The player and its counts are shared by all the cases, so each starts from zero.
        timesFailed = 0;
        failure.clear();
        open(bytes);
        player.play();
        // Just one step, since these failures must not depend on the decoder.
        step();
        EXPECT_EQ(timesFailed, 1) << name;
        EXPECT_THAT(failure.toStdString(), testing::HasSubstr(reason)) << name;
        EXPECT_FALSE(player.isPlaying());
    }

    // A whole index whose samples are no pictures is the decoder's to find out.
    timesFailed = 0;
    // Everything from the first sample to the end of the file is written over, so the index must
    // lie before the samples to stay whole.
    open(changed(samples, clip().size() - samples, QByteArray(clip().size() - samples, '\x7F')));
    player.play();
    ASSERT_TRUE(runUntil([&] { return timesFailed == 1; }));
    EXPECT_FALSE(player.isPlaying());
    // Covers the refused files too, as this count is not reset between them.
    EXPECT_EQ(timesPrepared, 0);
}

TEST_F(VideoPlayerTest, ForgetsPicturesOfThePreviousFileThatAreStillOnTheirWay)
{
    open(clip());
    player.play();
    // Red is the first picture, so the white one is still to come when the path changes.
    ASSERT_TRUE(comesToShow(Qt::red));

    player.setPath(folder.filePath("missing.mp4"));
    player.play();
    ASSERT_TRUE(runUntil([&] { return timesFailed == 1; }));
    // Gives late pictures time to arrive; accepting one would make the player prepared again.
    step(10);
    EXPECT_FALSE(player.isPrepared());
}

} // namespace
} // namespace orbicard
