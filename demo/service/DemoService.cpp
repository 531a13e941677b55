/*
 * Runs one server with all the parts behind it and hands each request to the part for its path.
 * `restart` builds a `Running`, copies its port and keys into the settings and only then starts
 * the server. From there a request passes through `receive`, which may record it and lets an
 * interceptor step in, to `Running::serve`. Options, recorded requests and the interceptor live
 * outside `Running` and so outlast a restart; `m_mutex` guards the last two against the server's
 * threads.
 */
#include "demo/service/DemoService.h"

#include "demo/service/Backend.h"
#include "demo/service/Catalog.h"
#include "demo/service/ContentFolder.h"
#include "demo/service/FileHost.h"
#include "demo/service/HttpServer.h"
#include "demo/service/ModelCheck.h"
#include "demo/service/PhotoSearch.h"
#include "demo/service/Recognition.h"
#include "demo/service/Refusal.h"
#include "demo/service/StateFile.h"
#include "demo/service/WebPages.h"

#include <nlohmann/json.hpp>

namespace orbicard::demo {
namespace {

constexpr std::chrono::milliseconds recognitionTimeout{3000};
constexpr auto icpHost = "https://beian.miit.gov.cn";

/// Keeping to the last port keeps the addresses in an app's caches valid.
std::string listenOn(HttpServer& server, int wantedPort, StateFile& state)
{
    // A given port has no fallback. `restart` stores the port in use in the options, so later
    // restarts come through here and fail rather than move elsewhere.
    if (wantedPort != 0) {
        if (!server.bind(wantedPort))
            throw DemoError(QString("port %1 is not available").arg(wantedPort));
    } else if (!server.bind(state.read().port) && !server.bind(0)) {
        throw DemoError("no free port on the loopback interface");
    }
    // Saves the port that was really bound, which after `bind(0)` is known only to the server.
    state.change([&](State& saved) { saved.port = server.port(); });
    return server.origin();
}

} // namespace

/// Everything that lives from one start to the next stop.
struct DemoService::Running {
    explicit Running(const Options& options)
        : state(options.stateFolder),
          keys(state.read().keys),
          content(options.contentFolder, listenOn(server, options.port, state)),
          catalog(content),
          codes(options.onSmsCode, options.now),
          members(state, options.now),
          backend(keys, catalog, members, codes),
          files(catalog, content),
          recognition(keys.recognitionKey, catalog, content),
          models(catalog, content)
    {
    }

    // Members are destroyed in reverse order, the server last. Without this stop it could still
    // call parts that are already gone.
    ~Running() { server.stop(); }

    Answer serve(const ServedRequest& request)
    {
        try {
            // The backend and recognition get requests of whatever method, so they come before the
            // check that lets only GET and HEAD through to the rest.
            if (request.path.starts_with(Backend::pathPrefix))
                return backend.serve(request);
            if (request.path == Recognition::path)
                return recognition.serve(request);
            if (request.method != "GET" && request.method != "HEAD")
                return Answer::failure(Answer::MethodNotAllowed, "不支持的请求方法");
            if (request.path == photoSearchPath)
                return searchPhotos(catalog, request);
            if (const auto page = webPage(request.path))
                return *page;
            // Comes last because it refuses each path that it does not know, which gives the
            // unmatched ones their "not found".
            return files.serve(request);
        } catch (const Refusal& refusal) {
            return refusal.answer();
        }
    }

    // The order of these members is the order of construction and must be kept. `listenOn` needs
    // the server and the state, `content` needs the origin that it returns, and the catalogue
    // builds its addresses from that.
    HttpServer server;
    StateFile state;
    Keys keys;
    ContentFolder content;
    Catalog catalog;
    SmsCodes codes;
    Members members;
    Backend backend;
    FileHost files;
    Recognition recognition;
    ModelCheck models;
};

QByteArray DemoService::Settings::toJson() const
{
    const Json settings = {
        {"api",
         {{"baseUrl", baseUrl.toStdString()},
          {"appKey", appKey.toStdString()},
          {"appSecret", appSecret.toStdString()},
          {"caFile", ""}}},
        {"recognition",
         {{"url", recognitionUrl.toStdString()},
          {"key", recognitionKey.toStdString()},
          {"timeoutMs", recognitionTimeout.count()}}},
        {"links", {{"shortLinkHost", baseUrl.toStdString()}, {"icpHost", icpHost}}}};
    return QByteArray::fromStdString(settings.dump(2) + '\n');
}

DemoService::DemoService(Options options) : m_options(std::move(options))
{
    restart();
}

DemoService::~DemoService()
{
    stop();
}

void DemoService::stop()
{
    m_running.reset();
}

void DemoService::restart()
{
    // The old server must let go of the port before the new one can bind it. If the construction
    // below throws, the service stays stopped.
    stop();
    m_running = std::make_unique<Running>(m_options);
    Running& running = *m_running;

    m_options.port = running.server.port();
    const auto origin = QString::fromStdString(running.server.origin());
    m_settings = {.baseUrl = origin,
                  .appKey = QString::fromStdString(running.keys.appKey),
                  .appSecret = QString::fromStdString(running.keys.appSecret),
                  .recognitionUrl = origin + Recognition::path,
                  .recognitionKey = QString::fromStdString(running.keys.recognitionKey)};
    // Started last, when the settings are complete. The reference to `running` stays valid because
    // its destructor stops the server first.
    running.server.start(
        [this, &running](const ServedRequest& request) { return receive(running, request); });
}

std::vector<ServedRequest> DemoService::requests() const
{
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

void DemoService::clearRequests()
{
    const std::scoped_lock lock(m_mutex);
    m_requests.clear();
}

void DemoService::intercept(Interceptor interceptor)
{
    const std::scoped_lock lock(m_mutex);
    m_interceptor = std::move(interceptor);
}

Answer DemoService::receive(Running& running, const ServedRequest& request)
{
    std::unique_lock lock(m_mutex);
    if (m_options.recordRequests)
        m_requests.push_back(request);
    // Copied so that the lock can be dropped before the request is carried out. A blocking
    // interceptor then holds up no other request, and it may itself call `requests` or `intercept`
    // without a deadlock.
    const Interceptor interceptor = m_interceptor;
    lock.unlock();

    // Refers to the locals of this call, so an interceptor must not keep it after returning. It
    // may leave it uncalled and answer by itself.
    const auto serve = [&] { return running.serve(request); };
    return interceptor ? interceptor(request, serve) : serve();
}

} // namespace orbicard::demo
