#include "platform/device/desktop/SingleInstance.h"

#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QUuid>

#include <stdexcept>

namespace orbicard {
namespace {

/// How long a later launch waits for an app that is still starting, or just ending.
constexpr std::chrono::milliseconds patience = 10s;
constexpr std::chrono::milliseconds retryInterval = 50ms;
constexpr qint64 maxMessageBytes = 64 * 1024;
constexpr char receipt[] = "ok\n";

} // namespace

std::unique_ptr<SingleInstance> SingleInstance::claim(const QString& dataFolder,
                                                      const QString& link)
{
    std::unique_ptr<SingleInstance> instance(new SingleInstance(dataFolder));
    const QDeadlineTimer deadline(patience);
    for (auto wait = 0ms; !instance->m_lock.tryLock(wait); wait = retryInterval) {
        if (instance->m_lock.error() != QLockFile::LockFailedError)
            throw std::runtime_error("cannot lock the data folder " + dataFolder.toStdString());
        if (instance->handOver(link))
            return nullptr;
        if (deadline.hasExpired()) {
            throw std::runtime_error("the app that is running on " + dataFolder.toStdString() +
                                     " does not answer");
        }
    }
    instance->listen();
    return instance;
}

SingleInstance::SingleInstance(const QString& dataFolder)
    : m_lock(dataFolder + "/instance.lock"), m_addressFile(dataFolder + "/instance.address")
{
    // The lock is stale only when its process is gone, however old it is.
    m_lock.setStaleLockTime(0);
}

void SingleInstance::listen()
{
    // A socket's path must be short, so it cannot lie in the data folder. Its name is random, so
    // that no other user can take it first.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen("orbicard-" + QUuid::createUuid().toString(QUuid::Id128)) ||
        !Files::writeAtomically(m_addressFile, m_server.fullServerName().toUtf8())) {
        Log::warning("Links cannot reach this app while it runs: " + m_server.errorString());
    }
    QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] {
        while (QLocalSocket* caller = m_server.nextPendingConnection()) {
            caller->setReadBufferSize(maxMessageBytes);
            QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            QObject::connect(caller, &QLocalSocket::readyRead, caller,
                             [=, this] { serve(caller); });
        }
    });
}

bool SingleInstance::handOver(const QString& link) const
{
    QLocalSocket socket;
    socket.connectToServer(QString::fromUtf8(Files::read(m_addressFile).value_or(QByteArray())));
    if (!socket.waitForConnected(patience.count()))
        return false;
    socket.write(link.toUtf8().toBase64() + '\n');
    return socket.waitForReadyRead(patience.count()) && socket.readAll() == receipt;
}

void SingleInstance::serve(QLocalSocket* caller)
{
    const bool isWhole = caller->canReadLine();
    if (!isWhole && caller->bytesAvailable() < maxMessageBytes)
        return;
    // A link too long to be one of ours counts as a launch without a link.
    const QByteArray link = isWhole ? QByteArray::fromBase64(caller->readLine()) : QByteArray();
    caller->write(receipt);
    caller->flush();
    caller->disconnectFromServer();
    onRelaunched.raise(QString::fromUtf8(link));
}

} // namespace orbicard
