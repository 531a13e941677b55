/*
 * Follows a picture from the shutter button or a card's download to the device's folder, the
 * result window and the gallery. The constructor fixes the date, launches the app and opens the
 * scanner, from where each test begins. Widgets are looked up in a particular panel, as scanner,
 * result and gallery are separate windows. Saved files are read back from disk, so a success
 * message alone does not pass.
 */
#include "platform/core/Files.h"
#include "platform/scene/ViewCamera.h"
#include "platform/ui/List.h"
#include "platform/ui/Loader.h"
#include "screens/scan/photos/GalleryUtils.h"
#include "screens/scan/photos/ScreenShotImgGloader.h"
#include "support/app/ScreenFixture.h"

#include <QDateTime>
#include <QDir>

namespace orbicard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhotosTest : public ScreenFixture {
protected:
    PhotosTest()
    {
        // The date becomes part of the file names, as in "Lumicard_31-03-05_1.png", so it has to
        // be fixed for the tests to find their files.
        clock.setNow(QDateTime(QDate(2031, 3, 5), QTime(12, 0)));
        launch();
        tap("ButtonScanIt");
    }

    BasePanel& scan() { return panel(UIPanelType::ScanitPanel); }
    BasePanel& result() { return panel(UIPanelType::ScreenShotImgPanel); }
    BasePanel& gallery() { return panel(UIPanelType::ListAtlasMyPanel); }

    // Lists the files of one album folder. Without an argument it lists the pictures folder
    // itself, leaving out files inside albums.
    QStringList savedIn(const QString& album = {})
    {
        return QDir(device->pictures().folder() + '/' + album).entryList(QDir::Files);
    }
};

/// The share of pixels that clearly differ.
double difference(const QImage& a, const QImage& b)
{
    // Compares grey values at the coordinates of the first image, so both must have the same size
    // and not be empty. A pixel counts when the values are more than 24 apart. In a photo of 540
    // by 960, that is 518400 pixels, a share of 0.003 is about 1555 of them.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 24;
    }
    return static_cast<double>(differing) / (a.width() * a.height());
}

TEST_F(PhotosTest, APhotoHoldsTheCameraPictureAndTheContentButNoControls)
{
    // Reads the photo back from the file. If the file was not written, the image is null, which
    // the assertions below catch before the pixels are compared.
    const auto takePhoto = [&](const QString& file) {
        user.tap(scan().child("BtnTakePicture"));
        advance(0.5s);
        return QImage(device->pictures().folder() + '/' + file);
    };
    // Stretches the backdrop to the size of the photo, so the two can be compared pixel by pixel.
    const auto cameraPicture = [] {
        return Scene::current().mainCamera().backdrop().scaled(540, 960, Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation);
    };
    // With no card in view the photo should match the camera picture almost exactly. Buttons drawn
    // into it would add to the differing share.
    hideCard();
    const QImage empty = takePhoto("Lumicard_31-03-05_1.png");
    ASSERT_EQ(empty.size(), QSize(540, 960));
    EXPECT_LT(difference(empty, cameraPicture()), 0.003);
    EXPECT_TRUE(result().child("PhtotTips").isOnScreen());
    advance(2s);
    EXPECT_FALSE(result().child("PhtotTips").isOnScreen());
    user.tap(result().child("ButtonBack"));

    scanCard("koi");
    advance(1s);
    const QImage withModel = takePhoto("Lumicard_31-03-05_2.png");
    ASSERT_FALSE(withModel.isNull());
    EXPECT_GT(difference(withModel, cameraPicture()), 0.01);
    user.screenshotAllSizes("photo");
}

TEST_F(PhotosTest, AFailedWriteIsNeverReportedAsSaved)
{
    // Lets an earlier save of a card run through the same saver while the folder still works. The
    // failure that follows must not be taken for that success.
    ScreenShotImgGloader::inScene()->ImageDownTip(site.picture(1, {8, 8}), "earlier", "album");
    step(2);
    // A plain file stands where the pictures folder is expected, so no photo can be created
    // beneath it.
    ASSERT_TRUE(Files::writeAtomically(site.path("a-file"), ""));
    device->pictures().path = site.path("a-file");

    user.tap(scan().child("BtnTakePicture"));
    advance(0.5s);
    EXPECT_FALSE(result().child("PhtotTips").isOnScreen());
    user.screenshotAllSizes("photo-failed");
    // The hint for a failed save is itself a button, and one tap must open the permission settings
    // once.
    user.tap(result().child("ButtonPhtotTips"));
    EXPECT_EQ(device->permissions().settingsOpened, 1);
}

TEST_F(PhotosTest, OnAndroidACardGoesIntoItsAlbumUnderASafeNameOnceTheScannerHasIt)
{
    device->setPlatform(RuntimePlatform::Android);
    // The first two attempts to register the file with the media scanner fail. The save may be
    // announced only after the retries, which puts the event between 0.9 and 1.1 seconds.
    device->pictures().failingScans = 2;
    // Occupies the name the save would choose first. The new file must take number 2 and leave
    // this one in place.
    ASSERT_TRUE(Files::writeAtomically(
        device->pictures().folder() + "/数字青岚/_._瓶_1_31-03-05_1.png", "from another install"));
    int saves = 0;
    ScreenShotImgGloader& saver = *ScreenShotImgGloader::inScene();
    saver.onImageSaved.add([&] { ++saves; });

    // The name becomes "_._瓶_1": the leading dot, the slash and the colon each turn into an
    // underscore, so the name can neither leave the album folder nor start with a dot.
    saver.ImageDownTip(site.picture(1, {8, 8}), "../瓶:1", "数字青岚");
    advance(0.9s);
    EXPECT_EQ(saves, 0);
    advance(0.2s);
    EXPECT_EQ(saves, 1);
    EXPECT_THAT(savedIn(), IsEmpty());
    EXPECT_THAT(savedIn("数字青岚"),
                ElementsAre("_._瓶_1_31-03-05_1.png", "_._瓶_1_31-03-05_2.png"));
}

TEST_F(PhotosTest, TheGalleryPagesAndDeletesThePhotoInViewUntilItIsEmpty)
{
    for (const QString card : {"vase", "koi", "moon", "jade"})
        ASSERT_TRUE(
            GalleryUtils::SavePhoto(card, *Files::read(demoContent("cards/" + card + ".jpg"))));
    user.tap(scan().child("ButtonPhotoAlbum"));
    advance(0.5s);
    const List& grid = gallery().child<List>("ListAtlas");
    // Waits for the fourth picture, since grid pictures load after the window has opened.
    ASSERT_TRUE(runUntil([&] { return !grid.itemAt(3)->child<Loader>("icon").image().isNull(); }));
    EXPECT_FALSE(gallery().child("NoContent").isOnScreen());
    user.screenshotAllSizes("gallery");

    // Item 1 is the second photo because items count from 0. The flick to the left then moves on
    // to the third.
    user.tap(*grid.itemAt(1));
    EXPECT_EQ(gallery().child("WhichOne").text(), "2/4");
    user.flick(gallery().child("ListAtlasFullScreen"), {-300, 0});
    advance(1s);
    EXPECT_EQ(gallery().child("WhichOne").text(), "3/4");
    user.screenshotAllSizes("gallery-pager");

    // The confirmation opens as the topmost window, so its button is looked up in the last entry
    // of the window list.
    const auto answerDeletion = [&](const QString& button) {
        user.tap(gallery().child("ButtonDelete"));
        advance(0.5s);
        user.tap(UiRoot::current().windows().back()->child(button));
        advance(0.5s);
    };
    // Closing the confirmation deletes nothing. The following yes removes the photo in view, the
    // third, "moon", and a second deletion by mistake would show in the list.
    answerDeletion("closeButton");
    answerDeletion("yesButton");
    EXPECT_EQ(GalleryUtils::GetPhotoNames(), "vase,koi,jade,");
    // Removes "jade", now the last photo, so the pager has to step back to the new last one, 2/2.
    // Two more deletions empty the gallery.
    answerDeletion("yesButton");
    EXPECT_EQ(gallery().child("WhichOne").text(), "2/2");
    answerDeletion("yesButton");
    answerDeletion("yesButton");
    EXPECT_TRUE(gallery().child("NoContent").isOnScreen());
    user.screenshotAllSizes("gallery-empty");
}

} // namespace
} // namespace orbicard
