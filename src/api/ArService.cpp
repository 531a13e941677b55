#include "api/ArService.h"

#include "api/ArApiProvider.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/vision/CameraSource.h"

#include <QPromise>

namespace orbicard {
namespace {

/// Fetches the profile and lets `judge` make the result of a record, on the main thread.
QFuture<bool> probeLogin(const QString& failurePrefix,
                         std::function<bool(const AccountInfo&)> judge)
{
    const auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    const auto answer = [promise](bool result) {
        promise->addResult(result);
        promise->finish();
    };
    const auto fail = [=](const std::exception_ptr& error) {
        Log::info(failurePrefix + innermostMessage(error));
        answer(false);
    };
    try {
        whenDone(ArApiProvider::Instance()->Account.ProfileAsync(),
                 [=](const Outcome<std::optional<AccountInfo>>& profile) {
                     if (profile.failed())
                         fail(profile.error());
                     else
                         answer(profile.value() && judge(*profile.value()));
                 });
    } catch (const std::invalid_argument&) {
        fail(std::current_exception());
    }
    return promise->future();
}

QString storedToken()
{
    return ArApiProvider::memberByCache().value_or(AccountInfo()).authToken();
}

} // namespace

bool ArService::IsLogin()
{
    return ArApiProvider::memberByCache().has_value();
}

QFuture<bool> ArService::IsLoginForce()
{
    if (!IsLogin())
        return QtFuture::makeReadyFuture(false);
    const auto adopt = [tokenBefore = storedToken()](const AccountInfo& record) {
        // A late answer must not sign a member back in who has signed out meanwhile.
        if (!record.hasToken() || !IsLogin())
            return false;
        // Nor must it put that member in the place of one who has signed in since.
        if (storedToken() == tokenBefore)
            ArApiProvider::Reset(record);
        return true;
    };
    return probeLogin("强制判断登陆网络请失败==>", adopt);
}

QFuture<bool> ArService::IsLoginFail()
{
    return probeLogin("", [tokenBefore = storedToken()](const AccountInfo& record) {
        // A late answer is about the old login, and must not end one that was made meanwhile.
        if (IsLogin() && storedToken() != tokenBefore)
            return false;
        ArApiProvider::ResetLogin(record);
        return true;
    });
}

CameraSource* ArService::CameraDevice()
{
    return Scene::current().componentAt<CameraSource>(u"3D/Vision/VideoCameraDevice");
}

void ArService::logRequestFailure(const QString& message)
{
    if (message.contains("签名"))
        Log::info("签名过期了，强制退出。并升级APP");
    else if (message.contains("令牌"))
        Log::info("用户令牌过期了，需要强制用户退出");
    else
        Log::info(message);
}

} // namespace orbicard
