/*
 * Runs a live service over HTTP and checks how it hands out pictures and models: scaled copies,
 * caching headers, byte ranges and refusals. Each test uses the site that ServiceFixture fills, in
 * which a.jpg is 1000 by 500 and c.jpg 480 by 360. Requests go through send(), and the bodies are
 * compared with the picture sizes or with the bytes kept in model.
 */
#include "ServiceFixture.h"

#include <QFile>

namespace orbicard::demo {
namespace {

using FileHostTest = ServiceFixture;

constexpr auto vase = "/files/models/vase.glb";

TEST_F(FileHostTest, PicturesComeInFourSizesAndAreNeverEnlarged)
{
    // The suffix after "!" picks the size and the proportions stay: 1000 by 500 becomes 256 by 128
    // for w256. c.jpg is narrower than 800, so its w800 copy keeps 480 by 360.
    const std::pair<std::string, QSize> cases[] = {
        {"a.jpg", {1000, 500}},     {"a.jpg!thumb", {480, 240}}, {"a.jpg!w256", {256, 128}},
        {"a.jpg!w512", {512, 256}}, {"a.jpg!w800", {800, 400}},  {"c.jpg!w800", {480, 360}}};
    for (const auto& [name, size] : cases) {
        const std::string bytes = send("GET", "/files/" + name).body;
        EXPECT_TRUE(QImage::fromData(QByteArrayView(bytes)).size() == size) << name;
    }
    EXPECT_EQ(send("GET", "/files/models/vase.glb!thumb").status, 415);
}

TEST_F(FileHostTest, ACachedCopyIsConfirmedUntilTheFileChanges)
{
    const std::string thumb = "/files/a.jpg!thumb";
    const httplib::Response first = send("GET", thumb);
    const httplib::Headers byTag = {{"If-None-Match", first.get_header_value("ETag")}};
    EXPECT_THAT(first.get_header_value("Cache-Control"), testing::HasSubstr("max-age=3600"));
    EXPECT_EQ(send("GET", "/photos/short-lived.jpg").get_header_value("Cache-Control"),
              "max-age=5");

    EXPECT_EQ(send("GET", thumb, byTag).status, 304);
    // Each size has a tag of its own, so the thumbnail's tag does not confirm the w256 copy.
    EXPECT_EQ(send("GET", "/files/a.jpg!w256", byTag).status, 200);
    EXPECT_EQ(
        send("GET", thumb, {{"If-Modified-Since", first.get_header_value("Last-Modified")}}).status,
        304);
    EXPECT_EQ(send("GET", thumb, {{"If-Modified-Since", "Sun, 06 Nov 1994 08:49:37 GMT"}}).status,
              200);

    // This must follow the 304 checks above, as it replaces the file behind both the tag and the
    // thumbnail.
    site.writePicture("a.jpg", 9);
    const httplib::Response changed = send("GET", thumb, byTag);
    EXPECT_EQ(changed.status, 200);
    EXPECT_TRUE(changed.body != first.body);
}

TEST_F(FileHostTest, DownloadsAnswerHeadAndRanges)
{
    const std::string whole = model.toStdString();
    const std::string size = std::to_string(whole.size());
    EXPECT_EQ(send("HEAD", vase).get_header_value("Content-Length"), size);

    // Both ends of a range count, so 5-9 is five bytes. The model has at least 100000 bytes: an
    // end beyond it is cut to the last byte, a start equal to the size gives 416, and a request
    // for two ranges gets the whole file.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"bytes=20000-", 206, whole.substr(20000)},
        {"bytes=5-9", 206, whole.substr(5, 5)},
        {"bytes=-7", 206, whole.substr(whole.size() - 7)},
        {"bytes=99990-999999", 206, whole.substr(99990)},
        {"bytes=" + size + "-", 416, ""},
        {"bytes=0-1,5-6", 200, whole}};
    for (const auto& [range, status, body] : cases) {
        const httplib::Response answer = send("GET", vase, {{"Range", range}});
        EXPECT_EQ(answer.status, status) << range;
        EXPECT_TRUE(answer.body == body) << range;
    }
    EXPECT_EQ(send("GET", vase, {{"Range", "bytes=5-9"}}).get_header_value("Content-Range"),
              "bytes 5-9/" + size);
    // The tag in If-Range does not match, so the range is dropped and the whole file comes with
    // 200.
    EXPECT_EQ(send("GET", vase, {{"Range", "bytes=5-"}, {"If-Range", "\"old\""}}).status, 200);
}

TEST_F(FileHostTest, OnlyFilesThatTheCatalogueNamesAreServed)
{
    site.write("unlisted.txt", "private");
    // The catalogue still names c.jpg, but it now links to a file outside the content folder, and
    // so it must be refused too.
    QFile::remove(site.path("c.jpg"));
    QFile::link(site.stateFolder() + "/state.json", site.path("c.jpg"));
    for (const char* path :
         {"/files/../state/state.json", "/files/%2e%2e%2fstate/state.json", "/files//etc/passwd",
          "/files/unlisted.txt", "/files/catalog.json", "/files/c.jpg", "/files/", "/"})
        EXPECT_EQ(send("GET", path).status, 404) << path;
}

} // namespace
} // namespace orbicard::demo
