/*
 * Sets up the site that the service tests share, starts the service on it and gives the tests a
 * client. The constructor writes the model, the pictures and the catalogue before start(), and
 * send() carries each request. call() adds the signature and the login token and parses the
 * envelope, from which errorOf(), info() and listed() take their parts. logIn() stores the token
 * that later calls send along.
 */
#include "ServiceFixture.h"

#include "support/content/GlbBuilder.h"

#include <QCryptographicHash>

namespace orbicard::demo {

ServiceFixture::ServiceFixture()
{
    // A model that the app can draw, so that the service does not warn of it, padded to a size
    // that takes several pieces to send.
    model = flagBundle().bytes();
    // Appends the digits of 0, 1, 2 and so on until the size reaches 100000 bytes, so bytes at
    // different offsets differ and a wrongly cut range shows up.
    for (int i = 0; model.size() < 100'000; ++i)
        model += QByteArray::number(i);
    site.write("models/vase.glb", model);
    site.writePicture("a.jpg", 1, {1000, 500});
    site.writePicture("c.jpg", 2, {480, 360});
    site.writePicture("星 图.png", 3, {480, 360});
    site.write("catalog.json", R"({"albums": [
        {"num": "A1", "name": "瓷器", "cateName": "文博", "recommend": true, "cover": "a.jpg",
         "detail": [{"num": "c1", "name": "花瓶", "cover": "c.jpg", "downloadLink": "c.jpg",
                     "resource": {"cate": "AR_MODEL", "key": "models/vase.glb"}}]},
        {"num": "A2", "name": "星空", "cateName": "科普", "viewCount": 10, "favCount": 3,
         "detail": [{"num": "c2", "name": "星图", "downloadLink": "星 图.png", "outOfCard": false,
                     "arConfig": {"arScaleX": 2}, "resource": {"key": "a.jpg"}}]}]})");
    start();
}

void ServiceFixture::start()
{
    DemoService::Options options = site.options();
    // The service's clock is the real time plus timePassed, so a test can move time on without
    // waiting. The value is atomic because it may change while the service runs, and it is
    // declared before the service, so it outlives it.
    options.now = [this] { return std::chrono::system_clock::now() + timePassed.load(); };
    // Calling start() again destroys the running service first and builds a new one on the same
    // site, with settings and port to be read afresh.
    service.emplace(options);
}

httplib::Client ServiceFixture::client() const
{
    httplib::Client client("127.0.0.1", service->port());
    // Targets are sent as written, so that a test decides itself what is escaped, such as
    // "%2e%2e%2f".
    client.set_url_encode(false);
    client.set_read_timeout(std::chrono::minutes(2));
    return client;
}

httplib::Response ServiceFixture::send(const std::string& method, const std::string& target,
                                       const httplib::Headers& headers,
                                       const std::string& body) const
{
    httplib::Request request;
    request.method = method;
    request.path = target;
    request.headers = headers;
    request.body = body;
    const httplib::Result result = client().send(request);
    return result ? *result : httplib::Response();
}

httplib::Headers ServiceFixture::signedHeaders(const std::string& target) const
{
    const std::string timestamp = "1700000000000";
    // The query is not signed: for "/api/x?page=2" the text is "/api/x", the timestamp and the
    // secret. Without a "?" find() gives npos and substr() keeps the whole target.
    const std::string text = target.substr(0, target.find('?')) + timestamp +
                             service->settings().appSecret.toStdString();
    return {{"X-APP-KEY", service->settings().appKey.toStdString()},
            {"X-TIMESTAMP", timestamp},
            {"X-APP-SIGN",
             QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex().toStdString()},
            {"X-CLIENT-INFO", R"({"appVersion":"1.9.0"})"},
            {"Content-Type", "application/json"}};
}

Json ServiceFixture::call(const std::string& line, const Json& body) const
{
    // Splits at the first space, so "GET /api/x" gives the method "GET" and the target "/api/x".
    const std::string method = line.substr(0, line.find(' '));
    const std::string target = line.substr(method.size() + 1);
    httplib::Headers headers = signedHeaders(target);
    if (!token.empty())
        headers.emplace("X-AUTH-TOKEN", token);
    const bool hasBody = method == "POST" || method == "PUT";
    // A body is sent with POST and PUT alone. When no answer came the body is empty, and parse()
    // throws, which fails the test.
    return Json::parse(send(method, target, headers, hasBody ? body.dump() : "").body);
}

std::string ServiceFixture::errorOf(const std::string& line, const Json& body) const
{
    const Json envelope = call(line, body);
    // at() throws when a field is absent, so a malformed envelope cannot pass for a success.
    return envelope.at("success") ? "" : envelope.at("errors").at(0).get<std::string>();
}

Json ServiceFixture::info(const std::string& line, const Json& body) const
{
    return call(line, body).at("data").at("info");
}

Nums ServiceFixture::listed(const std::string& target) const
{
    const Json envelope = call("GET " + target);
    Nums nums;
    for (const Json& record : envelope.at("data").at("pager").at("dataList"))
        nums.push_back(record.at("num"));
    return nums;
}

std::string ServiceFixture::requestCode(const std::string& number, const std::string& use)
{
    // A code must have been sent before the site can be asked for it.
    EXPECT_EQ(errorOf("POST /api/app/sms/send", {{"receive", number}, {"useType", use}}), "");
    return site.smsCode(QString::fromStdString(number)).toStdString();
}

void ServiceFixture::logIn(const std::string& number)
{
    // requestCode() runs while this object is built, so the code exists before the login call is
    // made.
    const Json login = {{"phone", number}, {"code", requestCode(number)}};
    token = call("POST /api/member/login", login).at("data").at("token").at("token");
}

} // namespace orbicard::demo
