/*
 * Builds a request step by step, derives its cache key and hands it to the web cacher. The setters
 * only store values; `Load` then fixes the full address, the key and the tier options, and passes
 * the request on. Whoever answers it reports through `OnProgress` and finally `OnCallback`, which
 * ends the loading state. `_loading` guards the whole span, so one object carries one load at a
 * time.
 */
#include "webcache/Request.h"

#include "platform/core/ProcessState.h"
#include "webcache/CallHandler.h"
#include "webcache/Transfer.h"
#include "webcache/WebCacher.h"

#include <QRegularExpression>

#include <array>

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {
namespace {

qint64& _srid = ProcessState::variable<qint64>();

// Returns the part of the input that identifies the request: the first capture group, or the whole
// match if the pattern has no group. An invalid or unmatched pattern is logged and the whole input
// is used. On the short path an input without a line break is kept whole, as `left` takes -1 for
// everything.
QString selectedBy(const QString& pattern, const QString& input)
{
    // A list asks for a thousand keys at once, and compiling an expression for each would show.
    if (pattern == Request::KEY_PATTEN_DEFAULT)
        return input.left(input.indexOf('\n'));

    const QRegularExpression expression(pattern, QRegularExpression::UseUnicodePropertiesOption);
    if (expression.isValid()) {
        if (const auto match = expression.match(input); match.hasMatch())
            return match.captured(expression.captureCount() > 0 ? 1 : 0);
    }
    Log::error("invild key patten:" + pattern);
    return input;
}

} // namespace

QString nameOf(ESourceType source)
{
    // Indexed by the numeric value of the source, so the order must follow the enumerators.
    static const std::array<QString, 4> names{"None", "Origin", "Disk", "Memory"};
    return names.at(static_cast<std::size_t>(source));
}

Request::Request(QString url, ResultKind targetType, std::any tag, QString method)
    : _tag(std::move(tag)),
      _targetType(targetType),
      _rid(++_srid),
      _url(std::move(url)),
      _method(std::move(method))
{
}

Request& Request::SetKeyGeneratePatten(QString pattern)
{
    _keyGeneratePatten = std::move(pattern);
    return *this;
}

Request& Request::SetQuery(NameValues query)
{
    _query = std::move(query);
    return *this;
}

Request& Request::SetHeader(NameValues header)
{
    _header = std::move(header);
    return *this;
}

Request& Request::SetBody(QByteArray body)
{
    _body = std::move(body);
    return *this;
}

Request& Request::SetCallback(RequestEventHanlder callback)
{
    _callback = std::move(callback);
    return *this;
}

Request& Request::SetProgress(RequestProgressEventHanlder progress)
{
    _progress = std::move(progress);
    return *this;
}

// The request must be owned by a `shared_ptr`, as it passes itself on. A call during a running
// load is ignored, options included. The missing cacher is reported before `_loading` is set, so
// the request can be loaded again after the exception.
Request& Request::Load(bool memoryCache, bool diskCache, int timeout, bool diskCacheAsResp)
{
    if (_loading)
        return *this;
    WebCacher* cacher = WebCacher::Instance();
    if (!cacher)
        throw std::logic_error("the scene has no web cacher, and none may be created");

    _loading = true;
    _timeout = timeout;
    _fullUrl = GetFullUrl(_url, _query);
    _key = GetKey(_fullUrl, _method, _keyGeneratePatten);
    _memoryCache = memoryCache;
    _diskCache = diskCache;
    _diskCacheAsResponse = diskCacheAsResp;
    cacher->Request(shared_from_this());
    return *this;
}

Request& Request::Send(int timeout)
{
    return Load(false, false, timeout, true);
}

Request& Request::Cancel()
{
    if (WebCacher* cacher = WebCacher::existing(); cacher && _loading)
        cacher->Stop(shared_from_this());
    return *this;
}

ResultObject Request::GetData(const Transfer& transfer) const
{
    return transfer.decoded();
}

std::unique_ptr<Transfer> Request::CreateWebRequest(const QString& url) const
{
    return std::make_unique<Transfer>(url);
}

Request& Request::OnProgress(float progress)
{
    callHandler(_progress, *this, progress);
    return *this;
}

Request& Request::OnCallback(bool success, qint64 code, const QString& error)
{
    // The handler may drop the last other reference, yet `_loading` is written after it returns.
    // Until then the request counts as loading, so a `Load` from inside the handler does nothing.
    const RequestPtr keptAlive = shared_from_this();
    CalculateMemorySize();
    callHandler(_callback, *this, success, code, error);
    _loading = false;
    return *this;
}

// The test runs for each pair, so "a/b" with x=1 and y=2 becomes "a/b?x=1&y=2", and an address
// that already has a query is extended with '&'. Names and values go in as they are, so the caller
// must escape them.
QString Request::GetFullUrl(const QString& url, const NameValues& query)
{
    QString full = url;
    for (const auto& [name, value] : query)
        full += (full.contains('?') ? '&' : '?') + name + '=' + value.toString();
    return full;
}

// Headers and body take no part in the key: requests that differ only there share one.
QString Request::GetKey(const QString& input, const QString& method, const QString& regexPatten)
{
    return QString::number(hashOf(selectedBy(regexPatten, input) + "_m_" + method));
}

// Characters at even positions feed the first lane, those at odd positions the second, up to the
// first null character. For "a" the first lane goes from 5381 to 177573 and, after the XOR with
// 97, to 177604. The arithmetic is unsigned so that it may wrap; the result can be negative. The
// disk tier names its files by this number, so another formula would no longer find them.
qint32 Request::hashOf(QStringView text)
{
    std::array<quint32, 2> lanes{5381, 5381};
    for (qsizetype i = 0; i < text.size() && !text[i].isNull(); ++i) {
        quint32& lane = lanes[i % 2];
        lane = (lane * 33) ^ text[i].unicode();
    }
    return static_cast<qint32>(lanes[0] + lanes[1] * 1566083941u);
}

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
