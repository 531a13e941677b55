/*
 * Checks how the API client turns raw server answers into results, failures and log lines. Most
 * tests dictate the answer through the fixture, make a call and compare what comes out, with
 * failureOf reducing a failure to a short text. The rest use a raw, second or HTTPS server to
 * cover broken connections, redirects and certificates. The log tests switch logging on first and
 * then compare the logged lines.
 */
#include "api/ApiFixture.h"
#include "api/rest/RestClient.h"
#include "frame/HalvoDebug.h"
#include "platform/net/Http.h"

namespace orbicard {
namespace {

using namespace testing;

class AnswerTest : public ApiFixture {
protected:
    /// The kind and the text of a call's failure.
    template <class T>
    QString failureOf(QFuture<T> future)
    {
        try {
            resultOf(future);
            return "no failure";
        } catch (const QuarloException& error) {
            return "refused: " + error.GetError();
        } catch (const ResponseException& error) {
            return QString("response: ") + error.what();
        } catch (const HttpError&) {
            // The message is left out, so tests that use this text compare only the kind of
            // failure.
            return "transport";
        }
    }
};

TEST_F(AnswerTest, AnAlbumIsReadDownToItsCardsResources)
{
    answerData(R"({"info":{"num":"A1","name":"青花","Intro":"wrong case","extra":[{}],"buyLink":"",
        "cover":null,"favCount":12,"recommend":true,"detail":[
        {"num":"c1","outOfCard":true,"arConfig":{"arScaleY":2.5,"vrRotateX":-90,"arScaleZ":null},
         "resource":{"cate":"AR_MODEL","addTime":9007199254740993,"size":2147483647}},
        null, {"num":"c2"}]}})");
    const ArAlbum album = resultOf(api()->Album.GetAsync("A1")).value();

    EXPECT_EQ(album.name, "青花");
    EXPECT_EQ(album.favCount, 12);
    EXPECT_TRUE(album.recommend);
    // Keys match by case, so "Intro" does not fill intro. An empty buyLink stays distinct from a
    // null one.
    EXPECT_TRUE(album.intro.isNull() && album.cover.isNull() && !album.buyLink.isNull());
    // The null between c1 and c2 is dropped, which leaves two of three entries.
    ASSERT_EQ(album.detail.value().size(), 2U);

    const ArCard& full = album.detail->front();
    const ArCardConfig config = full.arConfig.value();
    // A scale that is missing (X) or null (Z) becomes 1, and a missing position becomes 0.
    EXPECT_THAT((std::array{config.arScaleX, config.arScaleY, config.arScaleZ, config.arPosX,
                            config.vrRotateX}),
                ElementsAre(1, 2.5, 1, 0, -90));
    EXPECT_EQ(resourceCateNamed(full.resource.value().cate), ResourceCate::AR_MODEL);
    // This is 2 to the 53rd plus 1, which a double cannot hold, so it survives only if it is read
    // as an integer.
    EXPECT_EQ(full.resource->addTime, 9'007'199'254'740'993);
    EXPECT_EQ(full.resource->size, 2'147'483'647);
    EXPECT_FALSE(album.detail->back().resource || album.detail->back().arConfig);
}

TEST_F(AnswerTest, MissingDataIsAResultAndNoFailure)
{
    for (const char* body : {R"({"success":true})", R"({"success":true,"data":null})"}) {
        answer(body);
        EXPECT_FALSE(resultOf(api()->Album.GetAsync("A1")));
        EXPECT_FALSE(resultOf(api()->Album.ListAsync({}, {}, "order", 1, 1000)));
        EXPECT_FALSE(resultOf(api()->Account.ProfileAsync()));
        EXPECT_FALSE(resultOf(api()->Album.FavStatusAsync("A1")));
        // These two calls test true without data, unlike the calls above; an empty object makes
        // reviewVersion test false below.
        EXPECT_TRUE(resultOf(api()->App.reviewVersion()));
        EXPECT_TRUE(resultOf(api()->Account.cancellationsAsync()));
    }
    answerData("{}");
    EXPECT_FALSE(resultOf(api()->Account.MyBuyAlbumsAsync(1, 1000)));
    EXPECT_FALSE(resultOf(api()->App.reviewVersion()));
    // An empty list is a result of its own, unlike the missing pager before it.
    answerData(R"({"pager":{"dataList":[]}})");
    EXPECT_THAT(resultOf(api()->Account.MyBuyAlbumsAsync(1, 1000)), Optional(IsEmpty()));
}

TEST_F(AnswerTest, WhatTheAppNeverReadsMayBeAnything)
{
    // Unused fields have odd types here, while the numeric num and the textual arCount are
    // converted to the types the album needs.
    answer(R"({"operationState":0,"errors":{"a":1},"success":true,"data":{"pager":{
        "pager":{"first":"yes"},"paras":[[1]],"dataList":[{"num":7,"slogen":{},"arCount":"3"}]}}})");
    const ArAlbum album = resultOf(api()->Album.ListAsync({}, {}, "order", 1, 1000)).value().at(0);
    EXPECT_EQ(album.num, "7");
    EXPECT_EQ(album.arCount, 3);
    // The same answer satisfies a call that ignores the data altogether.
    EXPECT_TRUE(resultOf(api()->Album.FavAsync("A1")));
}

TEST_F(AnswerTest, EveryBadAnswerEndsAsAKnownFailure)
{
    const QString unreadable = "response: 数据转换错误";
    const auto info = [](const QByteArray& json) {
        return R"({"success":true,"data":{"info":)" + json + "}}";
    };
    // Nested 100,000 levels deep, to show that the parser refuses such input instead of exhausting
    // the stack. Inside a string, as in the case that expects no failure, the same brackets are
    // plain text.
    const QByteArray deep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
    // Each row holds status, body and expected failure. With a readable body, an error status
    // gives "response" and a 200 without success gives "refused", each with the first error's text
    // or a default. Numbers just out of range must fail too: 2147483648 is one more than a 32-bit
    // integer holds, and 1e39 exceeds a float.
    const std::tuple<int, QByteArray, QString> cases[] = {
        {401, R"({"success":false,"errors":["Token无效","second"]})", "response: Token无效"},
        {500, "<html>oops</html>", unreadable},
        {500, R"({"success":true,"errors":[]})", unreadable},
        {404, "", unreadable},
        {400, R"({"errors":"one"})", unreadable},
        {400, R"({"errors":)" + deep + '}', unreadable},
        {200, R"({"success":false,"errors":["验证码错误"],"data":"of another type"})",
         "refused: 验证码错误"},
        {200, R"({"success":false,"errors":[]})", "refused: 操作失败"},
        {200, R"({"errors":[null]})", "refused: 操作失败"},
        {200, "", unreadable},
        {200, "null", unreadable},
        {200, "[]", unreadable},
        {200, R"({"success":true,"data":{"in)", unreadable},
        {200, R"({"success":true} trailing)", unreadable},
        {200, R"({"success":"false"})", unreadable},
        {200, info("5"), unreadable},
        {200, info(R"({"detail":{}})"), unreadable},
        {200, info(R"({"arCount":2147483648})"), unreadable},
        {200, info(R"({"arCount":"many"})"), unreadable},
        {200, info(R"({"detail":[{"arConfig":{"arPosX":1e39}}]})"), unreadable},
        {200, info(R"({"detail":[{"arConfig":{"arPosX":"nan"}}]})"), unreadable},
        {200, info("{\"name\":\"\xff\xfe\"}"), unreadable},
        {200, info(R"({"other":)" + deep + '}'), unreadable},
        {200, info(R"({"name":"\")" + deep + R"("})"), "no failure"},
        {200, QByteArray(17'000'000, ' '), "transport"}};
    for (const auto& [status, body, expected] : cases) {
        answer(body, status);
        // The start of the body names the failing row without printing the huge ones in full.
        EXPECT_EQ(failureOf(api()->Album.GetAsync("A1")), expected) << body.left(80).constData();
    }
}

TEST_F(AnswerTest, ADroppedOrStalledAnswerFailsWithTheHttpLayersError)
{
    const RawServer flaky([](const ServedRequest& request, ServerConnection& client) {
        // Announces 99 bytes but sends 16, so the answer stays incomplete although its JSON is
        // whole.
        client.send("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{\"success\":true}");
        request.target == "/stall" ? client.stall() : client.cut();
    });
    connectTo(flaky.url());
    EXPECT_EQ(failureOf(api()->Album.FavAsync("A1")), "transport");
    // The failed call is not repeated.
    EXPECT_EQ(flaky.requestCount(), 1);

    const auto impatient = std::make_shared<RestClient>(flaky.url(), 30ms);
    // The plus turns the lambda into a function pointer, from which a template can deduce the
    // envelope's type.
    const auto anything = +[](EnvelopeResponse<Wire::Unread>) { return true; };
    EXPECT_EQ(outcomeOf(impatient->Get({"/stall"}, anything)).errorText(), "Request timed out");
}

TEST_F(AnswerTest, TheTokenFollowsARedirectOnlyWithinItsOrigin)
{
    TestServer other;
    ArApiProvider::Reset({.token = MemberAuthInfo{"tok-1"}});
    server.on("/api/ar/album/near", {.status = 307, .headers = {{"Location", "/moved"}}});
    server.on("/api/ar/album/far", {.status = 307, .headers = {{"Location", other.url("/")}}});

    EXPECT_EQ(failureOf(api()->Album.GetAsync("near")), "no failure");
    EXPECT_EQ(server.lastRequest().target, "/moved");
    // The redirect to another origin is not followed, so the 307 itself is read as the answer, and
    // its empty body is unreadable.
    EXPECT_EQ(failureOf(api()->Album.GetAsync("far")), "response: 数据转换错误");
    EXPECT_EQ(other.connectionCount(), 0);
}

TEST_F(AnswerTest, AnHttpsBackendAnswersOnlyUnderATrustedAuthority)
{
    const TestAuthority authority;
    TestServer secure(authority.issue());
    secure.on("*", {.body = R"({"success":true})"});
    connectTo(secure.url());

    // The server's certificate comes from the test's own authority, which is unknown until
    // setCaFile names it.
    EXPECT_THAT(outcomeOf(api()->Album.FavAsync("A1")).errorText().toStdString(),
                HasSubstr("certificate"));
    // Takes effect for the existing client, without connecting again.
    Http::setCaFile(authority.caFile());
    EXPECT_TRUE(resultOf(api()->Album.FavAsync("A1")));
}

TEST_F(AnswerTest, TheLogShowsQueriesStatusesAndFailuresButNoSecretThatIsQuotedBack)
{
    HalvoDebug::EnableLog = true;
    ArApiProvider::Reset({.token = MemberAuthInfo{"tok-1"}});
    resultOf(api()->ArCard.ScanHistoryAsync(1, 2));
    // The server quotes both the login code and the token, and each must be masked in the log.
    answer("code 4242 is wrong for tok-1", 500);
    failureOf(api()->Account.LoginAsync("138", "4242"));
    // Status 599 has no name, so the log shows its number.
    answer("odd", 599);
    failureOf(api()->Account.ProfileAsync());

    EXPECT_THAT(logged(), ElementsAre("?page=1&pageSize=2", "STATUS CODE : OK",
                                      "STATUS CODE : InternalServerError",
                                      "code *** is wrong for ***", "STATUS CODE : 599", "odd"));
}

TEST_F(AnswerTest, AHugeErrorPageIsCutInTheLogWithoutExposingHalfAToken)
{
    HalvoDebug::EnableLog = true;
    const QByteArray token = "tok-" + QByteArray(10'000, 'k');
    ArApiProvider::Reset({.token = MemberAuthInfo{token}});
    answer(token + QByteArray(1'000'000, 'x'), 500);
    failureOf(api()->Account.ProfileAsync());

    const QString line = logged().last();
    // The token is masked before the page is cut. Cutting first could leave part of the
    // 10,004-character token, which would no longer match and would be logged.
    EXPECT_EQ(line.left(4), "***x");
    EXPECT_LT(line.size(), 10'000);
}

} // namespace
} // namespace orbicard
