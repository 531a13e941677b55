/*
 * Opens the desktop device on a temporary data folder and checks how launches share that folder,
 * how signals and links arrive, and which facts are read from device files. A second launch is
 * played by a thread of the same process, while the main thread goes on running the loop in which
 * the first one answers. A killed app is played by the child process of a death test.
 */
#include "platform/core/Files.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/desktop/DesktopSystemInfo.h"
#include "platform/device/desktop/QuitSignals.h"
#include "platform/device/desktop/SingleInstance.h"
#include "support/LoopFixture.h"

#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace orbicard {
namespace {

using testing::ElementsAre;

class DesktopDeviceTest : public LoopFixture {
protected:
    /// Starts the app a second time; true when that launch found the first and gave way.
    bool relaunch(const QString& link)
    {
        std::atomic<bool> gaveWay = false;
        // The claim runs on its own thread because the main thread must stay free to serve the
        // running instance. `wait(0)` only asks whether the thread has finished, without blocking.
        const std::unique_ptr<QThread> launch(
            QThread::create([&] { gaveWay = !SingleInstance::claim(dataFolder, link); }));
        launch->start();
        return runUntil([&] { return launch->wait(0); }) && gaveWay;
    }

    QTemporaryDir folder;
    /// Longer than the path of a socket may be.
    QString dataFolder = folder.filePath(QString(120, 'd') + "/数据");
};

TEST_F(DesktopDeviceTest, ASecondLaunchHandsItsLinkToTheRunningApp)
{
    auto device = openDesktopDevice({.dataFolder = dataFolder + '/', .launchUrl = "first"});
    // The slash added at the end when opening is not part of the reported folder.
    EXPECT_EQ(device->dataFolder(), dataFolder);
    EXPECT_EQ(device->launchUrl(), "first");
    QStringList heard;
    device->onLinkOpened.add([&](const QString& link) { heard << link; });
    device->onRelaunched.add([&] { heard << "raise"; });

    EXPECT_TRUE(relaunch("orbicard://album?num=青\n1"));
    EXPECT_TRUE(relaunch(""));
    // A link is announced before the raise, with its line feed intact; an empty link brings the
    // raise alone.
    EXPECT_THAT(heard, ElementsAre("orbicard://album?num=青\n1", "raise", "raise"));

    device.reset();
    // With the device gone the claim is free, so this launch becomes the first and `relaunch`
    // returns false.
    EXPECT_FALSE(relaunch("nobody there"));
}

TEST_F(DesktopDeviceTest, AnAppThatWasKilledDoesNotBlockTheNext)
{
    const auto startAndDie = [&] {
        const auto device = openDesktopDevice({.dataFolder = dataFolder});
        // SIGKILL cannot be handled, so the device's destructor does not run and its lock file
        // stays behind.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(startAndDie(), testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(QFile::exists(dataFolder + "/instance.lock"));
    // Takes away what the left-over address points to, so the next start meets an address that
    // leads nowhere.
    QFile::remove(Files::read(dataFolder + "/instance.address").value());

    EXPECT_NE(openDesktopDevice({.dataFolder = dataFolder}), nullptr);
}

TEST_F(DesktopDeviceTest, AnUnusableDataFolderIsNamed)
{
    // A file now stands where the folder is needed, so opening has to throw, with the path in the
    // message.
    ASSERT_TRUE(Files::writeAtomically(dataFolder, "a file"));
    EXPECT_THAT(
        [&] { openDesktopDevice({.dataFolder = dataFolder}); },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(dataFolder.toStdString())));
}

TEST_F(DesktopDeviceTest, SigtermBecomesACallFromTheEventLoop)
{
    int calls = 0;
    const QuitSignals quitSignals([&] { ++calls; });
    std::raise(SIGTERM);
    // `raise` has returned by now, yet the callback waits until the event loop runs.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(runUntil([&] { return calls == 1; }));
}

TEST_F(DesktopDeviceTest, OnlyWebAddressesReachTheDesktop)
{
    const auto device = openDesktopDevice({.dataFolder = dataFolder});
    for (const char* url : {"file://host/bin/sh", "/bin/sh", "smb://host/share", "--help"}) {
        EXPECT_FALSE(device->urlOpener().open(url));
        EXPECT_EQ(logged().last(), QString("Not opened, since it is no web address: ") + url);
    }
}

TEST_F(DesktopDeviceTest, FactsComeFromTheKernelsListOfDevices)
{
    const DesktopSystemInfo info(folder.path());
    // An empty folder gives -1 for an unknown battery level, while the memory size does not depend
    // on this folder.
    EXPECT_EQ(info.facts().batteryLevel, -1);
    EXPECT_GT(info.facts().systemMemoryMegabytes, 0);

    // The mouse also calls itself a battery but has the scope "Device", so it must not be taken
    // for the battery of the machine.
    const std::pair<const char*, const char*> files[] = {
        {"dmi/id/product_name", "Slate 13\n"},
        {"drm/card0/device/device", "0x73bf\n"},
        {"drm/card0/device/mem_info_vram_total", "8589934592\n"},
        {"power_supply/A-mouse/type", "Battery\n"},
        {"power_supply/A-mouse/scope", "Device\n"},
        {"power_supply/AC/type", "Mains\n"},
        {"power_supply/BAT0/type", "Battery\n"},
        {"power_supply/BAT0/status", "Not charging\n"},
        {"power_supply/BAT0/capacity", "75\n"}};
    for (const auto& [name, content] : files)
        ASSERT_TRUE(Files::writeAtomically(folder.filePath(name), content));

    // The same `info` object sees files written after its construction, so the facts are read at
    // the call.
    const DeviceFacts facts = info.facts();
    EXPECT_EQ(facts.model, "Slate 13");
    EXPECT_EQ(facts.graphicsId, 0x73bf);
    // 8589934592 bytes / 1048576 = 8192 megabytes.
    EXPECT_EQ(facts.graphicsMemoryMegabytes, 8192);
    EXPECT_EQ(facts.batteryState, BatteryState::NotCharging);
    EXPECT_EQ(facts.batteryLevel, 0.75F);
}

} // namespace
} // namespace orbicard
