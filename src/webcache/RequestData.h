#pragma once

#include "webcache/CacheInfo.h"
#include "webcache/ResultObject.h"

#include <optional>

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

/// A decoded answer, shared by the memory tier and every request that it was delivered to.
///
/// Whoever displays it takes a count with `Ref` and gives it back with `UnRef`; the memory tier
/// disposes only results that nobody counts. Main thread only.
class RequestData {
public:
    RequestData() { Refresh(); }

    CacheInfoPtr CacheInfo = std::make_shared<Tarnstore::CacheInfo>();
    /// For the caller's own use; the validators that count are those in `CacheInfo`.
    QString ETag;
    QString LastModified;
    /// Estimated bytes in memory: the body's size until a kind of request knows better.
    qint64 MemorySize = 0;
    /// The network has since sent the body again, to requests that left the memory tier out.
    bool wasBypassed = false;

    void Ref();
    void UnRef();
    [[nodiscard]] bool Used() const { return _tick > 0; }

    /// Counts as a use now.
    void Refresh();
    /// Seconds since the app started, at the last use.
    [[nodiscard]] float HitTime() const { return _hitTime; }

    [[nodiscard]] bool Locked() const { return CacheInfo->locked(); }
    void setLocked(bool locked) { CacheInfo->setLocked(locked); }

    /// Bytes of the body.
    [[nodiscard]] qint64 Size() const { return _size; }

    void SetData(ResultObject object, qint64 size);
    [[nodiscard]] const ResultObject& Data() const { return _data; }

    /// The result as each kind; null or none when it is of another kind, or disposed.
    [[nodiscard]] QImage texture() const;
    [[nodiscard]] std::optional<QByteArray> bytes() const;
    [[nodiscard]] std::optional<QString> text() const;
    [[nodiscard]] std::shared_ptr<const SoundClip> audioClip() const;
    [[nodiscard]] std::shared_ptr<const Bundle> assetBundle() const;

    /// Lets go of a texture, clip or bundle; what was made from it stays. Bytes and text stay too.
    void Dispose();

private:
    qint32 _tick = 0;
    qint64 _size = 0;
    float _hitTime = 0;
    ResultObject _data;
};

using RequestDataPtr = std::shared_ptr<RequestData>;

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
