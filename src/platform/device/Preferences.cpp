/*
 * Loads a JSON object into memory once, answers reads from there and writes the whole object back
 * when it has changed. Every change ends in one step that marks the store as changed and, where
 * timers exist, books a delayed save unless one is already waiting.
 */
#include "platform/device/Preferences.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Timers.h"

#include <QFile>
#include <QJsonDocument>

namespace orbicard {
namespace {

/// Lets a burst of changes share one write.
constexpr Seconds saveDelay = 500ms;

} // namespace

Preferences::Preferences(QString path) : m_path(std::move(path))
{
    if (!QFile::exists(m_path))
        return;
    // A file that cannot be read yields empty bytes, which are no JSON object, so it is set aside
    // like a malformed one.
    const auto document = QJsonDocument::fromJson(Files::read(m_path).value_or(QByteArray()));
    if (document.isObject()) {
        m_values = document.object();
        return;
    }
    const QString aside = m_path + ".damaged";
    QFile::remove(aside);
    QFile::rename(m_path, aside);
    Log::warning("The preferences could not be read and were set aside as " + aside);
}

Preferences::~Preferences()
{
    // Catches changes whose timer has not fired yet, or that were made while no timers existed.
    save();
}

int Preferences::integer(const QString& key, int fallback) const
{
    return m_values.value(key).toInt(fallback);
}

QString Preferences::text(const QString& key, const QString& fallback) const
{
    return m_values.value(key).toString(fallback);
}

void Preferences::clear()
{
    m_values = {};
    noteChange();
}

void Preferences::save()
{
    if (!m_isChanged)
        return;
    if (Files::writeAtomically(m_path, QJsonDocument(m_values).toJson()))
        m_isChanged = false;
    else
        Log::error("The preferences could not be written to " + m_path);
}

void Preferences::set(const QString& key, const QJsonValue& value)
{
    // An absent key reads as undefined, so removing it again counts as no change and causes no
    // write.
    if (m_values.value(key) == value)
        return;
    m_values.insert(key, value); // An undefined value removes the key.
    noteChange();
}

void Preferences::noteChange()
{
    m_isChanged = true;
    // Restarting the timer would let a steady stream of changes put the save off for ever.
    if (Timers::exists() && !Timers::contains({this, &Preferences::save}))
        Timers::after(saveDelay, {this, &Preferences::save});
}

} // namespace orbicard
