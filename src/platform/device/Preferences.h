#pragma once

#include "platform/core/Tracked.h"

#include <QJsonObject>
#include <QString>

namespace orbicard {

/// Integers and texts that outlast the process, kept in one file that is replaced atomically.
/// Changes are saved within a second and at destruction. Main thread only.
class Preferences : public Tracked {
public:
    /// A file that is damaged is set aside as "<path>.damaged", and the store starts empty.
    explicit Preferences(QString path);
    ~Preferences();

    [[nodiscard]] bool contains(const QString& key) const { return m_values.contains(key); }
    /// A key that is absent, or holds the other type, gives the fallback.
    [[nodiscard]] int integer(const QString& key, int fallback = 0) const;
    [[nodiscard]] QString text(const QString& key, const QString& fallback = "") const;

    void setInteger(const QString& key, int value) { set(key, value); }
    void setText(const QString& key, const QString& value) { set(key, value); }
    void remove(const QString& key) { set(key, QJsonValue::Undefined); }
    void clear();

    /// Writes what has changed now. A failure is logged, and the next save tries again.
    void save();

private:
    void set(const QString& key, const QJsonValue& value);
    void noteChange();

    QString m_path;
    QJsonObject m_values;
    bool m_isChanged = false;
};

} // namespace orbicard
