/*
 * Runs the whole app against a local demo service and a staged camera. `launch` and `logIn` start
 * the service if need be; the card helpers then change the picture and run frames until the
 * tracker and the loader have reacted.
 */
#include "support/app/AppFixture.h"

#include "api/ArApiProvider.h"
#include "ar/Current.h"
#include "ar/loading/InstantiateModelPrefab.h"
#include "ar/recognition/ImageCloudRecognizerController.h"

#include <QFile>

namespace orbicard {
namespace {

const Studio upright{.size = {360, 640}};

CardAnchor* trackedCard()
{
    return Scene::current().root().componentBelow<ImageTracker>()->trackedAnchor();
}

QImage demoCard(const QString& name)
{
    return QImage(DEMO_CONTENT "/cards/" + name + ".jpg");
}

} // namespace

void AppFixture::startService()
{
    demo::DemoService::Options options = site.options();
    // A test that has written its own catalogue into the site keeps it; otherwise the demo content
    // is served.
    if (!QFile::exists(site.path("catalog.json")))
        options.contentFolder = demoContent();
    service.emplace(std::move(options));

    site.write("settings.json", service->settings().toJson());
    settings = Settings::load(site.path("settings.json"));
}

void AppFixture::launch()
{
    if (!service)
        startService();
    app.emplace(
        settings, [this] { return cameras; }, ImageTracker::Mode::Synchronous);
    user.showWindow();
}

void AppFixture::quit()
{
    app.reset();
    device.emplace(device->storage());
}

void AppFixture::logIn(const QString& phone)
{
    if (!service)
        startService();
    // Without a running app, the API has to be initialised here before it can be used.
    if (!app)
        ArApiProvider::initialise(
            {settings.api.baseUrl, settings.api.appKey, settings.api.appSecret});

    const auto api = ArApiProvider::Instance();
    const auto sent = api->App.SendLoginSmsAsync(phone);
    ASSERT_TRUE(runUntil([&] { return sent.isFinished(); }));
    const auto account = api->Account.LoginAsync(phone, site.smsCode(phone));
    ASSERT_TRUE(runUntil([&] { return account.isFinished(); }));
    ArApiProvider::Reset(account.result().value());
}

void AppFixture::showCard(const QString& name)
{
    showCard(demoCard(name));
}

void AppFixture::showCard(const QImage& picture, const CardPlace& place)
{
    camera->show(upright.photograph(picture, place));
}

bool AppFixture::awaitCard()
{
    return runUntil([this] {
        const auto& progress = ImageCloudRecognizerController::inScene()->progress();
        // `runUntil` leaves the clock alone here, so time moves on by 0.1 s per round, but only
        // while no card is tracked and no recognition is running; a running one thus uses up no
        // extra time.
        if (!trackedCard() && !(progress && progress->Running))
            clock.advance(0.1s);
        return trackedCard() != nullptr;
    });
}

void AppFixture::scanCard(const QString& name)
{
    scanCard(demoCard(name));
}

void AppFixture::scanCard(const QImage& picture)
{
    // A card still tracked would satisfy `awaitCard` at once, before the new picture was looked
    // at.
    if (trackedCard())
        hideCard();
    showCard(picture);
    ASSERT_TRUE(awaitCard());
    ASSERT_TRUE(runUntil([] {
        const auto* loader = Current::targetComponent<InstantiateModelPrefab>();
        // No loader at all also counts as finished.
        return !loader || !loader->isBusy();
    }));
}

void AppFixture::hideCard()
{
    camera->show(upright.expose({}, {}));
    // The tracker forgives some misses, so the empty picture must last longer than that before the
    // card counts as lost.
    step(ImageTracker::missesForgiven + 2);
}

QString AppFixture::demoContent(const QString& name)
{
    return DEMO_CONTENT "/" + name;
}

} // namespace orbicard
