/*
 * Runs the HTTP helpers of Utils and GHttp against local servers and checks both sides: the text
 * or file a helper delivers, and the request the server received. The server's routes are set
 * first, then the helper is called, then lastRequest() is inspected, so that check has to follow
 * the call it belongs to. The tests bring out where the two families differ in trimming, redirects
 * and decoding, and end with failures that must raise and leave existing files alone.
 */
#include "platform/net/Http.h"
#include "support/net/TestServer.h"
#include "util/Cases.h"
#include "util/FolderFixture.h"
#include "util/GHttp.h"
#include "util/Utils.h"

#include <QUrl>

namespace orbicard::Brisma {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class HttpHelpers : public FolderFixture {
protected:
    // setCaFile acts on Http as a whole and not on an object, so without this reset the trusted
    // authority would carry over into later tests.
    ~HttpHelpers() override { Http::reset(); }

    TestServer server;
};

TEST_F(HttpHelpers, PostSendsAFormAndTrimsTheAnswer)
{
    // The answer begins with a UTF-8 byte order mark and has blanks on both sides; all of them
    // must be gone from the result.
    server.on("/form", {.body = "\xEF\xBB\xBF 好 \r\n"});
    EXPECT_EQ(Utils::HttpPost(server.url("/form"), "a=青 岚"), "好");
    const ServedRequest request = server.lastRequest();
    EXPECT_TRUE(request.bytes.startsWith("POST /form HTTP/1.1\r\n"));
    EXPECT_EQ(request.headers.value("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.headers.value("Accept"), "*/*");
    // The body goes out exactly as given, in UTF-8 and without percent-encoding, although the
    // content type announces a form.
    EXPECT_EQ(request.body, "a=青 岚");

    server.on("/form", {.body = " \r\n"});
    expectTexts({{Utils::HttpPost(server.url("/form"), ""), ""}});
    EXPECT_EQ(server.lastRequest().body, "");
    EXPECT_THAT([] { Utils::HttpPost("", ""); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("url")));
}

TEST_F(HttpHelpers, SecurePostSpeaksHttp10ToTrustedServersOnly)
{
    const TestAuthority authority;
    TestServer secure(authority.issue());
    secure.on("/", {.body = "ok"});
    // The authority that signed the certificate is not known yet, so the connection fails before a
    // request is sent, as the count of 0 shows.
    EXPECT_THROW(Utils::HttpPost(secure.url("/"), "a=1"), HttpError);
    EXPECT_EQ(secure.requestCount(), 0);

    Http::setCaFile(authority.caFile());
    EXPECT_EQ(Utils::HttpPost(secure.url("/"), "a=1"), "ok");
    // Over TLS the request line says HTTP/1.0, while the plain post above uses HTTP/1.1.
    EXPECT_TRUE(secure.lastRequest().bytes.startsWith("POST / HTTP/1.0\r\n"));
}

TEST_F(HttpHelpers, OnlyHttpGetStopsAtARedirect)
{
    // The redirect carries a body of its own, so the result tells whether a helper stopped here or
    // went on to /new. The spaces show that HttpGet does not trim its answer while the other two
    // do.
    server.on("/old", {.status = 302, .headers = {{"Location", "/new"}}, .body = " moved "});
    server.on("/new", {.body = " here "});
    expectTexts({
        {Utils::HttpGet(server.url("/old")), " moved "},
        {Utils::HttpPost(server.url("/old"), "a=1"), "here"},
        {GHttp::QuestServer(server.url("/old")), "here"},
    });
}

TEST_F(HttpHelpers, TextsAreDecodedByTheirCharset)
{
    // The two bytes are 中 in GBK and are not valid UTF-8. GetPageContent is told the charset,
    // whereas getStrByUrl has to take it from the header.
    server.on("/gbk",
              {.headers = {{"Content-Type", "text/html; charset=gbk"}}, .body = "\xD6\xD0"});
    // An unknown charset name falls back to UTF-8, and the trailing space is kept.
    server.on("/odd", {.headers = {{"Content-Type", "text/html; charset=none"}}, .body = "中 "});
    expectTexts({
        {Utils::GetPageContent(QUrl(server.url("/gbk")), "GBK"), "中"},
        {GHttp::getStrByUrl(server.url("/gbk")), "中"},
        {GHttp::HttpPost(server.url("/odd"), "a=中"), "中 "},
    });
    // The entries of a braced list are evaluated in order, so the last request is the post.
    EXPECT_EQ(server.lastRequest().body, "a=中");
}

TEST_F(HttpHelpers, FilesAndPagesAreSavedInNewFolders)
{
    server.on("/page", {.body = "\xEF\xBB\xBF<p>中</p>"});
    EXPECT_TRUE(Utils::DownFile(server.url("/page"), path("a/b/"), "raw"));
    // DownFile stores the bytes as received, including the byte order mark.
    EXPECT_EQ(read("a/b/raw"), "\xEF\xBB\xBF<p>中</p>");

    EXPECT_TRUE(Utils::CreateHTMLPage(path("c/"), server.url("/page"), "page.htm"));
    // The page is decoded and written again: there is still just one byte order mark, and a line
    // end is added.
    EXPECT_EQ(read("c/page.htm"), "\xEF\xBB\xBF<p>中</p>\n");
    EXPECT_TRUE(server.lastRequest().headers.value("User-Agent").startsWith("Mozilla/4.0"));
    EXPECT_EQ(server.lastRequest().headers.value("Content-Type"), "text/html");
}

TEST_F(HttpHelpers, FailuresAreRaisedAndSpareTheExistingFile)
{
    // Announces 10 bytes and closes after 4, so a helper that ignores the length would take "half"
    // for the full answer.
    const RawServer cutShort([](const ServedRequest&, ServerConnection& client) {
        client.send("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
        client.cut();
    });
    write("page", "old");
    // The addresses stand for an error status, a broken transfer and a scheme other than HTTP. The
    // last one names a file that exists, so it cannot fail for want of the file.
    for (const QString& url :
         {server.url("/missing"), cutShort.url("/"), "file://" + path("page")}) {
        SCOPED_TRACE(url.toStdString());
        EXPECT_THROW(Utils::HttpGet(url), std::runtime_error);
        EXPECT_THROW(Utils::HttpPost(url, ""), std::runtime_error);
        EXPECT_THROW(GHttp::getBytesByUrl(url), std::runtime_error);
        // Both saving helpers aim at the file that already holds "old".
        EXPECT_THROW(Utils::DownFile(url, path(""), "page"), std::runtime_error);
        EXPECT_THROW(Utils::CreateHTMLPage(path(""), url, "page"), std::runtime_error);
    }
    EXPECT_EQ(read("page"), "old");
    // No partial download may remain next to the old file.
    EXPECT_THAT(listing(), testing::ElementsAre("page"));
}

} // namespace
} // namespace orbicard::Brisma
