/*
 * Writes messages to a label, and blanks the passing ones by timer.
 */
#include "screens/catalogue/login/StatusLine.h"

#include "platform/core/Timers.h"
#include "platform/ui/Widget.h"

namespace orbicard {

constexpr Seconds readingTime = 3s;

void StatusLine::show(const QString& message)
{
    m_label.setText(message);
}

void StatusLine::flash(const QString& message)
{
    show(message);
    // A repeated message reuses its entry. Map nodes do not move, so the timer's pointer stays
    // valid as others are added.
    Expiry& expiry = m_expiries.try_emplace(message, *this).first->second;
    Timers::after(readingTime, {&expiry, &Expiry::clear});
}

} // namespace orbicard
