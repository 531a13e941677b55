/*
 * Builds requests for one backend and judges the status of its answers. The verbs in the header
 * obtain a request here, send it, and pass the answer to ProcessResponse before reading its
 * envelope. Default headers live in the HTTP client, while a route's own headers travel with its
 * request. AddHeader also remembers the token so that the log can blank it.
 */
#include "api/rest/RestClient.h"

#include "api/rest/StatusName.h"
#include "frame/HalvoDebug.h"

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Restful {
namespace {

/// Several times what a page of a thousand albums takes.
constexpr qint64 maxAnswerBytes = 16 * 1024 * 1024;
/// The log keeps its lines in memory, so a huge error page must not enter it whole.
constexpr qsizetype maxLoggedCharacters = 4000;

} // namespace

// Sections 0 to 2 are the scheme, the empty text between the slashes, and the host with its port.
// A route's path therefore has to begin with a slash.
RestClient::RestClient(const QString& baseUrl, std::chrono::milliseconds stallTimeout)
    : _baseUri(baseUrl.section('/', 0, 2)), m_stallTimeout(stallTimeout)
{
    AddHeader("Accept", "application/json");
    AddHeader("User-Agent", "TRVX_HttpClient");
}

void RestClient::AddHeader(const QString& key, const QString& value)
{
    _client.setDefaultHeader(key, value);
    // Header names ignore case, so any spelling of the token header updates the remembered token.
    if (key.compare(authTokenHeader, Qt::CaseInsensitive) == 0)
        m_token = value;
}

void RestClient::ProcessResponse(const HttpResponse& response, const QString& secret) const
{
    HalvoDebug::Log("STATUS CODE : " + statusName(response.status));
    if (response.succeeded())
        return;

    QString shown = QString::fromUtf8(response.body);
    for (const QString& hidden : {m_token, secret}) {
        // An empty search text would match at every position and fill the log with asterisks.
        if (!hidden.isEmpty())
            shown.replace(hidden, "***");
    }
    // Cut only after blanking; the other way round, a secret straddling the limit would leave its
    // first part in the log.
    HalvoDebug::Log(shown.left(maxLoggedCharacters));

    // The ResponseException thrown inside passes the handler, which takes only Mismatch from the
    // parser. An object without any error text yields the fallback message too.
    try {
        throw ResponseException(
            errorsIn(Wire::parseObject(response.body)).value(0, unreadableAnswer));
    } catch (const Wire::Mismatch&) {
        throw ResponseException(unreadableAnswer);
    }
}

HttpRequest RestClient::request(const char* method, const SignedRoute& route,
                                const QByteArray& json) const
{
    HttpRequest request{.method = method,
                        .url = _baseUri + route.path,
                        .headers = route.headers,
                        .body = json,
                        .stallTimeout = m_stallTimeout,
                        // The token must reach no other server.
                        .redirects = Redirects::SameOrigin,
                        .maxBodyBytes = maxAnswerBytes};
    // A body of "{}" is not empty, so it still gets its content type.
    if (!json.isEmpty())
        request.headers.set("Content-Type", "application/json; charset=utf-8");
    return request;
}

HttpRequest RestClient::queryRequest(const SignedRoute& route, const QString& query) const
{
    HalvoDebug::Log(query);
    return request("GET", {route.path + query, route.headers});
}

// A missing or non-array "errors" gives an empty list, and entries that are not strings are
// skipped: [3, "a"] gives just "a".
QStringList RestClient::errorsIn(const Wire::JsonIn& envelope)
{
    QStringList texts;
    if (const auto errors = envelope.find("errors");
        errors != envelope.end() && errors->is_array()) {
        for (const Wire::JsonIn& error : *errors) {
            if (error.is_string())
                texts << QString::fromStdString(error.get<std::string>());
        }
    }
    return texts;
}

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Restful
