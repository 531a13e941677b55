/*
 * Reads and writes the bar's properties through `field` and `setField`, which throw `UiError` if
 * the package lacks them.
 */
#include "platform/ui/ProgressBar.h"

#include <QVariant>

namespace orbicard {

double ProgressBar::value() const
{
    return field("value").toDouble();
}

void ProgressBar::setValue(double value)
{
    setField("value", value);
}

double ProgressBar::maximum() const
{
    return field("maximum").toDouble();
}

} // namespace orbicard
