/*
 * Exercises the login state behind ArApiProvider and ArService, against the fixture's server and,
 * in the first test, a demo service. Tests install a login, set the server's answer, and then look
 * in up to three places: the token header of the next request, the cached record and the stored
 * preference. The record and the API object can disagree, so both are checked. A simulated restart
 * clears the process state but keeps the device's storage. Later tests change the login while
 * calls or other threads are under way.
 */
#include "api/ApiFixture.h"
#include "api/ArService.h"
#include "api/Constants.h"
#include "api/Sealing.h"
#include "api/wire/Json.h"
#include "frame/HalvoDebug.h"
#include "platform/core/Files.h"
#include "platform/core/ProcessState.h"
#include "support/demo/DemoSite.h"

#include <QDirIterator>

#include <latch>
#include <thread>

namespace orbicard {
namespace {

using namespace testing;

class LoginTest : public ApiFixture {
protected:
    // The phone is 138 here but 139 in answerProfile, so the cached phone shows later whether the
    // login or the server's profile was kept.
    static void logIn(const QString& token)
    {
        ArApiProvider::Reset({MemberInfo{"138"}, MemberAuthInfo{token, 99}});
    }

    // The token is pasted into the JSON unescaped, so it must hold no quotes, backslashes or
    // control characters.
    void answerProfile(const QByteArray& token)
    {
        answerData(R"({"member":{"phone":"139"},"token":{"token":")" + token + R"("}})");
    }

    /// The token that the next request carries; "(none)" when it has no such header, and "(not
    /// sent)" when the client refused to send it.
    QString tokenSent()
    {
        // A request that was refused leaves the count unchanged. Without this check, lastRequest
        // would report the header of some earlier request.
        const int before = server.requestCount();
        outcomeOf(api()->Album.FavAsync("A1"));
        if (server.requestCount() == before)
            return "(not sent)";
        const QString token = server.lastRequest().headers.value("X-AUTH-TOKEN");
        return token.isNull() ? "(none)" : token;
    }

    // Copies the storage out first, because emplace destroys the old device. The caller must then
    // call initialise or connectTo, as the process state is gone.
    void restartDevice()
    {
        const TestDevice::Storage storage = device->storage();
        ProcessState::resetAll();
        device.emplace(storage);
    }
};

TEST_F(LoginTest, ALoginAtTheDemoServiceSurvivesARestartAndLeavesNoSecretBehind)
{
    demo::DemoSite site;
    site.write("catalog.json", R"({"albums":[]})");
    const demo::DemoService service(site.options());
    const ApiSettings settings{service.settings().baseUrl, service.settings().appKey,
                               service.settings().appSecret};
    const QString phone = "13800138000";
    HalvoDebug::EnableLog = true;
    ArApiProvider::initialise(settings);
    // The profile must fail before the login, or its success after the restart would prove
    // nothing.
    EXPECT_TRUE(outcomeOf(api()->Account.ProfileAsync()).failed());

    resultOf(api()->App.SendLoginSmsAsync(phone));
    const QString code = site.smsCode(phone);
    const AccountInfo account = resultOf(api()->Account.LoginAsync(phone, code)).value();
    ArApiProvider::Reset(account);
    // Saved at once, so that even a crash would not lose it.
    EXPECT_TRUE(
        Preferences(device->dataFolder() + "/preferences.json").contains("key_member_info"));

    // Nobody logs in again after this, so the profile call can succeed only with the token from
    // the stored record.
    restartDevice();
    ArApiProvider::initialise(settings);
    EXPECT_EQ(resultOf(api()->Account.ProfileAsync()).value().member.value().phone, phone);
    EXPECT_EQ(ArApiProvider::memberByCache().value().token->expireTime, account.token->expireTime);

    // Collects the log, the raw files and the decoded record in one array to search for secrets.
    // The status line proves that logging was on; with an empty log the search would pass for
    // nothing.
    QByteArray leftBehind = logged().join('\n').toUtf8();
    EXPECT_TRUE(leftBehind.contains("STATUS CODE : OK"));
    for (QDirIterator files(device->dataFolder(), QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        leftBehind += Files::read(files.next()).value();
    // The record is stored as Base64, which would hide a readable secret from a search of the raw
    // file.
    leftBehind += QByteArray::fromBase64(device->preferences().text("key_member_info").toLatin1());
    for (const QString& secret : {account.token->token, code, settings.appSecret})
        EXPECT_FALSE(leftBehind.contains(secret.toUtf8()));
}

TEST_F(LoginTest, TheTokenFollowsLoginAndResetButOutlastsADroppedRecord)
{
    EXPECT_EQ(tokenSent(), "(none)");
    EXPECT_FALSE(ArService::IsLogin());

    logIn("one");
    // A record without a token does not replace the login: both the token "one" and the phone 138
    // stay.
    ArApiProvider::Reset({.member = MemberInfo{"no token"}});
    EXPECT_EQ(tokenSent(), "one");
    EXPECT_EQ(ArApiProvider::memberByCache().value().member->phone, "138");

    // Dropping the record turns IsLogin false, yet the API object goes on sending the token it
    // already has.
    ArApiProvider::deleKeyMember();
    EXPECT_EQ(tokenSent(), "one");
    EXPECT_FALSE(ArService::IsLogin());

    ArApiProvider::Reset("new-key", "new-secret", {.token = MemberAuthInfo{"two"}});
    EXPECT_EQ(tokenSent(), "two");
    EXPECT_EQ(server.lastRequest().headers.value("X-APP-KEY"), "new-key");
    EXPECT_TRUE(ArService::IsLogin());

    ArApiProvider::ResetLogin();
    EXPECT_EQ(tokenSent(), "(none)");
    EXPECT_FALSE(ArService::IsLogin());
}

TEST_F(LoginTest, ARecordThatDoesNotOpenCountsAsNoneAndStays)
{
    logIn("one");
    Preferences& preferences = device->preferences();
    const QString genuine = preferences.text(Constants::KEY_MEMBER);
    QByteArray tampered = QByteArray::fromBase64(genuine.toLatin1());
    // If the record starts with {"member":{"phone":"138", offset 20 is the digit 1, and flipping
    // its lowest bit gives 0. The JSON would still parse, so only the seal can reveal the change.
    tampered[12 + 20] ^= 1; // Past the nonce, a digit of the phone number: still a valid record.
    const QByteArray noRecord = seal("[]", *device->keyStore().value).value();

    // In turn: an altered seal, a proper seal around JSON that is no record, three bytes that are
    // too short for a nonce, and a record that was never sealed. Reading must not erase any of
    // them.
    for (const QByteArray& stored : {tampered.toBase64(), noRecord.toBase64(), QByteArray("AAAA"),
                                     QByteArray(R"({"token":{"token":"clear"}})")}) {
        preferences.setText(Constants::KEY_MEMBER, stored);
        EXPECT_FALSE(ArService::IsLogin());
        EXPECT_EQ(preferences.text(Constants::KEY_MEMBER), stored);
    }

    logIn("one");
    EXPECT_NE(preferences.text(Constants::KEY_MEMBER), genuine) << "a nonce was used twice";
    device->keyStore().value = QByteArray(32, 'x');
    EXPECT_FALSE(ArService::IsLogin());
}

// The first login is already stored when the key goes. The second must remove that record, not
// leave it behind, while its own token still serves the running process.
TEST_F(LoginTest, WithoutAKeyNothingIsStored)
{
    logIn("one");
    device->keyStore().value.reset();
    logIn("two");
    EXPECT_FALSE(device->preferences().contains(Constants::KEY_MEMBER));
    EXPECT_EQ(tokenSent(), "two");
}

TEST_F(LoginTest, AnEmptyAppKeyFailsTheBuildUntilThereIsOne)
{
    ArApiProvider::Reset("", "secret");
    // Passes api itself, not its result, so that the matcher makes the call and catches the
    // exception. IsLoginFail turns the same failure into false, and a later key lets the build
    // succeed.
    EXPECT_THAT(api, ThrowsMessage<std::invalid_argument>(HasSubstr("appKey")));
    EXPECT_FALSE(resultOf(ArService::IsLoginFail()));
    ArApiProvider::Reset("key", "secret");
    EXPECT_NE(api(), nullptr);
}

TEST_F(LoginTest, ForcingTheLoginAdoptsOnlyAProfileWithAToken)
{
    EXPECT_FALSE(resultOf(ArService::IsLoginForce()));
    EXPECT_EQ(server.requestCount(), 0);

    logIn("old");
    // Neither an empty profile nor one without a token may replace the login.
    for (const char* data : {"null", R"({"member":{"phone":"139"}})"}) {
        answerData(data);
        EXPECT_FALSE(resultOf(ArService::IsLoginForce()));
    }
    answer(R"({"errors":["Token无效"]})", 401);
    HalvoDebug::EnableLog = false;
    EXPECT_FALSE(resultOf(ArService::IsLoginForce()));
    EXPECT_EQ(logged().last(), "强制判断登陆网络请失败==>Token无效");
    EXPECT_EQ(tokenSent(), "old");

    answerProfile("fresh");
    EXPECT_TRUE(resultOf(ArService::IsLoginForce()));
    EXPECT_EQ(tokenSent(), "fresh");
    EXPECT_EQ(ArApiProvider::memberByCache().value().member->phone, "139");
}

TEST_F(LoginTest, ATokenThatNoHeaderCanCarryIsRefusedAndNeverStopsGuestBrowsing)
{
    // The client refuses a header that would write lines of its own, so every request would fail.
    const QString withNull = QString("to") + QChar(0) + "ken";
    for (const QString& token :
         {QString("to\r\nX-Evil: 1"), QString("to\nken"), QString("to\rken"), withNull}) {
        ArApiProvider::ResetLogin();
        logIn(token);
        EXPECT_FALSE(ArService::IsLogin());
        EXPECT_EQ(tokenSent(), "(none)");

        logIn("good");
        // Wire::toJson escapes the control characters, so the token reaches the client inside
        // valid JSON and is refused for its content.
        answerData(R"({"member":{"phone":"139"},"token":)" + Wire::toJson(MemberAuthInfo{token}) +
                   "}");
        EXPECT_FALSE(resultOf(ArService::IsLoginForce()));
        answerData("null");
        EXPECT_EQ(tokenSent(), "good");
        EXPECT_EQ(ArApiProvider::memberByCache().value().member->phone, "138");

        // As an earlier build stored it.
        ArApiProvider::cacheMember(AccountInfo{.token = MemberAuthInfo{token}});
        // Writes the record without going through Reset, so the token has to be refused when the
        // record is read after the restart.
        restartDevice();
        connectTo(server.url());
        EXPECT_FALSE(ArService::IsLogin());
        EXPECT_EQ(tokenSent(), "(none)");
    }
}

// IsLoginFail yields true when the profile request succeeds, and then clears both the record and
// the token. A 401 yields false and leaves the login as it was.
TEST_F(LoginTest, TheFailProbeClearsTheLoginOnlyWhenTheProfileAnswers)
{
    logIn("old");
    EXPECT_FALSE(resultOf(ArService::IsLoginFail()));
    answer(R"({"errors":["Token无效"]})", 401);
    EXPECT_FALSE(resultOf(ArService::IsLoginFail()));
    EXPECT_EQ(logged().last(), "Token无效");
    EXPECT_EQ(tokenSent(), "old");

    answerProfile("old");
    EXPECT_TRUE(resultOf(ArService::IsLoginFail()));
    EXPECT_FALSE(device->preferences().contains(Constants::KEY_MEMBER));
    EXPECT_EQ(tokenSent(), "(none)");
}

// Each call starts under one login, which is changed before the result is awaited. The last case
// yields true although its profile is not adopted, because a login exists by then; after the
// sign-out the result is false.
TEST_F(LoginTest, ALateProfileUndoesNeitherASignOutNorANewLogin)
{
    answerProfile("old");
    logIn("old");
    const QFuture<bool> forced = ArService::IsLoginForce();
    ArApiProvider::ResetLogin();
    EXPECT_FALSE(resultOf(forced));
    EXPECT_FALSE(ArService::IsLogin());

    const QFuture<bool> probed = ArService::IsLoginFail();
    logIn("new");
    EXPECT_FALSE(resultOf(probed));
    EXPECT_EQ(tokenSent(), "new");

    answerProfile("new");
    const QFuture<bool> overtaken = ArService::IsLoginForce();
    logIn("another member's");
    EXPECT_TRUE(resultOf(overtaken));
    EXPECT_EQ(tokenSent(), "another member's");
}

// Replacing the login swaps the API object, but the held call keeps the old one and its token
// until it finishes.
TEST_F(LoginTest, ACallUnderWayFinishesOnTheObjectItStartedWith)
{
    logIn("old");
    server.hold();
    const QFuture<bool> call = api()->Album.FavAsync("A1");
    logIn("new");
    server.release();
    EXPECT_TRUE(resultOf(call));
    EXPECT_EQ(server.lastRequest().headers.value("X-AUTH-TOKEN"), "old");
}

TEST_F(LoginTest, ThreadsThatAskAtOnceShareOneObject)
{
    for (int round = 0; round < 20; ++round) {
        ArApiProvider::ResetLogin();
        std::array<std::shared_ptr<QuarloArApi>, 4> seen;
        // The latch makes the four threads ask at the same moment, just after ResetLogin. The
        // inner block joins them before the results are read.
        std::latch together(seen.size());
        {
            std::vector<std::jthread> threads;
            threads.reserve(seen.size());
            for (auto& mine : seen) {
                threads.emplace_back([&] {
                    together.arrive_and_wait();
                    mine = api();
                });
            }
        }
        EXPECT_THAT(seen, Each(api()));
    }
}

TEST_F(LoginTest, ABuildOnAnotherThreadNeverMixesTwoLogins)
{
    // Key and token are always the same number, so a request whose two headers differ was built
    // from two logins.
    const auto change = [](int n) {
        const QString name = QString::number(n);
        ArApiProvider::Reset(name, "secret", {.token = MemberAuthInfo{name}});
    };
    change(0);
    const auto ask = [](const std::stop_token& stop) {
        while (!stop.stop_requested())
            api()->Album.FavAsync("A1").waitForFinished();
    };
    {
        const std::jthread threads[] = {std::jthread(ask), std::jthread(ask), std::jthread(ask)};
        for (int n = 1; n <= 20; ++n) {
            change(n);
            // Spreads the changes over the traffic: the third, for example, waits until more than
            // 15 requests have been served in all.
            ASSERT_TRUE(runUntil([&] { return server.requestCount() > 5 * n; }));
        }
    }
    for (const ServedRequest& request : server.requests())
        EXPECT_EQ(request.headers.value("X-AUTH-TOKEN"), request.headers.value("X-APP-KEY"));
    EXPECT_EQ(tokenSent(), "20");
}

TEST_F(LoginTest, ApiRequestPassesAResultOnAndExplainsKnownFailures)
{
    HalvoDebug::EnableLog = false;
    std::atomic<int> results = 0;
    const auto request = [&] {
        ArService::apiRequest(api()->Album.FavAsync("A1"), [&](bool) { ++results; });
    };
    request();
    ASSERT_TRUE(runUntil([&] { return results == 1; }));

    const std::pair<QByteArray, QString> cases[] = {
        {"令牌或签名无效", "签名过期了，强制退出。并升级APP"},
        {"令牌过期", "用户令牌过期了，需要强制用户退出"},
        {"其他", "其他"}};
    for (const auto& each : cases) {
        // Known messages are logged with an explanation, and an unknown one as it came. None of
        // the failures reaches the callback, so the count stays at 1.
        answer(R"({"errors":[")" + each.first + R"("]})");
        request();
        EXPECT_TRUE(runUntil([&] { return logged().endsWith(each.second); }));
    }
    EXPECT_EQ(results, 1);
}

} // namespace
} // namespace orbicard
