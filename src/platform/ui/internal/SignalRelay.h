#pragma once

#include <QObject>

#include <functional>

namespace orbicard {

/// Connects a function to a signal that is known only by name, as those declared in QML are.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    /// The relay lives as long as `sender`.
    SignalRelay(QObject& sender, const char* signal, std::function<void()> handler)
        : QObject(&sender), m_handler(std::move(handler))
    {
        connect(&sender, QByteArray::number(QSIGNAL_CODE) + signal, this, SLOT(relay()));
    }

private Q_SLOTS:
    void relay() { m_handler(); }

private:
    std::function<void()> m_handler;
};

} // namespace orbicard
