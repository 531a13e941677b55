#pragma once

#include "support/demo/DemoSite.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>

namespace orbicard::demo {

using Json = nlohmann::json;
using Nums = std::vector<std::string>;

/// A running service with two albums, and a client that signs its calls.
class ServiceFixture : public testing::Test {
protected:
    static constexpr auto phone = "13800138000";

    ServiceFixture();

    void start();
    httplib::Client client() const;
    /// The answer to a request, with status -1 when none came.
    httplib::Response send(const std::string& method, const std::string& target,
                           const httplib::Headers& headers = {},
                           const std::string& body = {}) const;
    httplib::Headers signedHeaders(const std::string& target) const;

    /// The envelope of a signed call such as "GET /api/…", with `token` if there is one.
    Json call(const std::string& line, const Json& body = Json::object()) const;
    /// The first error of a call; empty when it succeeded.
    std::string errorOf(const std::string& line, const Json& body = Json::object()) const;
    Json info(const std::string& line, const Json& body = Json::object()) const;
    Nums listed(const std::string& target) const;

    std::string requestCode(const std::string& number, const std::string& use = "LOGIN_VERIFY");
    void logIn(const std::string& number = phone);

    DemoSite site;
    QByteArray model;
    std::atomic<std::chrono::minutes> timePassed{};
    std::optional<DemoService> service;
    std::string token;
};

} // namespace orbicard::demo
