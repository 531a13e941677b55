#pragma once

#include "platform/core/Tracked.h"

#include <QString>

#include <map>

namespace orbicard {

class Widget;

/// The one line on the login screen that tells how things went.
class StatusLine {
public:
    explicit StatusLine(Widget& label) : m_label(label) {}

    /// Shows `message` until another replaces it.
    void show(const QString& message);

    /// Shows `message` and empties the line 3 s later. Each message has a timer of its own.
    void flash(const QString& message);

    void clear() { show(""); }

private:
    struct Expiry : Tracked {
        explicit Expiry(StatusLine& line) : line(line) {}
        void clear() { line.clear(); }
        StatusLine& line;
    };

    Widget& m_label;
    std::map<QString, Expiry> m_expiries;
};

} // namespace orbicard
