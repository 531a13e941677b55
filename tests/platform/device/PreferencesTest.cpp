/*
 * Checks that preferences reach their JSON file and come back from it, mostly by opening another
 * store on the same path. Saving happens on request, as the loop runs, or when a store is
 * destroyed, and the tests cover each of these along with damaged files and failed writes.
 */
#include "platform/core/Files.h"
#include "platform/device/Preferences.h"
#include "support/LoopFixture.h"

#include <QDir>
#include <QTemporaryDir>

namespace orbicard {
namespace {

class PreferencesTest : public LoopFixture {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath("preferences.json");
};

TEST_F(PreferencesTest, ValuesAndRemovalsOutlastTheStore)
{
    {
        Preferences first(path);
        first.setInteger("count", -3);
        first.setText("name", "青岚\n\"");
        first.setText("gone", "soon");
        first.save();
        // Comes after the last `save`, so the removal reaches the file through the end of this
        // store.
        first.remove("gone");
    }
    Preferences second(path);
    EXPECT_EQ(second.integer("count"), -3);
    EXPECT_EQ(second.text("name"), "青岚\n\"");
    EXPECT_FALSE(second.contains("gone"));
    // The value is text that is no number, so the fallback of 7 is returned.
    EXPECT_EQ(second.integer("name", 7), 7);

    second.clear();
    second.save();
    EXPECT_FALSE(Preferences(path).contains("count"));
}

TEST_F(PreferencesTest, AStreamOfChangesStillReachesTheDiskWithinASecond)
{
    Preferences preferences(path);
    for (int frame = 1; frame <= 60; ++frame) {
        preferences.setInteger("frame", frame);
        step();
    }
    // A delay that began anew with each change would not have saved during these 60 frames.
    EXPECT_GT(Preferences(path).integer("frame"), 1);
    advance(1s);
    EXPECT_EQ(Preferences(path).integer("frame"), 60);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside)
{
    for (const QByteArray& damaged :
         {QByteArray(), QByteArray(R"({"a":)"), QByteArray("[1]"), QByteArray(100'000, '[')}) {
        ASSERT_TRUE(Files::writeAtomically(path, damaged));
        // The temporary store is destroyed at the end of this statement, which writes the value.
        Preferences(path).setInteger("a", 1);

        EXPECT_EQ(Preferences(path).integer("a"), 1);
        EXPECT_TRUE(Files::read(path + ".damaged") == damaged);
    }
}

TEST_F(PreferencesTest, AFailedSaveIsLoggedAndMadeUpFor)
{
    Preferences preferences(path);
    preferences.setInteger("a", 1);
    // A folder at the file's path makes the write fail.
    QDir().mkdir(path);
    preferences.save();
    EXPECT_THAT(logged(), testing::SizeIs(1));

    QDir().rmdir(path);
    // Nothing has changed since the failure, so the value must have stayed marked as unsaved.
    preferences.save();
    EXPECT_EQ(Preferences(path).integer("a"), 1);
}

} // namespace
} // namespace orbicard
