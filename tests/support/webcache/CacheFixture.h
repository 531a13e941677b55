#pragma once

#include "support/LoopFixture.h"
#include "support/device/TestDevice.h"
#include "support/net/TestServer.h"
#include "webcache/BytesRequest.h"
#include "webcache/CacherSettings.h"
#include "webcache/Texture2DRequest.h"
#include "webcache/WebCacher.h"

#include <QColor>

#include <iosfwd>

namespace orbicard {

/// A picture file of one colour.
[[nodiscard]] QByteArray pictureFile(QColor colour, QSize size = {4, 4},
                                     const char* format = "PNG");

/// One completion call, with what the request held at that moment.
struct Completion {
    bool success = false;
    qint64 status = 0;
    ESourceType source = ESourceType::None;
    /// The bytes of a success, or the error text.
    QString text;

    bool operator==(const Completion&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Completion& completion);

/// A request that keeps a list of its completion calls.
template <class Kind = BytesRequest>
class Watched : public Kind {
public:
    template <class... Args>
    explicit Watched(Args&&... args) : Kind(std::forward<Args>(args)...)
    {
        this->SetCallback([this](Request& self, bool success, qint64 status, const QString& error) {
            const QString text = success ? self.Data->bytes().value_or("") : error;
            calls.push_back({success, status, self.SourceType(), text});
            afterCall();
        });
    }

    std::vector<Completion> calls;
    /// Runs inside the handler.
    Callback<> afterCall;
};

/// The web cache on a temporary folder, with a server to ask.
class CacheFixture : public LoopFixture {
protected:
    [[nodiscard]] static WebCacher& cacher() { return *WebCacher::Instance(); }

    template <class Kind = BytesRequest, class... Args>
    [[nodiscard]] std::shared_ptr<Watched<Kind>> requestFor(const QString& path, Args... args)
    {
        return std::make_shared<Watched<Kind>>(server.url(path), args...);
    }

    /// Starts a load through both tiers, with a time-out that a busy machine will not reach.
    template <class Kind = BytesRequest, class... Args>
    std::shared_ptr<Watched<Kind>> load(const QString& path, Args... args)
    {
        auto request = requestFor<Kind>(path, args...);
        request->Load(true, true, patience);
        return request;
    }

    /// Loads, waits, and returns the one completion.
    template <class Kind = BytesRequest, class... Args>
    Completion fetch(const QString& path, Args... args)
    {
        const auto request = load<Kind>(path, args...);
        settle();
        EXPECT_EQ(request->calls.size(), 1U);
        return request->calls.empty() ? Completion() : request->calls.front();
    }

    /// Runs frames until the cache has nothing left to do.
    void settle();
    void awaitRequests(int count);
    /// Ends the scene, and the cache with it, and starts another on the same folder.
    void restart();

    [[nodiscard]] QString keyOf(const QString& path) const;
    [[nodiscard]] QString cacheFile(const QString& name) const;

    static constexpr int patience = 60;

    TestDevice device;
    TestServer server;
    std::optional<Scene> scene{std::in_place};
};

} // namespace orbicard
