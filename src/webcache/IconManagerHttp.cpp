/*
 * Works through a queue of picture loads one by one and shares the results as counted textures. A
 * load waits in `_items` until `run` takes it, over several frames, or `IORun`, in one go; both
 * pass the outcome to `finish`, which pools the picture and answers the handler. `_started` tells
 * whether a worker is active, so that a new load starts one only when there is none. `trimPool`
 * later disposes textures that nobody counts.
 */
#include "webcache/IconManagerHttp.h"

#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "platform/scene/Scene.h"
#include "webcache/CallHandler.h"
#include "webcache/Transfer.h"
#include "webcache/Utils.h"

namespace orbicard {
namespace {

constexpr int trimmedPoolSize = 8;

void handOut(const std::shared_ptr<SharedTexture>& texture, const LoadItemHttp& item)
{
    // A count that nobody receives would never come back.
    if (item.onSuccess) {
        ++texture->refCount;
        callHandler(item.onSuccess, texture);
    }
}

} // namespace

IconManagerHttp& IconManagerHttp::inst()
{
    if (!_instance) {
        SceneObject& holder = Scene::current().create("IconManagerHttp");
        Scene::current().keepAcrossLoads(holder);
        _instance = &holder.addComponent<IconManagerHttp>();
    }
    return *_instance;
}

void IconManagerHttp::onCreated()
{
    startRoutine(trimPool());
}

void IconManagerHttp::LoadIcon(QString url, LoadCompleteCallbackHttp onSuccess,
                               LoadErrorCallbackHttp onFail)
{
    _items.push_back({std::move(url), std::move(onSuccess), std::move(onFail)});
    if (!_started)
        startRoutine(run());
}

Routine IconManagerHttp::run()
{
    // Set before any handler can run: a handler that queues another load must find a worker
    // active, or it would start a second one. The loop below then picks that load up.
    setStarted(true);
    // A loop of its own, as clang-tidy 16 loses the test in a `while` that declares the item.
    while (true) {
        const auto item = takeNextUnpooled();
        if (!item)
            break;
        const auto transfer = Transfer::ofPicture(item->url, true);
        transfer->send(0s);
        // At least one frame passes before the first test, so even a quick transfer is not
        // answered within `LoadIcon`.
        do
            co_await nextFrame();
        while (!transfer->isDone());

        if (const auto* picture = std::get_if<QImage>(&transfer->decoded()))
            finish(*item, *picture, {});
        else
            finish(*item, {}, transfer->errorText());
    }
    setStarted(false);
}

void IconManagerHttp::IORun()
{
    // `run` may be suspended in the middle of a transfer. Its state is put back at the end, so
    // that it still counts as active.
    const bool wasStarted = _started;
    setStarted(true);
    while (true) {
        const auto item = takeNextUnpooled();
        if (!item)
            break;
        finish(*item, LoadImageByte(item->url), "Cannot read the picture " + item->url);
    }
    setStarted(wasStarted);
}

QImage IconManagerHttp::LoadImageByte(const QString& path)
{
    return Tarnstore::Utils::LoadPNGFromDisk(path);
}

std::shared_ptr<SharedTexture> IconManagerHttp::pooled(const QString& url) const
{
    return _pool.value(url);
}

void IconManagerHttp::setStarted(bool started)
{
    _started = started;
    PlatformUtils::Downloading = started;
}

std::optional<LoadItemHttp> IconManagerHttp::takeNextUnpooled()
{
    while (!_items.empty()) {
        // The item leaves the queue before its handler runs, as that handler may queue further
        // loads.
        LoadItemHttp item = std::move(_items.front());
        _items.pop_front();
        const auto texture = pooled(item.url);
        if (!texture)
            return item;
        handOut(texture, item);
    }
    return std::nullopt;
}

void IconManagerHttp::finish(const LoadItemHttp& item, const QImage& picture, const QString& error)
{
    if (picture.isNull()) {
        HalvoDebug::Log(error);
        callHandler(item.onFail, error);
        return;
    }
    // `IORun` may have pooled the address while `run` waited for its transfer. The pooled texture
    // then stays and the new picture is dropped, so that consumers share one object and one count.
    if (!_pool.contains(item.url)) {
        _pool.insert(item.url, std::make_shared<SharedTexture>(picture));
        m_poolOrder << item.url;
    }
    handOut(pooled(item.url), item);
}

Routine IconManagerHttp::trimPool()
{
    co_await delay(POOL_CHECK_TIME);
    if (_pool.size() <= MAX_POOL_SIZE)
        co_return;
    // With 12 textures that nobody counts, the four oldest go and 8 stay. Counted ones are
    // skipped, so more than 8 can remain.
    for (const QString& url : std::as_const(m_poolOrder)) {
        if (_pool.size() > trimmedPoolSize && pooled(url)->refCount == 0)
            _pool.take(url)->dispose();
    }
    // This waits until the loop is over, because the loop walks the same list.
    m_poolOrder.removeIf([this](const QString& url) { return !_pool.contains(url); });
}

} // namespace orbicard
