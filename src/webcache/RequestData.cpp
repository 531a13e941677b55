/*
 * Holds one decoded answer in a variant, with a use count and the time of last use for the memory
 * tier. `SetData` fills it, the typed getters read it through `as`, and `Dispose` empties it.
 */
#include "webcache/RequestData.h"

#include "platform/core/Clock.h"

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {
namespace {

template <class Kind>
std::optional<Kind> as(const ResultObject& object)
{
    const auto* value = std::get_if<Kind>(&object);
    return value ? std::optional(*value) : std::nullopt;
}

} // namespace

void RequestData::Ref()
{
    // Taking a count also renews the time of last use; `UnRef` leaves that time alone.
    ++_tick;
    Refresh();
}

void RequestData::UnRef()
{
    // An extra call at 0 stays at 0, so the next `Ref` still gives 1.
    _tick = std::max(_tick - 1, 0);
}

void RequestData::Refresh()
{
    _hitTime = static_cast<float>(Clock::elapsed().count());
}

void RequestData::SetData(ResultObject object, qint64 size)
{
    _data = std::move(object);
    // Overwrites any better estimate, so a request must refine `MemorySize` after this.
    _size = MemorySize = size;
}

QImage RequestData::texture() const
{
    return as<QImage>(_data).value_or(QImage());
}

std::optional<QByteArray> RequestData::bytes() const
{
    return as<QByteArray>(_data);
}

std::optional<QString> RequestData::text() const
{
    return as<QString>(_data);
}

std::shared_ptr<const SoundClip> RequestData::audioClip() const
{
    return as<std::shared_ptr<const SoundClip>>(_data).value_or(nullptr);
}

std::shared_ptr<const Bundle> RequestData::assetBundle() const
{
    return as<std::shared_ptr<const Bundle>>(_data).value_or(nullptr);
}

void RequestData::Dispose()
{
    if (!bytes() && !text())
        _data = {};
}

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
