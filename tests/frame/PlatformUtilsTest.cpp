/*
 * Checks small helpers against a test device: folder size and deletion, telling a tablet by its
 * model, conversion of times, and the log switch. Files go to the device's data folder, and
 * messages are read back through logged().
 */
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "support/LoopFixture.h"
#include "support/device/TestDevice.h"

#include <QDateTime>

namespace orbicard {
namespace {

using testing::ElementsAre;

class PlatformUtilsTest : public LoopFixture {
protected:
    TestDevice device;
};

TEST_F(PlatformUtilsTest, AFolderIsMeasuredWithoutItsSubfoldersAndDeletedWithThem)
{
    const QString folder = device.dataFolder() + "/AssetBundle";
    ASSERT_TRUE(Files::writeAtomically(folder + "/a", "12345"));
    ASSERT_TRUE(Files::writeAtomically(folder + "/inner/b", "123"));
    // Counts the five bytes of "a" and leaves out the three in the subfolder.
    EXPECT_EQ(PlatformUtils::GetDirectoryLength(folder), 5);

    PlatformUtils::DeleteFolder("AssetBundle");
    // A second deletion finds nothing and just logs that. The name is relative to the data folder,
    // as the logged paths show.
    PlatformUtils::DeleteFolder("AssetBundle");
    EXPECT_THAT(logged(), ElementsAre("删除: " + folder, "没有这个文件夹: " + folder));
    EXPECT_EQ(PlatformUtils::GetDirectoryLength(""), 0) << "not the working folder's";
}

TEST_F(PlatformUtilsTest, ATabletIsKnownByItsModel)
{
    const std::pair<QString, bool> cases[] = {
        {" IPad13,1", true}, {"iPhone14,2", false}, {"Tablet X", false}, {"i", false}};
    for (const auto& [model, isPad] : cases) {
        device.system().values.model = model;
        EXPECT_EQ(PlatformUtils::IsPad(), isPad) << model.toStdString();
    }
}

TEST_F(PlatformUtilsTest, TimesAreTruncatedTowardZero)
{
    EXPECT_EQ(PlatformUtils::DateTimeToLong(QDateTime::fromMSecsSinceEpoch(1999)), 1);
    // Rounding down would give -2 here.
    EXPECT_EQ(PlatformUtils::DateTimeToLong(QDateTime::fromMSecsSinceEpoch(-1999)), -1);
}

TEST_F(PlatformUtilsTest, TheLogSwitchSilencesEveryLevel)
{
    // Runs with the switch off first, so the three lines expected below come from the second pass,
    // and the switch is left on.
    for (const bool on : {false, true}) {
        HalvoDebug::EnableLog = on;
        HalvoDebug::Log("a");
        HalvoDebug::LogWarning("b");
        HalvoDebug::LogError("c");
    }
    ASSERT_THAT(logged(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(Log::recent()[1].level, Log::Level::Warning);
    EXPECT_EQ(Log::recent()[2].level, Log::Level::Error);
}

} // namespace
} // namespace orbicard
