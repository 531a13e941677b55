/*
 * Exercises the member side of the service over HTTP: signed calls, login by phone code,
 * favourites, history, logout, cancellation and a change of phone. A login leaves its token in the
 * fixture, and later calls act for that member until the token is replaced. Setting timePassed
 * moves the service's clock on, so expiry is checked without waiting.
 */
#include "ServiceFixture.h"
#include "platform/core/Files.h"

namespace orbicard::demo {
namespace {

using namespace std::chrono_literals;

// The list paths carry no method because listed() takes a bare path, while profile goes to call()
// and errorOf(), which want the method in front.
constexpr auto favourites = "/api/ar/my/albums?typeRelation=MEMBER_FAV_ALBUM";
constexpr auto ownAlbums = "/api/ar/my/albums?typeRelation=MEMBER_BUY_ALBUM";
constexpr auto history = "/api/ar/history/scan";
constexpr auto profile = "GET /api/member/profile";
// One text answers a wrong, used, outdated or misdirected code, so a caller can't tell which it
// was.
constexpr auto wrongCode = "验证码错误或已过期";

class AccountTest : public ServiceFixture {
protected:
    std::string tryLogin(const std::string& code, const std::string& number = phone)
    {
        return errorOf("POST /api/member/login", {{"phone", number}, {"code", code}});
    }

    // The flag scanned decides whether the search enters the member's history.
    void lookUp(const std::string& card, bool scanned)
    {
        EXPECT_EQ(info("POST /api/ar/search", {{"base64", card}, {"history", scanned}})["num"],
                  card);
    }
};

TEST_F(AccountTest, CallsNeedTheKeyAndASignatureOfTheirOwnPathAndTime)
{
    const std::string path = "/api/ar/album/list";
    EXPECT_EQ(send("GET", path, signedHeaders(path)).status, 200);
    EXPECT_EQ(send("GET", path, signedHeaders("/api/ar/album/A1")).status, 401);
    for (const char* name : {"X-APP-KEY", "X-TIMESTAMP", "X-APP-SIGN"}) {
        // Headers are built afresh for each name, so one header is wrong at a time: first changed
        // by an added digit, then absent.
        httplib::Headers headers = signedHeaders(path);
        headers.find(name)->second += '1';
        EXPECT_EQ(send("GET", path, headers).status, 401) << name;
        headers.erase(name);
        EXPECT_EQ(send("GET", path, headers).status, 401) << name;
    }
}

TEST_F(AccountTest, MemberRoutesTellAGuestFromABadToken)
{
    logIn();
    const std::string expired = token;
    // The token is taken before the clock moves, so it is genuine but 31 days old.
    timePassed = std::chrono::days(31);
    const std::pair<std::string, std::string> cases[] = {
        {"", "请登录后操作"}, {"guess", "Token无效"}, {expired, "令牌已过期"}};
    for (const auto& [sent, error] : cases) {
        token = sent;
        for (const char* line :
             {profile, "POST /api/member/profile", "POST /api/member/logout",
              "POST /api/member/cancellations", "GET /api/ar/history/scan", "GET /api/ar/my/albums",
              "PUT /api/ar/album/setting/fav/A1", "DELETE /api/ar/album/setting/fav/A1"})
            EXPECT_EQ(errorOf(line), error) << line;
        // These open routes answer whatever the token is, even a search that asks to be put in the
        // history.
        EXPECT_EQ(listed("/api/ar/album/list").size(), 2u);
        lookUp("c1", true);
    }
}

TEST_F(AccountTest, ACodeIsGoodOnceForItsPhoneAndPurposeAndNotForLong)
{
    // Two failed tries leave the code good; the first success uses it up.
    std::string code = requestCode(phone);
    EXPECT_EQ(tryLogin(code, "13900139000"), wrongCode);
    EXPECT_EQ(tryLogin(""), wrongCode);
    EXPECT_EQ(tryLogin(code), "");
    EXPECT_EQ(tryLogin(code), wrongCode);

    EXPECT_EQ(tryLogin(requestCode(phone, "RESET_PHONE_VERIFY")), wrongCode);

    code = requestCode(phone);
    // Five wrong guesses spoil a code, so even the right answer is refused afterwards.
    for (int guess = 0; guess < 5; ++guess)
        tryLogin("guess");
    EXPECT_EQ(tryLogin(code), wrongCode);

    code = requestCode(phone);
    timePassed = 6min;
    EXPECT_EQ(tryLogin(code), wrongCode);

    EXPECT_EQ(errorOf("POST /api/app/sms/send", {{"receive", ""}, {"useType", "LOGIN_VERIFY"}}),
              "手机号格式不正确");
}

TEST_F(AccountTest, MalformedBodiesAreRefused)
{
    const std::string path = "/api/ar/search";
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& body : Nums{"<html>", "\"\xff\"", deep})
        EXPECT_EQ(send("POST", path, signedHeaders(path), body).status, 400);
    // Nested inside an object, the same value is no malformed body but a card that isn't found.
    EXPECT_EQ(send("POST", path, signedHeaders(path), "{\"base64\":" + deep + "}").status, 404);
}

TEST_F(AccountTest, WhatAMemberDoesIsTheirsAndSurvivesARestart)
{
    EXPECT_EQ(info("GET /api/ar/album/setting/fav/A2"), false);
    logIn();
    for (const char* line :
         {"PUT /api/ar/album/setting/fav/A1", "PUT /api/ar/album/setting/fav/A2",
          "PUT /api/ar/album/setting/fav/A2", "DELETE /api/ar/album/setting/fav/A1"})
        EXPECT_EQ(errorOf(line), "");
    lookUp("c1", false);
    EXPECT_EQ(listed(history), Nums{});
    // The repeated c1 adds no second entry, so the history checked below is c1, c2.
    for (const char* card : {"c1", "c2", "c1"})
        lookUp(card, true);
    info("GET /api/ar/album/A2");

    const QString secret = service->settings().appSecret;
    // The token from before the restart must still open the profile with no new login, and the
    // secret must stay the same.
    start();
    EXPECT_EQ(service->settings().appSecret, secret);
    EXPECT_EQ(call(profile)["data"]["member"]["phone"], phone);
    EXPECT_EQ(listed(favourites), Nums{"A2"});
    EXPECT_EQ(info("GET /api/ar/album/setting/fav/A2"), true);
    EXPECT_EQ(listed(history), (Nums{"c1", "c2"}));
    EXPECT_EQ(listed(ownAlbums), (Nums{"A1", "A2"}));
    Json album = info("GET /api/ar/album/A2");
    EXPECT_EQ(album["favCount"], 4);
    // Reading an album counts as a view, this read included: of the 12, one came from the read
    // before the restart and one from this read.
    EXPECT_EQ(album["viewCount"], 12);
    // The login survives, yet the state file mustn't hold its token in plain text.
    EXPECT_FALSE(Files::read(site.stateFolder() + "/state.json").value().contains(token));

    logIn("13900139000");
    EXPECT_EQ(listed(favourites), Nums{});
    EXPECT_EQ(listed(history), Nums{});
}

TEST_F(AccountTest, LogoutEndsALoginAndCancellationTheAccount)
{
    logIn();
    lookUp("c1", true);
    EXPECT_EQ(errorOf("POST /api/member/logout"), "");
    EXPECT_EQ(errorOf(profile), "Token无效");

    logIn();
    EXPECT_EQ(listed(history), Nums{"c1"});
    EXPECT_EQ(errorOf("POST /api/member/cancellations"), "");
    EXPECT_EQ(errorOf(profile), "Token无效");

    logIn();
    EXPECT_EQ(listed(history), Nums{});
}

TEST_F(AccountTest, AMemberMovesToAVerifiedPhoneThatIsFree)
{
    const auto bind = [&](const std::string& number, const std::string& code) {
        return errorOf("POST /api/member/profile", {{"receive", number}, {"verifyCode", code}});
    };
    const std::string taken = "13900139000";
    const std::string free = "13700137000";
    // The first login makes the number belong to a member; the second swaps the token, so the
    // calls below act for the default phone.
    logIn(taken);
    logIn();
    lookUp("c1", true);

    EXPECT_EQ(bind(free, "guess"), wrongCode);
    // The code is valid here, so the refusal is about the number.
    EXPECT_EQ(bind(taken, requestCode(taken, "RESET_PHONE_VERIFY")), "该手机号已被使用");
    EXPECT_EQ(bind(free, requestCode(free, "RESET_PHONE_VERIFY")), "");
    EXPECT_EQ(call(profile)["data"]["member"]["phone"], free);
    EXPECT_EQ(listed(history), Nums{"c1"});
}

} // namespace
} // namespace orbicard::demo
