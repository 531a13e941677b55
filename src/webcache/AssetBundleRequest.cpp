#include "webcache/AssetBundleRequest.h"

#include "platform/scene/bundle/Bundle.h"
#include "webcache/Transfer.h"

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

AssetBundleRequest::AssetBundleRequest(QString url, std::any tag, QString method)
    : Request(std::move(url), ResultKind::AssetBundle, std::move(tag), std::move(method))
{
}

std::unique_ptr<Transfer> AssetBundleRequest::CreateWebRequest(const QString& url) const
{
    return std::make_unique<Transfer>(url, [](const QByteArray& body) {
        return std::make_shared<const Bundle>(Bundle::parse(body));
    });
}

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
