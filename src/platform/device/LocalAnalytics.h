#pragma once

#include "platform/device/Analytics.h"

#include <QJsonObject>

namespace orbicard {

/// Analytics that stay on the device: one JSON object a line in a file that nothing sends away.
/// When the file is full it becomes "<path>.1", so the two never take more than twice the limit.
class LocalAnalytics final : public Analytics {
public:
    static constexpr qint64 defaultFileBytes = 256 * 1024;

    explicit LocalAnalytics(QString path, qint64 maxFileBytes = defaultFileBytes);
    ~LocalAnalytics() override;

    void setPaused(bool paused) { m_isPaused = paused; }

    void startSession(const QString& appId, const QString& channel) override;
    void stopSession() override;
    void setBackgroundReporting(bool on) override { m_reportsInBackground = on; }
    void setExceptionReporting(bool on) override;
    void beginPage(const QString& name) override;
    void endPage(const QString& name) override;
    void event(const QString& id, const QString& label) override;

private:
    [[noreturn]] static void reportAndTerminate();
    void report(const QString& type, QJsonObject record);
    void append(const QString& type, QJsonObject record) const;

    QString m_path;
    qint64 m_maxFileBytes;
    bool m_isInSession = false;
    bool m_isPaused = false;
    bool m_reportsInBackground = false;
};

} // namespace orbicard
