#include "platform/net/curl/Address.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <curl/curl.h>

#include <memory>

namespace orbicard {
namespace {

constexpr QLatin1StringView filePrefix("file://");

/// Escapes the bytes that cannot travel. The host is left alone: libcurl converts it.
QByteArray wireForm(const QString& url)
{
    // Callers join "file://" and a path as it is, which may hold "%", "?" or "#".
    if (url.startsWith(filePrefix, Qt::CaseInsensitive)) {
        const QString path = url.mid(filePrefix.size());
        if (path.startsWith('/') && QFileInfo::exists(path))
            return "file://" + QDir::cleanPath(path).toUtf8().toPercentEncoding("/");
    }

    static const QRegularExpression schemeAndHost(R"(^[^/?#\x00-\x20]*//[^/?#\x00-\x20]*)");
    const qsizetype pathStart = schemeAndHost.match(url).capturedLength();
    // Qt escapes "%" even when told to spare it, so that one escape is taken back.
    QByteArray rest =
        url.mid(pathStart).toUtf8().toPercentEncoding(R"(!"#$&'()*+,/:;<=>?@[\]^`{|})");
    return url.left(pathStart).toUtf8() + rest.replace("%25", "%");
}

using ParsedUrl = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

/// The parser that will make the connection is the one to ask where an address leads.
ParsedUrl parse(const QByteArray& text)
{
    ParsedUrl url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, text.constData(), 0) != CURLUE_OK)
        url.reset();
    return url;
}

QByteArray partOf(const ParsedUrl& url, CURLUPart which)
{
    char* text = nullptr;
    curl_url_get(url.get(), which, &text, which == CURLUPART_PORT ? CURLU_DEFAULT_PORT : 0);
    QByteArray part(text);
    curl_free(text);
    return part;
}

} // namespace

Address::Address(const QString& url) : m_text(wireForm(url))
{
    if (const ParsedUrl parsed = parse(m_text)) {
        m_scheme = partOf(parsed, CURLUPART_SCHEME).toLower();
        m_host = partOf(parsed, CURLUPART_HOST).toLower();
        m_port = partOf(parsed, CURLUPART_PORT);
    }
}

Address Address::resolved(const QString& reference) const
{
    const ParsedUrl url = parse(m_text);
    if (!url ||
        curl_url_set(url.get(), CURLUPART_URL, wireForm(reference).constData(), 0) != CURLUE_OK)
        return Address(QString());
    return Address(QString::fromUtf8(partOf(url, CURLUPART_URL)));
}

bool Address::namesRegularFile() const
{
    const QByteArray path = QByteArray::fromPercentEncoding(partOf(parse(m_text), CURLUPART_PATH));
    return QFileInfo(QFile::decodeName(path)).isFile();
}

bool Address::isLoopback() const
{
    return m_host == "localhost" || m_host == "127.0.0.1" || m_host == "[::1]";
}

bool Address::hasOriginOf(const Address& other) const
{
    return m_scheme == other.m_scheme && m_host == other.m_host && m_port == other.m_port;
}

} // namespace orbicard
