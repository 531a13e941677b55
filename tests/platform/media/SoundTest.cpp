/*
 * Checks that SoundClip::fromBytes either makes a clip from MP3 or WAV bytes or throws, and that a
 * SoundPlayer plays, pauses, stops and loops such a clip. The player tests work in real time:
 * runUntil waits until the player reaches a state or position, and the durations of the clips
 * decide what must be true by then.
 */
#include "platform/media/SoundPlayer.h"
#include "support/LoopFixture.h"
#include "support/content/TestMedia.h"

#include <QElapsedTimer>

namespace orbicard {
namespace {

// The length is given because the bytes contain zeros, at the first of which the constructor would
// otherwise stop.
const QByteArray emptyTag("ID3\4\0\0\0\0\0\0", 10);
// It has to be dropped when real frames follow it and refused when none do.
const QByteArray playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:9\n#EXTINF:9,\nfile:///etc/passwd\n";

TEST(SoundClipTest, ReadsTheLengthOfMp3AndWav)
{
    EXPECT_NEAR(SoundClip::fromBytes(silentWav(2s))->duration().count(), 2, 0.01);
    // MP3 sound comes in whole frames, each about 26 ms long at 44.1 kHz, so its tolerance is
    // wider.
    EXPECT_NEAR(SoundClip::fromBytes(silentMp3(2s))->duration().count(), 2, 0.04);
}

TEST(SoundClipTest, HandsTheDecoderNothingButSoundFrames)
{
    const QByteArray sound = silentMp3(2s);
    EXPECT_EQ(SoundClip::fromBytes(emptyTag + playlist + sound + "TAG and so on")->bytes(), sound);
}

TEST(SoundClipTest, RefusesWhatIsNoSound)
{
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("<html>Not found</html>"), playlist, emptyTag + playlist,
          QByteArray("ID3\4\0\0\x7F\x7F\x7F\x7F", 10), QByteArray(4000, '\xFF'),
          silentMp3(1s).first(150), silentWav(1s).first(30), silentWav(1s).first(44),
          silentWav(1s).replace(20, 1, "\x55")})
        EXPECT_THROW((void)SoundClip::fromBytes(bytes), MediaError) << bytes.left(40).toStdString();
    EXPECT_THROW((void)SoundClip::fromFile("/no/such/file.mp3"), MediaError);
}

class SoundPlayerTest : public LoopFixture {
protected:
    // A failed ASSERT_TRUE leaves only this helper, and the calling test goes on.
    void letRealTimePass(std::chrono::milliseconds time)
    {
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(runUntil([&] { return timer.hasExpired(time.count()); }));
    }

    SoundPlayer player;
};

TEST_F(SoundPlayerTest, PlaysToTheEndAndThenAgain)
{
    player.play();
    EXPECT_FALSE(player.isPlaying()) << "there is no clip yet";

    for (const QByteArray& sound : {silentMp3(300ms), silentWav(300ms)}) {
        player.setClip(SoundClip::fromBytes(sound));
        // The second round sets no clip again, so a player that has ended must start from the
        // beginning by itself.
        for (int round = 0; round < 2; ++round) {
            QElapsedTimer timer;
            timer.start();
            player.play();
            EXPECT_TRUE(player.isPlaying());
            ASSERT_TRUE(runUntil([&] { return !player.isPlaying(); }));
            // The margin of 100 ms allows for early ends but not for a sound that is over at once.
            EXPECT_GE(timer.elapsed(), 200);
        }
    }
    EXPECT_THAT(logged(), testing::IsEmpty());
}

TEST_F(SoundPlayerTest, GoesOnAfterAPauseButStartsOverAfterAStop)
{
    player.setClip(SoundClip::fromBytes(silentMp3()));
    player.play();
    ASSERT_TRUE(runUntil([&] { return player.position() > 500ms; }));

    player.pause();
    EXPECT_FALSE(player.isPlaying());
    player.play();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_GE(player.position(), 500ms);

    player.stop();
    player.play();
    EXPECT_LT(player.position(), 500ms);
    EXPECT_TRUE(runUntil([&] { return player.position() > 100ms; }));
}

TEST_F(SoundPlayerTest, NoneOfManyLongSoundsEndsAsItBegins)
{
    const SoundClipPtr clip = SoundClip::fromBytes(silentMp3());
    std::array<SoundPlayer, 16> players;
    for (SoundPlayer& each : players) {
        each.setClip(clip);
        each.play();
    }
    for (const SoundPlayer& each : players) {
        // Waits for either outcome, and the next check tells which it was.
        ASSERT_TRUE(runUntil([&] { return !each.isPlaying() || each.position() > 1s; }));
        EXPECT_TRUE(each.isPlaying());
    }
}

TEST_F(SoundPlayerTest, LoopsUntilToldNotTo)
{
    player.setClip(SoundClip::fromBytes(silentMp3(150ms)));
    player.setLooping(true);
    player.play();
    // More than four rounds of the clip, so without looping it would have ended.
    letRealTimePass(700ms);
    EXPECT_TRUE(player.isPlaying());

    player.setLooping(false);
    EXPECT_TRUE(runUntil([&] { return !player.isPlaying(); }));
}

TEST_F(SoundPlayerTest, TheGlobalPauseHoldsASoundUntilItIsLifted)
{
    player.setClip(SoundClip::fromBytes(silentWav(200ms)));
    player.play();
    SoundPlayer::setAllPaused(true);
    // Three times the clip's length. Unlike `pause`, the global pause leaves `isPlaying` true.
    letRealTimePass(600ms);
    EXPECT_TRUE(player.isPlaying());

    SoundPlayer::setAllPaused(false);
    EXPECT_TRUE(runUntil([&] { return !player.isPlaying(); }));
}

} // namespace
} // namespace orbicard
