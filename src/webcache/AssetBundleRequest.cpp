#include "webcache/AssetBundleRequest.h"

#include "platform/scene/bundle/Bundle.h"
#include "webcache/Transfer.h"

#include <QUrl>

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

AssetBundleRequest::AssetBundleRequest(QString url, std::any tag, QString method)
    : Request(std::move(url), ResultKind::AssetBundle, std::move(tag), std::move(method))
{
}

std::unique_ptr<Transfer> AssetBundleRequest::CreateWebRequest(const QString& url) const
{
    // Named by the last part of the request's own address, also when the body is read back from
    // the cache. Without one, the address stands for it, but not its query, which may hold a token.
    const QUrl address(Url());
    const QString name = address.fileName().isEmpty()
                             ? address.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveFragment)
                             : address.fileName();
    return std::make_unique<Transfer>(url, [name](const QByteArray& body) {
        return std::make_shared<const Bundle>(Bundle::parseTelling(body, name));
    });
}

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
