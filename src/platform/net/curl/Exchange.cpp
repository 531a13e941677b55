#include "platform/net/curl/Exchange.h"

#include "platform/net/HttpHeaders.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace orbicard {
namespace {

constexpr int maxRedirects = 10;
constexpr int maxHeaderFields = 500;
constexpr long receiveBufferBytes = 128 * 1024;

bool isToken(const QString& text)
{
    static const QRegularExpression token(R"(\A[\w!#$%&'*+.^`|~\-]+\z)");
    return token.match(text).hasMatch();
}

bool isRedirect(int status)
{
    constexpr int statuses[] = {HttpStatus::MovedPermanently, HttpStatus::Found,
                                HttpStatus::SeeOther, HttpStatus::TemporaryRedirect,
                                HttpStatus::PermanentRedirect};
    return std::ranges::count(statuses, status) > 0;
}

} // namespace

Exchange::Exchange(HttpJob job)
    : m_job(std::move(job)),
      m_address(m_job.request.url),
      m_headerList(nullptr, curl_slist_free_all),
      m_handle(curl_easy_init(), curl_easy_cleanup)
{
}

bool Exchange::beginHop()
{
    const HttpRequest& request = m_job.request;
    if (!m_address.isWeb() && !(m_address.isFile() && request.allowFile))
        return fail(HttpFailure::InvalidRequest, "Malformed or unsupported address");
    if (!isToken(request.method) || (m_address.isFile() && request.method != "GET"))
        return fail(HttpFailure::InvalidRequest, "Unsupported method");
    // Opening a pipe or a device could block this thread, and every request on it, for ever.
    if (m_address.isFile() && !m_address.namesRegularFile())
        return fail(HttpFailure::Transport, "No such file");

    CURL* curl = handle();
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, m_address.text().constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, m_address.isFile() ? "file" : "http,https");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, m_errorText);
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, receiveBufferBytes);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    // Without this, aborting waits for a name lookup that may hang for many seconds.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    if (m_address.isLoopback())
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    if (!m_job.caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, QFile::encodeName(m_job.caFile).constData());
    if (request.version == HttpVersion::Http1_0)
        curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_0});
    applyMethod();
    applyCallbacks();
    return applyHeaders();
}

void Exchange::applyMethod()
{
    const HttpRequest& request = m_job.request;
    if (request.method == "HEAD") {
        curl_easy_setopt(handle(), CURLOPT_NOBODY, 1L);
        return;
    }
    if (!request.body.isEmpty() || request.method == "POST" || request.method == "PUT") {
        curl_easy_setopt(handle(), CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{request.body.size()});
        curl_easy_setopt(handle(), CURLOPT_POSTFIELDS, request.body.constData());
    }
    curl_easy_setopt(handle(), CURLOPT_CUSTOMREQUEST, request.method.toLatin1().constData());
}

bool Exchange::applyHeaders()
{
    m_headerList.reset();
    const auto append = [this](const QString& line) {
        m_headerList.reset(curl_slist_append(m_headerList.release(), line.toUtf8().constData()));
    };
    // To libcurl, "Name;" is a header with no value and "Name:" removes one of its own.
    for (const auto& [name, value] : m_job.request.headers) {
        if (!isToken(name) || !HttpHeaders::isValue(value))
            return fail(HttpFailure::InvalidRequest, "Malformed header " + name);
        append(value.isEmpty() ? name + ';' : name + ": " + value);
    }
    for (const QString name : {"Expect", "Content-Type"}) {
        if (!m_job.request.headers.contains(name))
            append(name + ':');
    }
    curl_easy_setopt(handle(), CURLOPT_HTTPHEADER, m_headerList.get());
    return true;
}

void Exchange::applyCallbacks()
{
    const curl_write_callback onHeader = [](char* data, size_t, size_t size, void* self) {
        const bool goOn = static_cast<Exchange*>(self)->takeHeaderLine({data, qsizetype(size)});
        return goOn ? size : size_t{CURL_WRITEFUNC_ERROR};
    };
    const curl_write_callback onData = [](char* data, size_t, size_t size, void* self) {
        const bool goOn = static_cast<Exchange*>(self)->takeData({data, qsizetype(size)});
        return goOn ? size : size_t{CURL_WRITEFUNC_ERROR};
    };
    const curl_xferinfo_callback onProgress = [](void* self, curl_off_t, curl_off_t, curl_off_t,
                                                 curl_off_t sent) {
        static_cast<Exchange*>(self)->noteUpload(sent);
        return 0;
    };
    curl_easy_setopt(handle(), CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(handle(), CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(handle(), CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle(), CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(handle(), CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(handle(), CURLOPT_NOPROGRESS, 0L);
}

bool Exchange::takeHeaderLine(QByteArrayView line)
{
    m_lastActive = SteadyClock::now();
    if (m_hasHead)
        return true; // A trailer.

    const QString text = QString::fromUtf8(line).trimmed();
    if (text.isEmpty()) {
        const bool isInterim = m_response.status / 100 == 1;
        return isInterim || takeHead();
    }
    if (text.startsWith("HTTP/")) {
        m_response = {.status = text.section(' ', 1, 1).left(3).toInt(), .statusLine = text};
    } else if (const qsizetype colon = text.indexOf(':'); colon > 0) {
        if (std::ranges::distance(m_response.headers) >= maxHeaderFields)
            return fail(HttpFailure::TooLarge, "The answer has too many headers");
        m_response.headers.add(text.left(colon), text.mid(colon + 1).trimmed());
    }
    return true;
}

bool Exchange::takeHead()
{
    m_hasHead = true;
    if (m_address.isFile())
        m_response.status = HttpStatus::Ok;
    m_expectedBytes = m_response.contentLength();
    m_redirect = redirectTarget();
    if (!m_redirect && m_job.receiver.onHead && !m_job.receiver.onHead(m_response))
        abort();
    return !m_response.failed();
}

bool Exchange::takeData(QByteArrayView chunk)
{
    m_lastActive = SteadyClock::now();
    if ((!m_hasHead && !takeHead()) || mustStop())
        return false;

    m_receivedBytes += chunk.size();
    if (m_job.receiver.onData && !m_redirect) {
        if (!m_job.receiver.onData(chunk))
            abort();
        // The time that the receiver took is not the server's silence.
        m_lastActive = SteadyClock::now();
    } else if (m_receivedBytes > m_job.request.maxBodyBytes) {
        fail(HttpFailure::TooLarge, "The answer is too large");
    } else {
        m_response.body.append(chunk);
    }
    if (m_job.onProgress && m_expectedBytes > 0 && !m_redirect)
        m_job.onProgress(std::min(1.0F, float(m_receivedBytes) / float(m_expectedBytes)));
    return !m_response.failed();
}

void Exchange::noteUpload(qint64 sentBytes)
{
    if (std::exchange(m_sentBytes, sentBytes) != sentBytes)
        m_lastActive = SteadyClock::now();
}

bool Exchange::endHop(CURLcode result)
{
    if (result != CURLE_OK) {
        const bool timedOut = result == CURLE_OPERATION_TIMEDOUT;
        return fail(timedOut ? HttpFailure::TimedOut : HttpFailure::Transport,
                    m_errorText[0] ? m_errorText : curl_easy_strerror(result));
    }
    // libcurl takes a connection that closes amid the headers for an answer without a body.
    if (!m_hasHead && !m_address.isFile())
        return fail(HttpFailure::Transport, "The connection closed before the answer was whole");
    if (!m_hasHead)
        takeHead();
    if (!m_redirect)
        return false;
    if (++m_redirectCount > maxRedirects)
        return fail(HttpFailure::Transport, "Too many redirects");
    Address target = std::move(*m_redirect);
    m_redirect.reset();
    redirectTo(std::move(target));
    return true;
}

std::optional<Address> Exchange::redirectTarget() const
{
    const Redirects policy = m_job.request.redirects;
    const QString location = m_response.headers.value("Location");
    if (policy == Redirects::Never || !isRedirect(m_response.status) || location.isEmpty())
        return std::nullopt;
    Address target = m_address.resolved(location);
    if (!target.isWeb() || (policy == Redirects::SameOrigin && !target.hasOriginOf(m_address)))
        return std::nullopt;
    return target;
}

void Exchange::redirectTo(Address target)
{
    HttpRequest& request = m_job.request;
    const bool becomesGet =
        m_response.status == HttpStatus::SeeOther
            ? request.method != "HEAD"
            : m_response.status < HttpStatus::SeeOther && request.method == "POST";
    if (becomesGet) {
        request.method = "GET";
        request.body.clear();
        request.headers.remove("Content-Type");
    }
    if (!target.hasOriginOf(m_address)) {
        request.headers.remove("Authorization");
        request.headers.remove("Cookie");
    }
    m_address = std::move(target);
    m_response = {};
    m_hasHead = false;
    m_receivedBytes = 0;
}

bool Exchange::mustStop()
{
    const HttpRequest& request = m_job.request;
    const auto now = SteadyClock::now();
    const auto exceeds = [now](SteadyClock::time_point since, std::chrono::milliseconds limit) {
        return limit.count() > 0 && now - since >= limit;
    };
    if (m_job.isCancelled()) {
        abort();
    } else if (exceeds(m_started, request.timeout) || exceeds(m_lastActive, request.stallTimeout) ||
               (m_hasHead ? exceeds(m_lastActive, request.readTimeout)
                          : exceeds(m_started, request.responseTimeout))) {
        fail(HttpFailure::TimedOut, "Request timed out");
    }
    return m_response.failed();
}

void Exchange::abort()
{
    fail(HttpFailure::Aborted, "Request aborted");
}

bool Exchange::fail(HttpFailure failure, const QString& text)
{
    // The first failure is the cause; libcurl then only reports that a callback refused to go on.
    if (!m_response.failed()) {
        m_response.failure = failure;
        m_response.failureText = text;
    }
    return false;
}

void Exchange::finish()
{
    // Growing by doubling leaves up to half the buffer unused, and caches keep bodies for long.
    m_response.body.squeeze();
    m_job.onDone(std::move(m_response));
}

} // namespace orbicard
