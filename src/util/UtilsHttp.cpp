#include "platform/core/Files.h"
#include "util/Utils.h"
#include "util/WebClient.h"
#include "util/detail/FileErrors.h"
#include "util/detail/Texts.h"

#include <QSaveFile>
#include <QUrl>

namespace orbicard::Brisma::inline Utility {

namespace {

constexpr std::chrono::seconds postTimeout{10};
constexpr std::chrono::seconds getTimeout{15};
constexpr auto browserAgent = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.2; SV1; "
                              ".NET CLR 2.0.50727; .NET CLR 2.0.50727)";
constexpr auto byteOrderMark = "\xEF\xBB\xBF";

QString fetchText(HttpRequest request)
{
    return decodeDocument(WebClient().send(std::move(request)).body);
}

} // namespace

QString Utils::HttpPost(const QString& url, const QString& param)
{
    if (url.isEmpty())
        throw std::invalid_argument("url is absent or empty");
    HttpRequest request = WebClient::formPost(url, param);
    request.timeout = postTimeout;
    if (url.startsWith("https", Qt::CaseInsensitive))
        request.version = HttpVersion::Http1_0;
    return present(fetchText(std::move(request)).trimmed());
}

bool Utils::CheckValidationResult(const void* /*sender*/, const QByteArray& /*certificate*/,
                                  const QByteArrayList& /*chain*/, const QStringList& errors)
{
    return errors.isEmpty();
}

QString Utils::HttpGet(const QString& url)
{
    return fetchText({.url = url,
                      .headers = {{"Accept", "*/*"}},
                      .timeout = getTimeout,
                      .redirects = Redirects::Never});
}

bool Utils::DownFile(const QString& orgUrl, const QString& savePath, const QString& fileName)
{
    CreateDir(savePath);
    QSaveFile file(savePath + required(fileName));
    raiseUnless(file.open(QIODevice::WriteOnly), file);
    WebClient().download(orgUrl, file);
    return true;
}

QString Utils::GetPageContent(const QUrl& Url, const QByteArray& encoding)
{
    return decodeDocument(WebClient().send({.url = Url.toString(QUrl::FullyEncoded)}).body,
                          encoding);
}

bool Utils::CreateHTMLPage(const QString& strsavepath, const QString& strhttpurl,
                           const QString& strfilename)
{
    const QString path = required(strsavepath) + required(strfilename);
    CreateDir(strsavepath);
    const QString page = fetchText({.url = strhttpurl,
                                    .headers = {{"User-Agent", browserAgent},
                                                {"Accept", "*/*"},
                                                {"Content-Type", "text/html"}}});
    if (!Files::writeAtomically(path, byteOrderMark + page.toUtf8() + '\n'))
        throw std::runtime_error(path.toStdString() + ": cannot be written");
    return true;
}

} // namespace orbicard::Brisma::inline Utility
