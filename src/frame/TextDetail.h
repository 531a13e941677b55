#pragma once

#include <QString>

namespace orbicard {

class Widget;

/// A longer introduction gets a "ButtonMore", which opens it in full.
inline constexpr qsizetype longestShortIntro = 48;

/// Renders the one item of a "ListTextDetail": it shows `text` and grows or shrinks to fit it.
void renderTextDetail(Widget& item, const QString& text);

} // namespace orbicard
