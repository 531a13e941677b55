#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"
#include "platform/ui/SharedTexture.h"

#include <QHash>
#include <QStringList>

#include <deque>

namespace orbicard {

/// Is handed one count of the texture, which it gives back by lowering `refCount`.
using LoadCompleteCallbackHttp = Callback<const std::shared_ptr<SharedTexture>&>;
using LoadErrorCallbackHttp = Callback<const QString&>;

/// One load that waits its turn.
struct LoadItemHttp {
    QString url;
    LoadCompleteCallbackHttp onSuccess;
    LoadErrorCallbackHttp onFail;
};

/// Fetches the pictures of the UI's loaders, one at a time and in order, and pools them by address.
///
/// It is separate from the web cache: there is no disk tier and no expiry. The pool is trimmed just
/// once, `POOL_CHECK_TIME` after it was made. Main thread only.
class IconManagerHttp : public Component {
public:
    static constexpr Seconds POOL_CHECK_TIME = 30s;
    static constexpr int MAX_POOL_SIZE = 10;

    /// Created on first use; it survives scene loads.
    [[nodiscard]] static IconManagerHttp& inst();

    /// While nothing else is loading, a pooled address is answered before this returns.
    /// `PlatformUtils::Downloading` is set for as long as the queue is being worked through.
    void LoadIcon(QString url, LoadCompleteCallbackHttp onSuccess, LoadErrorCallbackHttp onFail);

    /// Works through the queue at once, reading each address as a local path.
    void IORun();
    /// Null when the file is missing or no picture.
    [[nodiscard]] static QImage LoadImageByte(const QString& path);

    /// None when the address is not in the pool.
    [[nodiscard]] std::shared_ptr<SharedTexture> pooled(const QString& url) const;

protected:
    void onCreated() override;

private:
    Routine run();
    Routine trimPool();
    void setStarted(bool started);

    /// Answers pooled addresses from the front of the queue, and takes the first that is not.
    [[nodiscard]] std::optional<LoadItemHttp> takeNextUnpooled();
    /// A null picture is a failure.
    void finish(const LoadItemHttp& item, const QImage& picture, const QString& error);

    static inline Weak<IconManagerHttp> _instance;

    std::deque<LoadItemHttp> _items;
    bool _started = false;
    QHash<QString, std::shared_ptr<SharedTexture>> _pool;
    /// The pool's addresses, oldest first.
    QStringList m_poolOrder;
};

} // namespace orbicard
