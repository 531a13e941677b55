#pragma once

#include <QString>

namespace orbicard {

/// Usage reporting. Nothing is reported outside a session.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void startSession(const QString& appId, const QString& channel) = 0;
    virtual void stopSession() = 0;

    /// Whether reporting goes on while the app is paused; off at first.
    virtual void setBackgroundReporting(bool on) = 0;
    /// Whether an exception that ends the app is reported; off at first.
    virtual void setExceptionReporting(bool on) = 0;

    virtual void beginPage(const QString& name) = 0;
    virtual void endPage(const QString& name) = 0;
    virtual void event(const QString& id, const QString& label) = 0;
};

} // namespace orbicard
