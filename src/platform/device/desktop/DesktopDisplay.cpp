#include "platform/device/desktop/DesktopDisplay.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <utility>

namespace orbicard {

void DesktopDisplay::setKeepAwake(bool on)
{
    // Without a running session bus, connecting would try to start one.
    if (std::exchange(m_keepsAwake, on) == on ||
        qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }

    // The screen saver lifts a request when its connection closes, so there is no answer to wait
    // for and nothing is left behind by a crash.
    const QString connection = "orbicard-keep-awake";
    if (!on)
        return QDBusConnection::disconnectFromBus(connection);
    const QString screenSaver = "org.freedesktop.ScreenSaver";
    auto request = QDBusMessage::createMethodCall(screenSaver, "/org/freedesktop/ScreenSaver",
                                                  screenSaver, "Inhibit");
    request << QString("Orbicard") << QString("Showing a card");
    QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection).send(request);
}

} // namespace orbicard
