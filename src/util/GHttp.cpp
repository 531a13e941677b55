#include "util/GHttp.h"

#include "util/Utils.h"
#include "util/WebClient.h"
#include "util/detail/Pattern.h"
#include "util/detail/Texts.h"

#include <QStringDecoder>

namespace orbicard::Brisma::inline Utility {

namespace {

QString textOf(const HttpResponse& response)
{
    static const Pattern charset(R"(charset="?([\w\-]+))", Qt::CaseInsensitive);
    const QByteArray name =
        charset.findAll(response.headers.value("Content-Type"), 1).value(0).toLatin1();
    const bool isKnown = !name.isEmpty() && QStringDecoder(name.constData()).isValid();
    return isKnown ? decodeDocument(response.body, name) : decodeDocument(response.body);
}

} // namespace

QByteArray GHttp::getBytesByUrl(const QString& url)
{
    return WebClient().send({.url = url}).body;
}

QString GHttp::getStrByUrl(const QString& url)
{
    return textOf(WebClient().send({.url = url}));
}

QString GHttp::HttpPost(const QString& url, const QString& data)
{
    return textOf(WebClient().send(WebClient::formPost(url, data)));
}

QString GHttp::QuestServer(const QString& _url)
{
    return present(decodeDocument(getBytesByUrl(_url)).trimmed());
}

QString GHttp::GetMD5Hash(const QString& input)
{
    return Utils::MD5(input);
}

} // namespace orbicard::Brisma::inline Utility
