/*
 * Checks what the client puts on the wire, by making calls and comparing the requests that the
 * server recorded. The clock and the device facts are set by the tests, so timestamps, signatures
 * and whole requests can be compared exactly. Other tests cover routes, query escaping, rounding
 * of the timestamp, requests from several threads and the client information header.
 */
#include "api/ApiFixture.h"
#include "api/models/ClientDeviceInfo.h"
#include "api/models/Requests.h"
#include "api/rest/RestClient.h"

#include <QCryptographicHash>
#include <QDateTime>

#include <thread>

namespace orbicard {
namespace {

using namespace testing;
using WireTest = ApiFixture;

TEST_F(WireTest, ARequestIsExactlyTheseBytes)
{
    clock.setNow(QDateTime::fromMSecsSinceEpoch(1'700'000'000'123));
    device->system().values.name = "小明的手机";
    // Must be written as 0.3; widened to a double, the float would print as 0.30000001 and more
    // digits.
    device->system().values.batteryLevel = 0.3F;
    // The path and query of the base address must not reach the request line, which starts at
    // /api.
    connectTo(server.url("/a/path/to/drop?x"));
    ArApiProvider::Reset({.token = MemberAuthInfo{"tok-1"}});

    resultOf(api()->Ar.ImageSearchAsync("A001", DeviceModelSystem::ANDROID, true));

    // The signature is what md5sum prints for the path, the timestamp and the secret.
    EXPECT_EQ(server.lastRequest().bytes,
              "POST /api/ar/search HTTP/1.1\r\n"
              "Host: " +
                  server.url().section('/', 2).toUtf8() +
                  "\r\n"
                  "Accept: application/json\r\n"
                  "User-Agent: TRVX_HttpClient\r\n"
                  "X-APP-CLIENT: quarlo-api-sdk\r\n"
                  "X-APP-KEY: 0123456789\r\n"
                  "X-AUTH-TOKEN: tok-1\r\n"
                  R"(X-CLIENT-INFO: {"operatingSystem":"Test OS 1.0","systemMemorySize":4096,)"
                  R"("graphicsMemorySize":512,"graphicsDeviceName":"Test Graphics",)"
                  R"("graphicsShaderLevel":45,"supportsShadows":true,"deviceUniqueIdentifier":"",)"
                  R"("deviceName":"\u5c0f\u660e\u7684\u624b\u673a","deviceModel":"Test Model",)"
                  R"("graphicsDeviceID":7,"batterStatus":"Charging","batteryLevel":0.3,)"
                  R"("deviceType":"Handheld","appVersion":"1.0.0",)"
                  R"("systemLanguage":"ChineseSimplified"})"
                  "\r\n"
                  "X-TIMESTAMP: 1700000000123\r\n"
                  "X-APP-SIGN: 25a2ef1ef07fc5f79ddad977501a663b\r\n"
                  "Content-Type: application/json; charset=utf-8\r\n"
                  "Content-Length: 62\r\n\r\n"
                  R"({"base64":"A001","deviceModelSystem":"ANDROID","history":true})");

    // The clock has not moved, so these signatures differ from the first only through the path.
    // The three calls must also share one connection.
    resultOf(api()->Album.ListAsync(true, {}, "order", 1, 1000));
    EXPECT_EQ(server.lastRequest().headers.value("X-APP-SIGN"), "8b9cbb55ad395ce7d50ebd417d5d6358");
    resultOf(api()->Album.FavAsync("A1"));
    EXPECT_EQ(server.lastRequest().headers.value("X-APP-SIGN"), "a32e6ca35a3892a82639931b196c6623");
    EXPECT_EQ(server.connectionCount(), 1);
}

TEST_F(WireTest, EveryOperationHasItsVerbRouteQueryAndBody)
{
    // Waits for each call before reading lastRequest, and the braced list below is evaluated in
    // order, so every entry sees its own request. trimmed drops the trailing space when there is
    // no body.
    const auto sent = [&](auto future) {
        resultOf(future);
        const ServedRequest request = server.lastRequest();
        return (request.method + ' ' + request.target + ' ' + request.body).trimmed();
    };
    // Keeps the object alive while the names below refer to its members. Those names bind by
    // position, so they must follow the order in which the members are declared.
    const auto shared = api();
    const auto& [album, ar, card, account, app] = *shared;

    // Arguments left out of ListAsync vanish from the query, while false, -1 and 0 are sent.
    // Booleans read True or False in a query but true or false in JSON. Escapes have lower-case
    // hex digits in a query and upper-case ones in a path.
    const std::pair<QString, QString> cases[] = {
        {sent(app.SendLoginSmsAsync({})),
         R"(POST /api/app/sms/send {"receive":"","useType":"LOGIN_VERIFY"})"},
        {sent(app.SendResetPhoneSmsAsync("138")),
         R"(POST /api/app/sms/send {"receive":"138","useType":"RESET_PHONE_VERIFY"})"},
        {sent(app.checkArAppUpdate()), "GET /api/app/checkUpdate/arApp"},
        {sent(app.reviewVersion()), "GET /api/app/version/review"},
        {sent(app.ResourceByLinkAsync("a b/c")), "GET /api/app/res/info?num=&link=a+b%2fc"},
        {sent(app.ResourceByNumAsync("R1")), "GET /api/app/res/info?num=R1&link="},
        {sent(app.ResourceAsync({}, {})), "GET /api/app/res/info?"},
        {sent(album.GetAsync("A1")), "GET /api/ar/album/A1"},
        {sent(album.ListAsync(true, {}, "order", 1, 1000)),
         "GET /api/ar/album/list?orderBy=order&recommend=True&page=1&pageSize=1000"},
        {sent(album.ListAsync({}, "科普", "order", 1, 1000)),
         "GET /api/ar/album/list?orderBy=order&cateName=%e7%a7%91%e6%99%ae&page=1&pageSize=1000"},
        {sent(album.ListAsync(false, {}, {}, -1, 0)),
         "GET /api/ar/album/list?recommend=False&page=-1&pageSize=0"},
        {sent(album.FavAsync("A1")), "PUT /api/ar/album/setting/fav/A1 {}"},
        {sent(album.FavRemoveAsync("A1")), "DELETE /api/ar/album/setting/fav/A1"},
        {sent(album.FavStatusAsync({})), "GET /api/ar/album/setting/fav/"},
        {sent(ar.ImageSearchAsync("瓷\"", DeviceModelSystem::IOS, false)),
         R"(POST /api/ar/search {"base64":"瓷\"","deviceModelSystem":"IOS","history":false})"},
        {sent(card.GetAsync("c-1")), "GET /api/ar/card/c-1"},
        {sent(card.ScanHistoryAsync(1, 1000)), "GET /api/ar/history/scan?page=1&pageSize=1000"},
        {sent(account.LoginAsync("138", "42")),
         R"(POST /api/member/login {"phone":"138","code":"42"})"},
        {sent(account.ProfileAsync()), "GET /api/member/profile"},
        {sent(account.BindPhoneAsync("138", "42")),
         R"(POST /api/member/profile {"receive":"138","verifyCode":"42"})"},
        {sent(account.LogoutAsync()), "POST /api/member/logout {}"},
        {sent(account.cancellationsAsync()), "POST /api/member/cancellations {}"},
        {sent(account.MyFavAlbumsAsync(1, 1000)),
         "GET /api/ar/my/albums?typeRelation=MEMBER_FAV_ALBUM&page=1&pageSize=1000"},
        {sent(account.MyBuyAlbumsAsync(2, 10)),
         "GET /api/ar/my/albums?typeRelation=MEMBER_BUY_ALBUM&page=2&pageSize=10"},
        // A number from a hostile link stays inside its own segment of the path.
        {sent(album.GetAsync("../../member/profile?#")),
         "GET /api/ar/album/..%2F..%2Fmember%2Fprofile%3F%23"},
        {sent(album.GetAsync("..")), "GET /api/ar/album/%2E%2E"}};
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(WireTest, AQueryEscapesEverythingButLettersDigitsAndSevenMarks)
{
    // The marks kept are - . _ ~ ( ) and *, and a space becomes a plus sign. A percent sign is
    // escaped even where it seems to start an escape, so %AB becomes %25AB.
    const ResourceInfoRequest request{.num = "AZaz09-._~()* ",
                                      .link = "@&;:<>=?'/\\!#%+$,{}|^[]\"`\n\x7f%AB"};
    EXPECT_EQ(request.GetQueryString(), "?num=AZaz09-._~()*+&link=%40%26%3b%3a%3c%3e%3d%3f%27%2f%"
                                        "5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%22%60%0a%7f%25AB");
}

TEST_F(WireTest, PatchSendsARecordLikePost)
{
    const auto client = std::make_shared<RestClient>(server.url());
    // The plus sign turns the lambda into a plain function pointer. It reads only the envelope's
    // success flag.
    const auto succeeded =
        +[](EnvelopeResponse<Wire::Unread> envelope) { return envelope.success; };
    EXPECT_TRUE(resultOf(client->Patch({"/p"}, pageRequest{.page = 1, .pageSize = 2}, succeeded)));
    EXPECT_EQ(server.lastRequest().method, "PATCH");
    EXPECT_EQ(server.lastRequest().body, R"({"page":1,"pageSize":2})");
}

// 1.5 ms and 2.5 ms both give 2, the even neighbour. One tenth of a microsecond above the half,
// 2.5001 ms gives 3, but 2.500099 ms is first cut to 2.5000 and so gives 2.
TEST_F(WireTest, ATimestampIsTheClockToTheNearestMillisecondWithHalvesToEven)
{
    // Past a whole millisecond of the date; the clock is read to a tenth of a microsecond.
    const std::pair<std::chrono::nanoseconds, qint64> cases[] = {
        {1'500us, 2}, {2'500us, 2}, {3'499'900ns, 3}, {2'500'100ns, 3}, {2'500'099ns, 2}, {0ns, 0}};
    constexpr qint64 whole = 1'700'000'000'000;
    for (const auto& [fraction, expected] : cases) {
        clock.setNow(QDateTime::fromMSecsSinceEpoch(whole, Qt::UTC));
        // A QDateTime holds whole milliseconds only, so the fraction has to be added by advancing
        // the clock.
        clock.advance(fraction);
        resultOf(api()->App.reviewVersion());
        EXPECT_EQ(server.lastRequest().headers.value("X-TIMESTAMP"),
                  QString::number(whole + expected))
            << fraction.count() << " ns";
    }
}

TEST_F(WireTest, RequestsMadeAtOnceKeepTheirOwnTimestampAndSignature)
{
    const auto ask = [] {
        // The futures are dropped at once, yet every request must still be sent: 3 threads with 25
        // each make the 75 awaited below.
        for (int i = 0; i < 25; ++i)
            api()->Album.GetAsync(QString::number(i));
    };
    const std::jthread threads[] = {std::jthread(ask), std::jthread(ask), std::jthread(ask)};
    ASSERT_TRUE(runUntil([&] { return server.requestCount() == 75; }, 1ms));

    for (const ServedRequest& request : server.requests()) {
        // Recomputes the signature from the request's own path and timestamp, so a value mixed in
        // from a parallel request would show up.
        const QString text = request.path() + request.headers.value("X-TIMESTAMP") + appSecret;
        EXPECT_EQ(request.headers.value("X-APP-SIGN"),
                  QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
    }
}

TEST_F(WireTest, TheLanguageIsAWordThatTheBackendKnows)
{
    // The region counts for zh_TW, which gives Traditional Chinese, while en_GB is simply English.
    // Hindi and the C locale fall back to Unknown.
    const std::pair<const char*, const char*> cases[] = {
        {"zh_TW", "ChineseTraditional"}, {"en_GB", "English"}, {"nb_NO", "Norwegian"},
        {"hr_HR", "SerboCroatian"},      {"hi_IN", "Unknown"}, {"C", "Unknown"}};
    for (const auto& [locale, word] : cases) {
        device->system().values.locale = QLocale(QString(locale));
        EXPECT_EQ(ClientDeviceInfo().systemLanguage, word);
    }
}

TEST_F(WireTest, WithoutDeviceFactsTheirHeaderIsEmpty)
{
    device.reset();
    resultOf(api()->App.reviewVersion());
    // The header is still sent, with nothing after the colon. The raw bytes are compared because a
    // parsed value would not show a stray space.
    EXPECT_THAT(server.lastRequest().bytes.toStdString(), HasSubstr("\r\nX-CLIENT-INFO:\r\n"));
}

} // namespace
} // namespace orbicard
