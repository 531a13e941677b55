#include "support/app/AppFixture.h"

#include "api/ArApiProvider.h"

#include <QFile>

namespace orbicard {

void AppFixture::startService()
{
    demo::DemoService::Options options = site.options();
    if (!QFile::exists(site.path("catalog.json")))
        options.contentFolder = demoContent();
    service.emplace(std::move(options));

    site.write("settings.json", service->settings().toJson());
    settings = Settings::load(site.path("settings.json"));
}

void AppFixture::launch(const QStringList& cameras)
{
    if (!service)
        startService();
    app.emplace(settings, cameras);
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

QString AppFixture::demoContent(const QString& name)
{
    return DEMO_CONTENT "/" + name;
}

} // namespace orbicard
