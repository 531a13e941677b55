/*
 * Runs the program named by TRACK_PROGRAM on folders of targets and frames and checks its exit
 * code, errors and output. The frames are made by a Studio with a known pose, so the printed
 * corners can be compared with computed ones.
 */
#include "platform/core/Files.h"
#include "support/Printers.h"
#include "support/Program.h"
#include "support/vision/CardArt.h"
#include "support/vision/Studio.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace orbicard {
namespace {

TEST(TrackProgramTest, PrintsALineForEachFrameAndSkipsWhatIsNoPicture)
{
    const QTemporaryDir targets, frames;
    const Studio studio{.fieldOfView = 45};
    const CardPlace place{{0.2F, 0, 2.5F}, QQuaternion::fromEulerAngles(40, 0, 15)};
    // Only the last suffix is dropped for the target's name, which makes it "vase.v2" in the
    // output.
    ASSERT_TRUE(cardArt(1).save(targets.filePath("vase.v2.jpg")));
    ASSERT_TRUE(studio.expose({}, {}).save(targets.filePath("blank.png")));
    ASSERT_TRUE(studio.expose({}, {}).save(frames.filePath("a.png")));
    ASSERT_TRUE(Files::writeAtomically(frames.filePath("b.png"), "not a picture"));
    ASSERT_TRUE(studio.photograph(cardArt(1), place).save(frames.filePath("c.png")));

    const ProgramRun program = runProgram(
        TRACK_PROGRAM, {"--targets", targets.path(), "--frames", frames.path(), "--fov", "45"});
    EXPECT_EQ(program.exitCode, 0);
    EXPECT_THAT(program.errors.toStdString(), testing::HasSubstr("blank.png"));
    const QByteArray& output = program.output;
    // The unreadable b.png gets no line and no number: a.png is 0 and c.png is 1.
    ASSERT_THAT(output.toStdString(),
                testing::MatchesRegex("0 - [0-9.]+\n1 vase.v2( [0-9.]+){9}\n"));

    // Fields 0 and 1 are the number and the name. The loop reads fields 2 to 9 as x and y of four
    // corners and leaves the ninth number alone.
    const QByteArrayList fields = output.split('\n')[1].split(' ');
    Studio::Corners corners;
    for (int field = 2; QPointF & corner : corners) {
        corner = {fields[field].toDouble(), fields[field + 1].toDouble()};
        field += 2;
    }
    EXPECT_LT(cornerError(corners, studio.corners(cardArt(1), place)), 0.4);
}

TEST(TrackProgramTest, RefusesMissingFoldersAndImpossibleAngles)
{
    EXPECT_EQ(runProgram(TRACK_PROGRAM, {"--targets", "."}).exitCode, 2);
    EXPECT_EQ(
        runProgram(TRACK_PROGRAM, {"--targets", ".", "--frames", ".", "--fov", "wide"}).exitCode,
        2);
}

} // namespace
} // namespace orbicard
