/*
 * Exercises the helpers for sizes, file names and files on disk. The name and size tests are pure
 * text comparisons, while the FileHelpers tests work in a temporary folder and check its contents
 * after a call. Together they fix which failures are raised, which are reported as false, and that
 * a failed copy or restore leaves the existing target intact.
 */
#include "util/Cases.h"
#include "util/FolderFixture.h"
#include "util/Utils.h"

#include <QBuffer>

namespace orbicard::Brisma {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::ThrowsMessage;
using FileHelpers = FolderFixture;

TEST(Sizes, AreWrittenInTheirLargestUnit)
{
    // FormatBytesStr moves to the next unit only above 1024 of the current one and cuts the
    // fraction: 1024 stays in bytes, 1025 is 1K, and INT_MAX, just under 2G, is 1G.
    // ConvertFileSize moves up at 1024 itself and rounds to two decimals, so INT64_MAX reads 8.00
    // EB.
    expectTexts({
        {Utils::FormatBytesStr(1024), "1024Bytes"},
        {Utils::FormatBytesStr(1025), "1K"},
        {Utils::FormatBytesStr(1 << 20), "1024K"},
        {Utils::FormatBytesStr(1 << 30), "1024M"},
        {Utils::FormatBytesStr(INT_MAX), "1G"},
        {Utils::ConvertFileSize(0), "0 Bytes"},
        {Utils::ConvertFileSize(1023), "1,023.00 Bytes"},
        {Utils::ConvertFileSize(1536), "1.50 KB"},
        {Utils::ConvertFileSize(1 << 30), "1.00 GB"},
        {Utils::ConvertFileSize(INT64_MAX), "8.00 EB"},
    });
    EXPECT_THROW(Utils::ConvertFileSize(-1), std::out_of_range);
}

TEST(FileNames, AreTakenApartAndShortened)
{
    // A name without a dot is returned whole as its own extension, and a query is cut at its first
    // question mark. ConvertSimpleFileName measures the name without its extension: "abcdefgh" has
    // 8 characters, so a limit of 7 keeps the first 2 and last 3 around the mark, while a limit of
    // 8 changes nothing.
    expectTexts({
        {Utils::GetFileExtName(" a.tar.gz "), "gz"},
        {Utils::GetFileExtName("README"), "README"},
        {Utils::GetFileExtName("a."), ""},
        {Utils::AddFileLastStr("a.b.jpg", "_s"), "a.b_s.jpg"},
        {Utils::AddFileLastStr("a", "_s"), "a"},
        {Utils::GetFilename("http://h/a/b.jpg?x=1?y"), "b.jpg"},
        {Utils::GetFilename("http://h/a/"), ""},
        {Utils::GetFilename(absent), ""},
        {Utils::ConvertSimpleFileName("abcdefgh.txt", "~", 2, 3, 7), "ab~fgh.txt"},
        {Utils::ConvertSimpleFileName("abcdefgh.txt", absent, 2, 3, 7), "abfgh.txt"},
        {Utils::ConvertSimpleFileName("abcdefgh.txt", "~", 2, 3, 8), "abcdefgh.txt"},
    });
    // An empty extension and a missing dot raise different types. The last case asks for the final
    // 4 characters of the three in "abc".
    EXPECT_THAT([] { Utils::ConvertSimpleFileName("a.", "", 1, 1, 1); },
                ThrowsMessage<std::invalid_argument>(EndsWith("字符串不含有扩展名信息")));
    EXPECT_THROW(Utils::ConvertSimpleFileName("nodot", "", 1, 1, 1), std::out_of_range);
    EXPECT_THROW(Utils::ConvertSimpleFileName("abc.d", "", 1, 4, 1), std::out_of_range);
}

TEST_F(FileHelpers, FoldersAreCreatedUpToTheLastSeparator)
{
    // Both kinds of slash separate folders. The part after the last one is taken as a file name
    // and is not created.
    EXPECT_TRUE(Utils::CreateDir(path("a/b\\c/name")));
    EXPECT_TRUE(QFileInfo(path("a/b/c")).isDir());
    EXPECT_FALSE(QFileInfo::exists(path("a/b/c/name")));
    EXPECT_FALSE(Utils::FileExists(path("a")));

    // A plain file stands where a folder is needed; this is reported as false, not raised.
    write("file", "");
    EXPECT_FALSE(Utils::CreateDir(path("file/below/")));
}

TEST_F(FileHelpers, BackupOverwritesOnlyWhenAllowed)
{
    const QByteArray large(200'000, 'x');
    write("source", large);
    write("copy", "old");
    // A refusal to overwrite is a false result that leaves the copy unchanged, whereas a missing
    // source further down raises.
    EXPECT_FALSE(Utils::BackupFile(path("source"), path("copy"), false));
    EXPECT_EQ(read("copy"), "old");
    EXPECT_TRUE(Utils::BackupFile(path("source"), path("copy")));
    EXPECT_TRUE(read("copy") == large);
    EXPECT_THAT([&] { Utils::BackupFile(path("gone"), path("copy")); },
                ThrowsMessage<FileNotFoundError>(EndsWith("gone文件不存在！")));
}

TEST_F(FileHelpers, RestoreSavesTheTargetFirst)
{
    write("backup", "then");
    // The target is backed up before it is replaced, so a target that does not exist stops the
    // restore.
    EXPECT_THAT([&] { Utils::RestoreFile(path("backup"), path("target"), path("saved")); },
                ThrowsMessage<FileNotFoundError>(EndsWith("target文件不存在！无法备份此文件！")));
    write("target", "now");
    EXPECT_TRUE(Utils::RestoreFile(path("backup"), path("target"), path("saved")));
    EXPECT_EQ(read("target"), "then");
    EXPECT_EQ(read("saved"), "now");
}

TEST_F(FileHelpers, RestoreNeverLosesAFile)
{
    write("backup", "then");
    write("target", "now");
    // Saving the target fails here because the folder is missing, and the restore must stop before
    // it touches the target.
    EXPECT_THROW(Utils::RestoreFile(path("backup"), path("target"), path("no/folder")),
                 std::runtime_error);
    // Source and target are the same file; opening it for writing before reading it would empty
    // it.
    Utils::RestoreFile(path("target"), path("target"));
    EXPECT_EQ(read("target"), "now");

    // The saved copy goes over the backup itself, so the two files must swap contents. The backup
    // has to be read or set aside before the save overwrites it.
    Utils::RestoreFile(path("backup"), path("target"), path("backup"));
    EXPECT_EQ(read("target"), "then");
    EXPECT_EQ(read("backup"), "now");
    // Also shows that no working file is left behind.
    EXPECT_THAT(listing(), ElementsAre("backup", "target"));
}

TEST_F(FileHelpers, ScanListsThePagesThatAreNotUtf8)
{
    // Neither is listed: the first holds multi-byte UTF-8, and the second has the extension html,
    // which the scan passes over.
    write("good.htm", "中文");
    write("other.html", "plain");
    EXPECT_THAT(Utils::FindNoUTF8File(path("")), ElementsAre());

    write("plain.HTM", "plain");
    // Pure ASCII does not count as UTF-8, and the extension is matched without regard to case. A
    // list with findings ends in an empty entry, while one without findings has no entries.
    EXPECT_THAT(Utils::FindNoUTF8File(path("")), ElementsAre(path("plain.HTM"), ""));
    EXPECT_THROW(Utils::FindNoUTF8File(path("gone")), std::runtime_error);
}

TEST(Utf8, IsJudgedByTheShapeOfItsBytes)
{
    const auto isUtf8 = [](const QString& hex) {
        // The buffer refers to these bytes without copying them, so they must outlive the stream.
        QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        return Utils::IsUTF8(stream);
    };
    // At least one complete multi-byte sequence is required. The refused texts are, in order:
    // empty, ASCII only, a sequence cut short, one with a wrong second byte, a lone continuation
    // byte, and a lead byte followed by another lead byte.
    expectVerdicts(isUtf8, {"61c3a9", "f09f9880", QString("e4b8ad").repeated(30'000)},
                   {"", "61", "e4b8", "e461ad", "80", "d6d0"});
}

} // namespace
} // namespace orbicard::Brisma
