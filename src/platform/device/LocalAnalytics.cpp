/*
 * Writes usage records as JSON lines to a local file. Page, event and exception records pass one
 * gate, which asks for a running session and, while paused, for background reporting; the
 * session's start and stop records go round it. Both routes meet in a single append step that
 * stamps the record and moves a full file aside. Exception reporting takes over the terminate
 * handler of the whole process, so one client at a time can hold it.
 */
#include "platform/device/LocalAnalytics.h"

#include "platform/core/Clock.h"
#include "platform/core/Outcome.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <cstdlib>
#include <exception>

namespace orbicard {
namespace {

/// The client that has exception reporting on, and the handler whose place it took.
LocalAnalytics* exceptionReporter = nullptr;
std::terminate_handler previousHandler = nullptr;

} // namespace

LocalAnalytics::LocalAnalytics(QString path, qint64 maxFileBytes)
    : m_path(std::move(path)), m_maxFileBytes(maxFileBytes)
{
}

LocalAnalytics::~LocalAnalytics()
{
    setExceptionReporting(false);
}

void LocalAnalytics::startSession(const QString& appId, const QString& channel)
{
    // A repeated start writes no second record, and its arguments are dropped.
    if (!std::exchange(m_isInSession, true))
        append("sessionStart", {{"appId", appId}, {"channel", channel}});
}

void LocalAnalytics::stopSession()
{
    if (std::exchange(m_isInSession, false))
        append("sessionStop", {});
}

void LocalAnalytics::setExceptionReporting(bool on)
{
    if (on && !exceptionReporter) {
        exceptionReporter = this;
        previousHandler = std::set_terminate(&reportAndTerminate);
    } else if (!on && exceptionReporter == this) {
        // The old handler returns before the pointer is cleared, because the reporting handler
        // dereferences that pointer unchecked.
        std::set_terminate(previousHandler);
        exceptionReporter = nullptr;
    }
}

void LocalAnalytics::beginPage(const QString& name)
{
    report("pageBegin", {{"page", name}});
}

void LocalAnalytics::endPage(const QString& name)
{
    report("pageEnd", {{"page", name}});
}

void LocalAnalytics::event(const QString& id, const QString& label)
{
    report("event", {{"id", id}, {"label", label}});
}

void LocalAnalytics::reportAndTerminate()
{
    // Terminate can also be called with no exception in flight; then there is nothing to describe.
    if (const std::exception_ptr error = std::current_exception())
        exceptionReporter->report("exception", {{"message", innermostMessage(error)}});
    previousHandler();
    std::abort();
}

void LocalAnalytics::report(const QString& type, QJsonObject record)
{
    if (m_isInSession && (!m_isPaused || m_reportsInBackground))
        append(type, std::move(record));
}

void LocalAnalytics::append(const QString& type, QJsonObject record) const
{
    record["type"] = type;
    record["time"] = Clock::now().toString(Qt::ISODateWithMs);
    const QByteArray line = QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';
    // Such a line would not fit even into an empty file, so moving the file aside would gain
    // nothing.
    if (line.size() > m_maxFileBytes)
        return;

    if (QFileInfo(m_path).size() + line.size() > m_maxFileBytes) {
        // QFile::rename refuses to replace an existing file, so the older one has to go first.
        QFile::remove(m_path + ".1");
        QFile::rename(m_path, m_path + ".1");
    }
    // A record that cannot be written is not worth troubling the user with.
    if (QFile file(m_path); file.open(QIODevice::Append))
        file.write(line);
}

} // namespace orbicard
