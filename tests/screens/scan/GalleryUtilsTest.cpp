/*
 * Checks the comma-separated list of photo names together with the photo files in the test
 * device's data folder. One test covers how the list is parsed and changed, the other how it keeps
 * in step with the files.
 */
#include "platform/core/Files.h"
#include "screens/scan/photos/GalleryUtils.h"
#include "support/LoopFixture.h"
#include "support/device/TestDevice.h"

#include <QDir>

namespace orbicard {
namespace {

class GalleryUtilsTest : public LoopFixture {
protected:
    TestDevice device;
};

TEST_F(GalleryUtilsTest, BlankEntriesCountForNothingAndTheListKeepsItsStoredForm)
{
    // Splitting gives " ", "a", "", " b" and "". The blank ones are dropped, which leaves two, and
    // " b" keeps its space.
    GalleryUtils::SavePhotoNames(" ,a,, b,");
    EXPECT_EQ(GalleryUtils::PhotoCount(), 2);
    EXPECT_EQ(GalleryUtils::PhotoAtIndex(1), " b");
    EXPECT_EQ(GalleryUtils::PhotoAtIndex(2), "");
    EXPECT_EQ(GalleryUtils::PhotoAtIndex(-1), "");

    GalleryUtils::AppendPhotoNames("c");
    EXPECT_EQ(GalleryUtils::GetPhotoNames(), "a, b,c");
    // "b " removes the stored " b", so surrounding spaces do not count in the comparison. Removal
    // leaves a comma at the end, appending does not.
    GalleryUtils::RemovePhotoName("b ");
    EXPECT_EQ(GalleryUtils::GetPhotoNames(), "a,c,");
}

TEST_F(GalleryUtilsTest, PhotosAreListedOnlyOnceWrittenAndRemovedWithTheirFiles)
{
    ASSERT_TRUE(GalleryUtils::SavePhoto("first"));
    // A folder with the name of the second file makes that write fail. Its number is used up all
    // the same, so the next photo is number 3.
    QDir(device.dataFolder()).mkdir("cmphoto_2.jpg");
    EXPECT_FALSE(GalleryUtils::SavePhoto("second"));
    ASSERT_TRUE(GalleryUtils::SavePhoto("third"));
    EXPECT_EQ(GalleryUtils::GetPhotoNames(), "cmphoto_1,cmphoto_3");
    EXPECT_EQ(Files::read(device.dataFolder() + "/cmphoto_3.jpg"), "third");

    GalleryUtils::RemoveAllPhoto();
    EXPECT_EQ(GalleryUtils::GetPhotoNames(), "");
    EXPECT_FALSE(Files::read(device.dataFolder() + "/cmphoto_3.jpg"));
}

} // namespace
} // namespace orbicard
