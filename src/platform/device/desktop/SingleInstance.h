#pragma once

#include "platform/core/Event.h"

#include <QLocalServer>
#include <QLockFile>

#include <memory>

namespace orbicard {

/// The claim of one process on a data folder, and its door for the links of later launches.
class SingleInstance {
public:
    /// Null when another process holds the folder and has taken `link` (which may be empty).
    /// Throws `std::runtime_error` when the folder can be neither claimed nor its holder reached.
    static std::unique_ptr<SingleInstance> claim(const QString& dataFolder, const QString& link);

    /// Raised from Qt's event loop with the link of a later launch.
    Event<const QString&> onRelaunched;

private:
    explicit SingleInstance(const QString& dataFolder);

    void listen();
    bool handOver(const QString& link) const;
    void serve(QLocalSocket* caller);

    QLockFile m_lock;
    QString m_addressFile;
    QLocalServer m_server;
};

} // namespace orbicard
