#include "platform/net/HttpClient.h"

#include "platform/net/curl/Network.h"

namespace orbicard {

void HttpClient::setDefaultHeader(const QString& name, const QString& value)
{
    m_defaultHeaders.set(name, value);
}

QFuture<HttpResponse> HttpClient::send(HttpRequest request) const
{
    return send(std::move(request), [](HttpResponse response) { return response; });
}

void HttpClient::start(HttpRequest request, std::function<bool()> isCancelled,
                       std::function<void(HttpResponse)> onDone) const
{
    HttpHeaders headers = m_defaultHeaders;
    for (const auto& [name, value] : request.headers)
        headers.set(name, value);
    request.headers = std::move(headers);
    Network::instance().start({.request = std::move(request),
                               .isCancelled = std::move(isCancelled),
                               .onDone = std::move(onDone)});
}

} // namespace orbicard
