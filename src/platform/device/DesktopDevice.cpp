/*
 * Assembles the desktop's `Device`. `openDesktopDevice` prepares the data folder, claims it for
 * this process and only then builds the device on it. From there on, the device turns window,
 * focus and relaunch notices into its own events, and hands out its members as the services that
 * the app asks for, with one shell object behind three of them.
 */
#include "platform/device/DesktopDevice.h"

#include "platform/device/LocalAnalytics.h"
#include "platform/device/desktop/DesktopDisplay.h"
#include "platform/device/desktop/DesktopKeyStore.h"
#include "platform/device/desktop/DesktopShell.h"
#include "platform/device/desktop/DesktopSystemInfo.h"
#include "platform/device/desktop/QuitSignals.h"
#include "platform/device/desktop/SingleInstance.h"

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QWindow>

namespace orbicard {
namespace {

class DesktopDevice final : public Device {
public:
    DesktopDevice(const QString& dataFolder, const DesktopOptions& options,
                  std::unique_ptr<SingleInstance> instance)
        : Device(dataFolder, options.platform, options.launchUrl),
          m_instance(std::move(instance)),
          m_keyStore(dataFolder + "/storage.key", DesktopKeyStore::systemKeychain()),
          m_shell(options.pictureFolder),
          m_analytics(dataFolder + "/analytics.jsonl"),
          m_quitSignals([this] { quit(); })
    {
        // A link is raised before the relaunch itself, so listeners to the relaunch run when the
        // link has already been announced.
        m_instance->onRelaunched.add([this](const QString& link) {
            if (!link.isEmpty())
                onLinkOpened.raise(link);
            onRelaunched.raise();
        });
        // `m_connections` is the context object here and below: destroying it disconnects these
        // lambdas, which capture `this`.
        QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &m_connections,
                         [this](Qt::ApplicationState state) { followState(state); });
    }

    ~DesktopDevice() override
    {
        // While the folder is still ours: the next app may start as soon as the claim is given up.
        preferences().save();
    }

    SystemInfo& system() override { return m_system; }
    KeyStore& keyStore() override { return m_keyStore; }
    UrlOpener& urlOpener() override { return m_shell; }
    Analytics& analytics() override { return m_analytics; }
    Permissions& permissions() override { return m_shell; }
    DisplayControl& display() override { return m_display; }
    PictureLibrary& pictures() override { return m_shell; }

    void quit() override
    {
        // Queued, so that it also works before the event loop has started.
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
    }

private:
    // Runs on each change of the application's state. Besides tracking focus, it is where the
    // window to watch is found, as none need exist yet when the device is built.
    void followState(Qt::ApplicationState state)
    {
        // Inactive, hidden and suspended all count as having no focus.
        const bool hasFocus = state == Qt::ApplicationActive;
        // Stores the new value and compares the old one, so that going from inactive to hidden
        // raises nothing.
        if (std::exchange(m_hasFocus, hasFocus) != hasFocus)
            onFocusChanged.raise(hasFocus);

        // A desktop never suspends an app; its nearest thing is a minimised window.
        if (QWindow* window = QGuiApplication::focusWindow(); window && window != m_window) {
            // Remembered so that regaining focus in the same window does not connect it a second
            // time.
            m_window = window;
            QObject::connect(
                window, &QWindow::windowStateChanged, &m_connections,
                [this](Qt::WindowState now) { setPaused(now == Qt::WindowMinimized); });
        }
    }

    void setPaused(bool paused)
    {
        // Analytics is told of every window state change, even from normal to maximised; listeners
        // to `onPauseChanged` hear only real changes.
        m_analytics.setPaused(paused);
        if (std::exchange(m_isPaused, paused) != paused)
            onPauseChanged.raise(paused);
    }

    // Declared first, so destroyed after the members below: the claim on the folder outlasts the
    // key store and the analytics that work in it.
    std::unique_ptr<SingleInstance> m_instance;
    DesktopSystemInfo m_system;
    DesktopKeyStore m_keyStore;
    DesktopShell m_shell;
    DesktopDisplay m_display;
    LocalAnalytics m_analytics;
    QuitSignals m_quitSignals;
    const QWindow* m_window = nullptr;
    // Starts as true, so the first activation raises no event, while a first loss of focus does.
    bool m_hasFocus = true;
    bool m_isPaused = false;
    // Declared last, so destroyed first: no window or application signal can reach the lambdas
    // while the other members go away.
    QObject m_connections;
};

// Returns an absolute path, so a later change of the working directory does not move the data.
// Creates the folder if need be.
QString prepareDataFolder(const QString& chosen)
{
    const QString standard =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/orbicard";
    const QDir folder(chosen.isEmpty() ? standard : chosen);
    // Only a folder made here is restricted to its owner; one that was there already keeps its
    // permissions.
    if (!folder.exists() && folder.mkpath("."))
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Looks again, which also catches an `mkpath` that failed.
    if (!folder.exists() || !QFileInfo(folder.path()).isWritable())
        throw std::runtime_error("cannot write to the data folder " + folder.path().toStdString());
    return QDir::cleanPath(folder.absolutePath());
}

} // namespace

std::unique_ptr<Device> openDesktopDevice(const DesktopOptions& options)
{
    const QString dataFolder = prepareDataFolder(options.dataFolder);
    // Claimed before the device exists, since building it sets up preferences, keys and analytics
    // in the folder, which another running app may be using.
    auto instance = SingleInstance::claim(dataFolder, options.launchUrl);
    if (!instance)
        return nullptr;
    return std::make_unique<DesktopDevice>(dataFolder, options, std::move(instance));
}

} // namespace orbicard
