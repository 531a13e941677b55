/*
 * Checks that an ImageTarget survives saving and loading, and that pictures and bytes unfit for
 * tracking are refused with a reason. Target data ends in a digest of all that precedes it, so
 * resealed() recomputes that digest to let a change reach the checks behind it, while refusalOf()
 * returns the error text. The last test damages good data at random, reseals it and gives whatever
 * is still accepted to a CardTracker.
 */
#include "platform/vision/CardFinder.h"
#include "platform/vision/CardTracker.h"
#include "support/Printers.h"
#include "support/vision/CardArt.h"
#include "support/vision/Studio.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace orbicard {
namespace {

// The length of a SHA-1 hash in bytes.
constexpr qsizetype digestSize = 20;

/// Makes the digest fit again, as an attacker would.
QByteArray resealed(QByteArray bytes)
{
    // The last 20 bytes go, whatever they are. Data that was cut or extended before the call
    // therefore ends up with content that is shorter or longer than it was.
    bytes.chop(digestSize);
    return bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

QString refusalOf(const QByteArray& bytes)
{
    QString error;
    EXPECT_FALSE(ImageTarget::fromBytes(bytes, &error));
    return error;
}

TEST(ImageTargetTest, ASavedTargetComesBackWholeAndIsRecognised)
{
    const QTemporaryDir folder;
    const auto made = ImageTarget::fromPicture("c1", "青花瓷", cardArt(1));
    ASSERT_TRUE(made && made->save(folder.filePath("c1.etd")));

    const auto loaded = ImageTarget::load(folder.filePath("c1.etd"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->uid(), "c1");
    EXPECT_EQ(loaded->name(), "青花瓷");
    // The height is measured in card widths: 600 / 450 is about 1.333.
    EXPECT_NEAR(loaded->height(), 600.0 / 450, 1e-6);
    // Compared inside EXPECT_TRUE, so that a mismatch does not print the bytes, which run to more
    // than 196,000.
    EXPECT_TRUE(loaded->toBytes() == made->toBytes());
    EXPECT_EQ(CardFinder({*loaded}).find(Studio().photograph(cardArt(1))), loaded);

    // A path below an existing file can never be created, so this save must fail.
    EXPECT_FALSE(made->save(folder.filePath("c1.etd/below-a-file")));
    EXPECT_FALSE(ImageTarget::load(folder.filePath("missing.etd")));
}

TEST(ImageTargetTest, PicturesThatCannotBeTrackedAreRefused)
{
    QImage plain(400, 400, QImage::Format_RGB32);
    plain.fill(Qt::darkCyan);
    QImage sunset = plain;
    QLinearGradient gradient(0, 0, 300, 400);
    gradient.setStops({{0, Qt::yellow}, {1, Qt::darkBlue}});
    // Painting detaches sunset from plain, which keeps its single colour. The temporary painter
    // ends with the statement, before the picture is copied into the list below.
    QPainter(&sunset).fillRect(sunset.rect(), gradient);
    // The colours stay and only the alpha becomes zero, so this picture is refused only if
    // transparency is taken into account.
    QImage invisible = cardArt(1).convertToFormat(QImage::Format_ARGB32);
    QImage nothing(invisible.size(), QImage::Format_Alpha8);
    nothing.fill(0);
    invisible.setAlphaChannel(nothing);

    for (const QImage& picture :
         {QImage(), plain, sunset, invisible, cardArt(1, {16, 16}), cardArt(1, {3000, 40})}) {
        QString error;
        EXPECT_FALSE(ImageTarget::fromPicture("c", "c", picture, &error)) << picture.width();
        EXPECT_NE(error, "");
    }
}

TEST(ImageTargetTest, DataThatIsCutChangedOrOfAnotherVersionIsRefused)
{
    const QByteArray bytes = cardTarget(1, "c1").toBytes();
    QByteArray changed = bytes;
    changed[bytes.size() / 2] ^= 1;
    QByteArray newer = bytes;
    // Byte 4 lies in the version.
    ++newer[4];

    EXPECT_EQ(refusalOf({}), "this is no target data");
    EXPECT_EQ(refusalOf(QByteArray(100, 'x')), "this is no target data");
    EXPECT_EQ(refusalOf(resealed(newer)), "the target data is of another version");
    // Resealing after chopped(1) leaves the content one byte short, as 1 + 20 bytes are gone from
    // the end. Resealing after adding 'x' removes the 'x' and 19 digest bytes, so one digest byte
    // stays behind as surplus content.
    for (const QByteArray& corrupt :
         {changed, bytes.chopped(1), resealed(bytes.chopped(1)), resealed(bytes + 'x')})
        EXPECT_EQ(refusalOf(corrupt), "the target data is corrupt");
}

/// Set ORBICARD_FUZZ_ROUNDS for a longer run, best under the sanitizers.
TEST(ImageTargetTest, HostileDataIsRefusedOrHarmlessToTrack)
{
    // An unset or unreadable variable counts as 0, so there are at least 200 rounds.
    const int rounds = std::max(200, qEnvironmentVariableIntValue("ORBICARD_FUZZ_ROUNDS"));
    const QByteArray bytes = cardTarget(1, "c1").toBytes();
    const QImage frame = Studio{{320, 240}}.photograph(cardArt(1));
    constexpr int headerSize = 28;
    // 28 + 196,608 + 4 = 196,640, a multiple of four.
    constexpr int firstFeature = headerSize + 384 * 512 + 4;
    // Not a number, infinity, the largest float, a tiny one, and extreme counts.
    constexpr std::array<quint32, 7> extremes{0x7fc00000, 0x7f800000, 0x7f7fffff, 0x00800000,
                                              0xfffffffe, 0x00010001, 0};
    // The fixed seed gives the same mutants on each run, so a round number in a failure can be
    // reproduced.
    QRandomGenerator random(4);
    int accepted = 0;
    for (int round = 0; round < rounds; ++round) {
        QByteArray mutant = bytes;
        // Leaves out the digest and four more bytes, so that a four-byte write at the highest
        // place, last - 1, still ends inside the content.
        const int last = static_cast<int>(bytes.size() - digestSize - 4);
        // Between one and five changes for each mutant, as the upper bound is exclusive.
        for (int left = random.bounded(1, 6); left > 0; --left) {
            // Even odds for the header, the four bytes before the features, an aligned value among
            // the features, an odd place among them, and anywhere. Rounding down to a multiple of
            // four cannot fall below firstFeature.
            const std::array places{random.bounded(8, headerSize), firstFeature - 4,
                                    random.bounded(firstFeature, last) / 4 * 4,
                                    random.bounded(firstFeature, last), random.bounded(last)};
            const int at = places[random.bounded(5U)];
            // Half the changes flip a single bit, as the shift binds tighter than the exclusive
            // or. The others write an extreme value over four bytes.
            if (random.bounded(2) == 0)
                mutant[at] = static_cast<char>(mutant[at] ^ 1 << random.bounded(8));
            else
                std::memcpy(mutant.data() + at, &extremes[random.bounded(7U)], 4);
        }
        if (random.bounded(10) == 0)
            mutant.truncate(random.bounded(last));
        if (const auto target = ImageTarget::fromBytes(resealed(mutant))) {
            ++accepted;
            CardTracker tracker;
            tracker.add(*target);
            if (const auto sighting = tracker.track(frame)) {
                EXPECT_TRUE(std::isfinite(sighting->position.length())) << round;
            }
        }
    }
    // With 200 rounds, more than 10 and fewer than 200 must be accepted. Otherwise the mutants
    // would hardly reach the tracker, or none would be refused.
    EXPECT_THAT(accepted, testing::AllOf(testing::Gt(rounds / 20), testing::Lt(rounds)));
}

} // namespace
} // namespace orbicard
