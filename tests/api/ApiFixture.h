/*
 * Sets up the API provider against a local test server and turns its asynchronous calls into plain
 * results. By default the server answers each path with success and null data; tests change that
 * with answer or answerData, then pass a call's future to resultOf or outcomeOf, which run the
 * event loop until it ends.
 */
#pragma once

#include "api/ArApiProvider.h"
#include "platform/core/Outcome.h"
#include "support/LoopFixture.h"
#include "support/device/TestDevice.h"
#include "support/net/TestServer.h"

namespace orbicard {

/// The provider on a test device, pointed at a server whose answers the test dictates.
class ApiFixture : public LoopFixture {
protected:
    static constexpr char appKey[] = "0123456789";
    static constexpr char appSecret[] = "abcdefghij0123456789klmn";

    ApiFixture()
    {
        answerData("null");
        connectTo(server.url());
    }

    static void connectTo(const QString& baseUrl)
    {
        ArApiProvider::initialise({baseUrl, appKey, appSecret});
    }
    static std::shared_ptr<QuarloArApi> api() { return ArApiProvider::Instance(); }

    void answer(const QByteArray& body, int status = 200)
    {
        server.on("*", {.status = status, .body = body});
    }
    void answerData(const QByteArray& json) { answer(R"({"success":true,"data":)" + json + '}'); }

    template <class T>
    Outcome<T> outcomeOf(QFuture<T> future)
    {
        if (!runUntil([&] { return future.isFinished(); }))
            throw std::runtime_error("the call never ended");
        return Outcome<T>(future);
    }

    /// Throws what the call failed with.
    template <class T>
    T resultOf(QFuture<T> future)
    {
        return outcomeOf(future).value();
    }

    // Built before the constructor's body runs, so the device exists when the provider is
    // initialised.
    std::optional<TestDevice> device{std::in_place};
    TestServer server;
};

} // namespace orbicard
