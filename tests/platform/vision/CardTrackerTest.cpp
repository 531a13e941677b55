/*
 * Checks the card tracker, and at the end the finder, against rendered photographs whose truth is
 * known. The studio draws a card at a chosen place and also computes where its corners fall, so
 * the error of a sighting can be measured in pixels. The tracker carries what it learned from one
 * frame to the next, so the order of the frames is part of a test, and restart() is called where a
 * test wants to begin anew.
 */
#include "platform/vision/CardFinder.h"
#include "platform/vision/CardTracker.h"
#include "support/Printers.h"
#include "support/SpaceMatchers.h"
#include "support/vision/CardArt.h"
#include "support/vision/Studio.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <numbers>
#include <span>

namespace orbicard {
namespace {

// Angles are in degrees; the card is turned by roll first, then pitch, then yaw.
CardPlace held(QVector3D position, float pitch, float yaw, float roll)
{
    return {position, QQuaternion::fromEulerAngles(pitch, yaw, roll)};
}

/// Another card of the same series: the same border round another picture.
QImage withMiddleOf(QImage card, const QImage& other)
{
    const QRect middle = card.rect().adjusted(60, 80, -60, -80);
    // The same rectangle is read and written, so both cards need the same size. The temporary
    // painter is gone before the card is returned.
    QPainter(&card).drawImage(middle, other, middle);
    return card;
}

class CardTrackerTest : public testing::Test {
protected:
    CardTrackerTest()
    {
        studio.background = cardArt(99, studio.size);
        tracker.add(cardTarget(2, "crane"));
        tracker.add(vaseTarget);
    }

    // Feeds one frame to the tracker, so a call moves its state on; "-" stands for no sighting.
    QString uidIn(const QImage& frame)
    {
        const auto sighting = tracker.track(frame);
        return sighting ? sighting->target.uid() : "-";
    }

    double errorIn(const QImage& frame, const CardPlace& truth)
    {
        const auto sighting = tracker.track(frame);
        // A missed card counts as infinitely wrong, so it fails a check against a finite limit.
        return sighting ? cornerError(sighting->corners, studio.corners(vase, truth)) : qInf();
    }

    const QImage vase = cardArt(1);
    const ImageTarget vaseTarget = cardTarget(1, "vase");
    Studio studio;
    CardTracker tracker;
};

TEST_F(CardTrackerTest, GivesThePoseInSceneSpaceAndTheCornersInOrder)
{
    for (const CardPlace& place :
         {CardPlace(), held({0.6F, 0.2F, 2.5F}, 35, 0, 10), held({-0.5F, -0.1F, 2}, 10, -55, 170),
          held({0.1F, 0.3F, 0.9F}, -20, 15, -90)}) {
        // These places have nothing to do with one another, so what was learned from the last one
        // is dropped; 60 is the field of view to start from.
        tracker.restart(60);
        const auto sighting = tracker.track(studio.photograph(vase, place));
        ASSERT_TRUE(sighting);
        EXPECT_EQ(sighting->target, vaseTarget);
        EXPECT_LT(cornerError(sighting->corners, studio.corners(vase, place)), 0.4);
        EXPECT_THAT(sighting->position, IsWithin(0.01F, place.position));
        // Two turned axes settle the whole rotation, and they avoid the ambiguity of quaternions,
        // where q and -q are the same turn.
        for (const QVector3D axis : {QVector3D(1, 0, 0), QVector3D(0, 0, 1)})
            EXPECT_THAT(sighting->rotation * axis, IsWithin(0.02F, place.rotation * axis));
    }
}

TEST_F(CardTrackerTest, FollowsAShakenCardThroughItsBlur)
{
    const auto at = [](float frame) {
        return held({0.35F * std::sin(frame * 0.8F), 0.2F * std::sin(frame * 1.1F), 2.2F}, 20,
                    10 * std::sin(frame * 0.5F), 3 * frame);
    };
    ASSERT_EQ(uidIn(studio.photograph(vase, at(0))), "vase");
    for (float frame = 1; frame <= 15; ++frame) {
        std::vector<CardPlace> path;
        // Thirteen moments, from a quarter of a frame before to a quarter after, are exposed
        // together: frame 1 covers 0.75 to 1.25. The truth is taken at the middle.
        for (float moment = -6; moment <= 6; ++moment)
            path.push_back(at(frame + moment / 24));
        EXPECT_LT(errorIn(studio.expose(vase, path), at(frame)), 3) << frame;
    }
}

TEST_F(CardTrackerTest, HoldsStillUnderNoiseButDoesNotTrailAMove)
{
    const QImage clean = studio.photograph(vase);
    QRandomGenerator random(1);
    std::optional<CardSighting> last;
    for (int frame = 0; frame < 20; ++frame) {
        QImage noisy = clean;
        // bits() gives the copy pixels of its own, so the clean frame stays unchanged for the next
        // round. The noise runs from -12 to 12, as the upper bound is excluded.
        for (uchar& pixel : std::span(noisy.bits(), static_cast<std::size_t>(noisy.sizeInBytes())))
            pixel = static_cast<uchar>(std::clamp(pixel + random.bounded(-12, 13), 0, 255));
        const auto sighting = tracker.track(noisy);
        ASSERT_TRUE(sighting);
        if (frame >= 10) {
            EXPECT_LT(cornerError(sighting->corners, last->corners), 0.03) << frame;
        }
        last = sighting;
    }
    const CardPlace nudged{{0.02F, 0, 2}};
    // This is the first frame after a still spell, and the small move must show in full; a plain
    // average over past frames would lag behind.
    EXPECT_LT(errorIn(studio.photograph(vase, nudged), nudged), 0.3);
}

TEST_F(CardTrackerTest, FindsACardThatIsPartlyCoveredInPoorLight)
{
    QImage covered = vase;
    QPainter(&covered).drawImage(0, 360, cardArt(7));
    QImage frame = studio.photograph(covered);
    // Black at alpha 170 leaves 1 - 170 / 255, a third of the light.
    QPainter(&frame).fillRect(frame.rect(), QColor(0, 0, 0, 170));
    EXPECT_LT(errorIn(frame, {}), 1);
}

/// Each channel through a power curve; above 1, most of the picture sinks into shadow.
QImage darkened(const QImage& picture, double power)
{
    // This format has three bytes to a pixel and no alpha, so the curve touches colour alone. With
    // power 3 a value of 128 becomes 255 × (128 / 255)³ ≈ 32.
    QImage dark = picture.convertToFormat(QImage::Format_RGB888);
    for (uchar& value : std::span(dark.bits(), static_cast<std::size_t>(dark.sizeInBytes())))
        value = static_cast<uchar>(255 * std::pow(value / 255.0, power));
    return dark;
}

/// The frame as a sensor takes it at `exposure` under a lamp whose reflection is brightest at
/// `glare`, with noise, clipped at black and white.
QImage underALamp(const QImage& frame, double exposure, QPointF glare, double radius,
                  QRandomGenerator& random)
{
    constexpr double lampGrey = 250;
    constexpr int noise = 5;
    QImage developed = frame.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < developed.height(); ++y) {
        uchar* pixel = developed.scanLine(y);
        for (int x = 0; x < developed.width(); ++x, ++pixel) {
            const QPointF off = QPointF(x, y) - glare;
            // The reflection adds 250 at its centre and 250 / e ≈ 92 at one radius from it. The
            // exposure does not scale it, so it stays as bright while the card grows darker.
            const double lamp =
                lampGrey * std::exp(-QPointF::dotProduct(off, off) / (radius * radius));
            *pixel = static_cast<uchar>(std::clamp(
                *pixel * exposure + lamp + random.bounded(-noise, noise + 1), 0.0, 255.0));
        }
    }
    return developed;
}

/// A portrait in a dim room: faint detail in an oval in the middle, on a plain dark ground.
QImage darkPortrait(const QImage& picture, double power, double faceWidth)
{
    const QImage dark = darkened(picture, power);
    // Shrinking to a fortieth and enlarging smoothly wipes out the fine detail, which is then
    // drawn again inside the oval alone.
    QImage portrait = dark.scaled(dark.size() / 40)
                          .scaled(dark.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainterPath face;
    // For a 1000 × 700 picture and a face width of 0.4 the oval is 400 × 520 around (500, 280).
    const QSizeF size(faceWidth * dark.width(), 1.3 * faceWidth * dark.width());
    face.addEllipse(QRectF(QPointF(dark.width() / 2.0, dark.height() * 0.4) -
                               QPointF(size.width(), size.height()) / 2,
                           size));
    QPainter painter(&portrait);
    painter.setClipPath(face);
    painter.drawImage(0, 0, dark);
    return portrait;
}

TEST_F(CardTrackerTest, HoldsADarkCardWhileTheLightFadesAndALampsReflectionCrossesIt)
{
    studio = {QSize(1280, 720)};
    studio.background = cardArt(99, studio.size);
    const QImage portrait = darkPortrait(cardArt(1, {1000, 700}), 3, 0.4);
    tracker.add(*ImageTarget::fromPicture("portrait", "", portrait));
    QRandomGenerator random(3);
    constexpr int length = 40;
    constexpr double leastExposure = 0.15;
    for (int frame = 0; frame < length; ++frame) {
        const float time = static_cast<float>(frame) / length;
        const CardPlace place =
            held({0.1F * std::sin(3 * time), 0.05F * std::sin(5 * time), 2}, 15, 10, 5 * time);
        const Studio::Corners corners = studio.corners(portrait, place);
        // Down to the least exposure and back, while the lamp's reflection slides along the
        // diagonal; the darkest frames have it on the face.
        const double exposure = std::pow(leastExposure, std::sin(std::numbers::pi * time));
        // At frame 20 of 40 the exposure is at its least, 0.15, and the reflection is halfway
        // along the diagonal: 0.2 + 0.6 × 0.5 = 0.5.
        const QPointF glare = corners[0] + (corners[2] - corners[0]) * (0.2 + 0.6 * time);
        const double radius = QLineF(corners[0], corners[1]).length() / 5;
        const QImage shot =
            underALamp(studio.photograph(portrait, place), exposure, glare, radius, random);
        const auto sighting = tracker.track(shot);
        EXPECT_LT(sighting ? cornerError(sighting->corners, corners) : qInf(), 3) << frame;
    }
}

TEST_F(CardTrackerTest, ReportsOnlyTheCardThatTheFrameShows)
{
    const QImage bowl = withMiddleOf(vase, cardArt(3));
    tracker.add(*ImageTarget::fromPicture("bowl", "", bowl));
    // The vase keeps returning between other cards, so the tracker is following it when the
    // picture changes and has to let go. The bowl and the eighth card keep the vase's border, so
    // the border alone must not decide.
    const std::vector<std::pair<QImage, const char*>> story{
        {vase, "vase"},        {cardArt(4), "-"},
        {vase, "vase"},        {cardArt(2), "crane"},
        {vase, "vase"},        {bowl, "bowl"},
        {vase, "vase"},        {withMiddleOf(vase, cardArt(4)), "-"},
        {vase.mirrored(), "-"}};
    for (int step = 0; const auto& [card, uid] : story)
        EXPECT_EQ(uidIn(studio.photograph(card)), uid) << step++;

    ASSERT_EQ(uidIn(studio.photograph(vase)), "vase");
    // Removed while it is being followed, the card must be gone from the very next frame.
    tracker.remove(vaseTarget);
    EXPECT_EQ(uidIn(studio.photograph(vase)), "-");
}

TEST_F(CardTrackerTest, ACardsMotifInsideAnotherPictureIsNotTheCard)
{
    QImage quoting = cardArt(4);
    const QRect motif(0, 160, 450, 330);
    QPainter(&quoting).drawImage(motif, vase, motif);
    EXPECT_EQ(uidIn(studio.photograph(quoting)), "-");
}

TEST_F(CardTrackerTest, CorrectsAWrongFieldOfViewAndKeepsARightOne)
{
    for (const double real : {42.0, 60.0}) {
        studio.fieldOfView = real;
        tracker.restart(60);
        double error = 0;
        for (float frame = 0; frame < 30; ++frame) {
            // The distance grows as the view narrows, 100 / 42 ≈ 2.4 against 100 / 60 ≈ 1.7, which
            // keeps the card about as large in the frame. The tilt gives the perspective from
            // which a field of view can be told.
            const CardPlace place = held({0, 0, static_cast<float>(100 / real)}, 40, frame, 0);
            error = errorIn(studio.photograph(vase, place), place);
        }
        // The tracker starts from 60, so a right value must stay put, while 42 has to be reached
        // to within a degree in 30 frames.
        EXPECT_NEAR(tracker.fieldOfView(), real, real == 60 ? 1e-6 : 1);
        EXPECT_LT(error, 0.3);
    }
}

TEST_F(CardTrackerTest, AmongEmptyFramesFindsANearCardAtOnceAndAFarOneWithinThreeFrames)
{
    // Far enough that only the frame's full resolution shows it.
    const QImage far = studio.photograph(vase, held({0.2F, 0.1F, 7}, 10, 0, 5));
    const QImage near = studio.photograph(vase, held({0.2F, 0.1F, 2.5F}, 10, 0, 5));
    for (int empty = 0; empty < 5; ++empty) {
        for (const QImage* card : {&near, &far}) {
            tracker.restart(60);
            for (int frame = 0; frame < empty; ++frame)
                ASSERT_EQ(uidIn(studio.background), "-");
            // A restart looks everywhere at once.
            const int allowed = card == &near || empty == 0 ? 0 : 2;
            int missed = 0;
            // Each call of uidIn() spends a frame, and the loop ends one miss past the allowance,
            // so a far card gets three frames at most.
            while (missed <= allowed && uidIn(*card) != "vase")
                ++missed;
            EXPECT_LE(missed, allowed) << empty << (card == &near ? " near" : " far");
        }
    }
}

TEST_F(CardTrackerTest, TakesFramesOfAnySizeAndFormat)
{
    // The tracker is not restarted in between, so it also meets a new size or format after having
    // followed a card.
    for (const QSize size : {QSize(321, 243), QSize(1080, 1920), QSize(3840, 2160)}) {
        studio = {size};
        const CardPlace place = held({0, 0, 2.4F}, 15, 20, 5);
        const QImage frame = studio.photograph(vase, place);
        for (const auto format :
             {QImage::Format_RGB888, QImage::Format_RGB32, QImage::Format_ARGB32})
            EXPECT_LT(errorIn(frame.convertToFormat(format), place), 1) << size.width();
    }
    // The card itself, squeezed to shapes too small or thin to read and even to an empty image,
    // must end as no sighting.
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(5000, 2), QSize(33, 700)})
        EXPECT_EQ(uidIn(vase.scaled(size)), "-");
}

TEST_F(CardTrackerTest, TheFinderTellsWhichOfManyCardsAPictureShows)
{
    std::vector<ImageTarget> targets;
    for (int seed = 10; seed < 22; ++seed)
        targets.push_back(cardTarget(seed, QString::number(seed)));
    const CardFinder finder(targets);
    const CardPlace place = held({0.4F, 0, 3}, 25, 0, 120);

    EXPECT_EQ(finder.find(studio.photograph(cardArt(10), place)), targets.front());
    EXPECT_EQ(finder.find(studio.photograph(cardArt(21), place)), targets.back());
    // Seeds begin at 10, so targets[5] was made from seed 15. This picture is the flat card art
    // filling the frame, not a photograph.
    EXPECT_EQ(finder.find(cardArt(15)), targets[5]);
    EXPECT_FALSE(finder.find(studio.photograph(vase, place)));
    EXPECT_FALSE(finder.find({}));
    EXPECT_FALSE(CardFinder({}).find(vase));
}

} // namespace
} // namespace orbicard
