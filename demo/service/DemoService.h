#pragma once

#include "demo/service/Answer.h"
#include "demo/service/DemoError.h"
#include "demo/service/ServedRequest.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace orbicard::demo {

/// The backend, image host, download host and card recognition on one loopback port.
/// It serves on threads of its own from construction until `stop` or destruction, and needs no
/// event loop. Callbacks run on those threads, several at once; one that blocks must be released
/// before the service stops.
class DemoService {
public:
    struct Options {
        QString contentFolder;
        QString stateFolder; ///< Made when missing.
        int port = 0;        ///< 0 takes the port last used with this state, or else any free one.
        /// Stands in for the member's phone.
        std::function<void(const QString& phone, const QString& code)> onSmsCode;
        /// The time by which SMS codes and tokens expire.
        std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;
        bool recordRequests = true;
    };

    /// What an app needs to reach the service.
    struct Settings {
        QString baseUrl;
        QString appKey;
        QString appSecret;
        QString recognitionUrl;
        QString recognitionKey;

        /// The text of the app's settings file.
        QByteArray toJson() const;
    };

    /// Answers in the service's place. Calling `serve` has the request carried out as usual and
    /// gives the answer that would have been sent.
    using Interceptor =
        std::function<Answer(const ServedRequest& request, const std::function<Answer()>& serve)>;

    /// Starts serving. Throws `DemoError` on broken content or state, or a port that is taken.
    explicit DemoService(Options options);
    ~DemoService();

    /// Closes the port and every connection.
    void stop();
    /// Starts afresh on the same port, reading the content anew. Throws like the constructor.
    void restart();

    [[nodiscard]] int port() const { return m_options.port; }
    [[nodiscard]] const Settings& settings() const { return m_settings; }

    /// Every request so far, in order of arrival and across restarts.
    [[nodiscard]] std::vector<ServedRequest> requests() const;
    void clearRequests();

    /// Applies to requests that arrive from now on; an empty function removes it.
    void intercept(Interceptor interceptor);

private:
    struct Running;

    Answer receive(Running& running, const ServedRequest& request);

    Options m_options;
    Settings m_settings;
    mutable std::mutex m_mutex;
    std::vector<ServedRequest> m_requests;
    Interceptor m_interceptor;
    std::unique_ptr<Running> m_running;
};

} // namespace orbicard::demo
