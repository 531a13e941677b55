#include "util/ArUtils.h"

#include "platform/device/Device.h"
#include "util/AppConfig.h"
#include "util/DeviveInfo.h"
#include "util/Md5Operation.h"
#include "util/Rand.h"
#include "util/Utils.h"
#include "util/detail/Texts.h"

#include <cxxabi.h>
#include <nlohmann/json.hpp>

namespace orbicard::Brisma::inline Service {

namespace {

using Form = std::vector<std::pair<QString, QString>>;

constexpr int authCodeDigits = 4;

QString token(const QString& subject, const QString& authcode)
{
    return Md5Operation::Md5StringEncrypt(subject + '#' + authcode + '#' + AppConfig::AppSecret);
}

/// Only what would end a value or be decoded as something else is escaped.
QString encode(const Form& form)
{
    QStringList fields;
    for (auto [name, value] : form)
        fields << name + '=' + value.replace('%', "%25").replace('&', "%26").replace('+', "%2B");
    return fields.join('&');
}

/// Such as "std::runtime_error: out of paper".
QString describe(const std::exception& failure)
{
    const char* mangled = typeid(failure).name();
    const std::unique_ptr<char, decltype(&std::free)> kind(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
    return QString(kind ? kind.get() : mangled) + ": " + failure.what();
}

ArUtils::Answer call(const QString& path, const std::function<Form(const QString& authcode)>& fill)
{
    QString answer;
    try {
        answer = Utils::HttpPost(AppConfig::ApiPostUrl + path,
                                 encode(fill(Rand::Number(authCodeDigits))));
    } catch (const std::exception&) {
        // A report about one failure must not cause another.
        return std::nullopt;
    }
    if (answer.isEmpty())
        return std::nullopt;
    return nlohmann::ordered_json::parse(answer.toStdString());
}

} // namespace

ArUtils::Answer ArUtils::HttpErrorTracker(const std::exception& ex, const QString& errTitle)
{
    return call("infotracker/apphandleerrorinfo", [&](const QString& authcode) {
        return Form{{"app_key", AppConfig::AppKey},
                    {"appidentifier", AppConfig::AppIdentifier},
                    {"authcode", authcode},
                    {"access_token", token(AppConfig::AppIdentifier, authcode)},
                    {"appversion", AppConfig::AppVersion},
                    {"deviceinfo", DeviveInfo::ToJson()},
                    {"error", required(errTitle) + "__" + describe(ex)}};
    });
}

ArUtils::Answer ArUtils::HttpSendFeedBack(const QString& email, const QString& msg)
{
    return call("msg/add", [&](const QString& authcode) {
        return Form{{"app_key", AppConfig::AppKey},
                    {"access_token", token(required(email), authcode).toLower()},
                    {"authcode", authcode},
                    {"device_num", Device::current().system().facts().uniqueIdentifier},
                    {"content", required(msg)},
                    {"email", email},
                    {"appidentifier", AppConfig::AppIdentifier},
                    {"deviceinfo", DeviveInfo::ToJson()}};
    });
}

} // namespace orbicard::Brisma::inline Service
