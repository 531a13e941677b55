/*
 * Checks atomic writing and reading in a temporary folder, then runs a table of names through the
 * two checks that keep a name inside its folder.
 */
#include "platform/core/Files.h"
#include "support/Printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orbicard {
namespace {

TEST(FilesTest, WritingCreatesTheFolderAndReportsAFailure)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("a/b/file");
    // Neither `a/b` nor the file exists yet, so the first write has to make both folders.
    EXPECT_FALSE(Files::read(path));
    ASSERT_TRUE(Files::writeAtomically(path, "a longer text"));
    // The second text is shorter, so leftovers of the first would show in the read below.
    ASSERT_TRUE(Files::writeAtomically(path, "short"));
    EXPECT_EQ(Files::read(path), "short");
    // `path` is now a file and cannot serve as a folder.
    EXPECT_FALSE(Files::writeAtomically(path + "/below-a-file", "text"));
}

TEST(FilesTest, NamesThatWouldLeaveTheirFolderAreRefused)
{
    const struct {
        QString name;
        bool isPlain;
        bool staysInside;
    } cases[] = {{"青花瓶.glb", true, true},  {"a..b", true, true},
                 {"maps/a.glb", false, true}, {"", false, false},
                 {"..", false, false},        {"maps/../../a", false, false},
                 {"/etc/a", false, false},    {"..\\a", false, false},
                 {"maps/", false, false},     {QString("a") + QChar::Null + "b", false, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name.toStdString());
        EXPECT_EQ(Files::isPlainName(each.name), each.isPlain);
        EXPECT_EQ(Files::staysInside(each.name), each.staysInside);
    }
}

} // namespace
} // namespace orbicard
