/*
 * Checks how a camera source finds, opens, switches and gives up its feeds, using fake cameras, a
 * refused device, a folder of pictures and video files. A test hands the feeds over through the
 * settings, enables the source and lets steps or time pass. It then reads the status, the log or
 * the grey value of the backdrop to see what arrived.
 */
#include "VisionFixture.h"
#include "platform/core/Files.h"
#include "platform/vision/feeds/DeviceFeed.h"
#include "support/Program.h"
#include "support/device/TestDevice.h"

#include <QTemporaryDir>

namespace orbicard {
namespace {

using testing::ElementsAre;
using Status = CameraSource::Status;

class CameraSourceTest : public VisionFixture {
protected:
    void switchOn(CameraFeeds feeds)
    {
        build(settingsFor(std::move(feeds)));
        source().setEnabled(true);
        step();
    }

    // -1 stands for no picture, which keeps it apart from black, whose grey is 0.
    int shownGrey() const { return backdrop().isNull() ? -1 : qGray(backdrop().pixel(5, 5)); }

    QTemporaryDir folder;
};

TEST_F(CameraSourceTest, LooksForCamerasOnlyOnceItIsOnAndSaysWhenThereIsNone)
{
    int searches = 0;
    CameraFeeds plugged;
    build({[&] {
        ++searches;
        return plugged;
    }});
    std::vector<Status> told;
    source().statusChanged.add([&](Status status) { told.push_back(status); });
    source().open();
    step(3);
    EXPECT_EQ(searches, 0);

    source().setEnabled(true);
    step(3);
    EXPECT_EQ(source().status(), Status::NoCamera);

    plugged = {camera};
    camera->hideCard();
    // Closing and opening again makes the source search afresh and find the camera that was
    // plugged in meanwhile.
    source().close();
    source().open();
    step();
    source().setEnabled(false);
    // Switching off changes the status without telling the listeners, so Off is missing here.
    EXPECT_THAT(told, ElementsAre(Status::NoCamera, Status::Starting, Status::Running));
    EXPECT_EQ(source().status(), Status::Off);
    EXPECT_FALSE(camera->isOpen());
}

TEST_F(CameraSourceTest, SwitchesCamerasAndTakesTheTorchAlong)
{
    const auto front = std::make_shared<TestCamera>();
    switchOn({camera, front});
    source().setTorch(true);
    EXPECT_TRUE(camera->isTorchOn());
    EXPECT_EQ(source().cameraCount(), 2);

    source().setCameraIndex(1);
    // Closed before a step follows the switch: both cameras must end up shut, and the next opening
    // takes the second one with the torch still wanted.
    source().close();
    step();
    EXPECT_FALSE(camera->isOpen() || front->isOpen());
    source().open();
    step();
    EXPECT_TRUE(front->isOpen() && front->isTorchOn());

    // With two cameras index 7 does not exist, so the source falls back to index 0 when it starts
    // again.
    source().setCameraIndex(7);
    source().setEnabled(false);
    source().setEnabled(true);
    step();
    EXPECT_TRUE(camera->isOpen() && !front->isOpen());
    EXPECT_EQ(source().cameraIndex(), 0);
}

TEST_F(CameraSourceTest, ACameraThatFailsOrFallsSilentIsUnavailableUntilItDeliversAgain)
{
    switchOn({camera});
    advance(9s);
    EXPECT_EQ(source().status(), Status::Unavailable);

    camera->hideCard();
    step();
    EXPECT_EQ(source().status(), Status::Running);

    camera->fail("unplugged");
    step(3);
    EXPECT_EQ(source().status(), Status::Unavailable);
    EXPECT_TRUE(backdrop().isNull());
    // One line for each failure, although three steps passed after the second.
    EXPECT_THAT(logged(), ElementsAre("The camera cannot be used: no frames come",
                                      "The camera cannot be used: unplugged"));
}

TEST_F(CameraSourceTest, ARefusedDeviceIsUnavailable)
{
    TestDevice device;
    // The answer has to be in place before switchOn(), which enables the source and so meets the
    // refusal.
    device.permissions().answers["android.permission.CAMERA"] = Permissions::Answer::Denied;
    switchOn({std::make_shared<DeviceFeed>(QCameraDevice())});
    EXPECT_EQ(source().status(), Status::Unavailable);
    EXPECT_THAT(logged(),
                ElementsAre("The camera cannot be used: the permission to use it was refused"));
}

TEST_F(CameraSourceTest, AFolderPlaysInNameOrderThirtyFramesASecondAndLoops)
{
    for (const int grey : {30, 10, 20}) {
        QImage picture(64, 48, QImage::Format_Grayscale8);
        picture.fill(grey);
        ASSERT_TRUE(picture.save(folder.filePath(QString("%1.png").arg(grey))));
    }
    ASSERT_TRUE(Files::writeAtomically(folder.filePath("15.txt"), "notes"));
    switchOn(findCameras({folder.path()}));

    std::vector<int> shown;
    for (int i = 0; i < 8; ++i, step())
        shown.push_back(shownGrey());
    // Each picture lasts two steps, and the seventh sample wraps round to the first picture. Had
    // 15.txt counted as one, it would have come between 10 and 20.
    EXPECT_THAT(shown, ElementsAre(10, 10, 20, 20, 30, 30, 10, 10));
}

TEST_F(CameraSourceTest, AVideoPlaysAndLoops)
{
    const QString clip = folder.filePath("black then white.mp4");
    ASSERT_EQ(runProgram("ffmpeg", {"-v", "error", "-f", "lavfi", "-i",
                                    "color=black:s=96x64:d=0.6,negate=enable='gte(t,0.3)'",
                                    "-pix_fmt", "yuv420p", clip})
                  .exitCode,
              0);
    switchOn(findCameras({clip}));
    // The clip is black for 0.3 seconds and then white, so black after white means that it began
    // again. The wide limits allow for lossy coding.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(runUntil([&] { return shownGrey() > 200; }));
        ASSERT_TRUE(runUntil([&] { return shownGrey() >= 0 && shownGrey() < 50; }));
    }
    EXPECT_EQ(backdrop().size(), QSize(96, 64));
}

TEST_F(CameraSourceTest, SourcesWithoutPicturesAreUnavailableAndUnknownOnesAreLeftOut)
{
    ASSERT_TRUE(Files::writeAtomically(folder.filePath("broken.mp4"), QByteArray(5000, '\1')));
    switchOn(
        findCameras({folder.path(), folder.filePath("nothing"), folder.filePath("broken.mp4")}));
    // The missing path is dropped and takes no index, so index 1 below is the broken video. The
    // folder stays, though it holds no picture, and is unavailable.
    EXPECT_EQ(source().cameraCount(), 2);
    EXPECT_EQ(source().status(), Status::Unavailable);

    source().setCameraIndex(1);
    source().close();
    source().open();
    EXPECT_TRUE(runUntil([&] { return source().status() == Status::Unavailable; }));
}

} // namespace
} // namespace orbicard
