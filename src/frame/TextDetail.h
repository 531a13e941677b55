#pragma once

#include <QString>

namespace orbicard {

class Widget;

/// A longer introduction gets a "ButtonMore", which opens it in full.
inline constexpr qsizetype longestShortIntro = 48;

/// How the one item of a "ListTextDetail" takes its height from the text that it shows.
enum class TextDetailHeight {
    /// It takes the height of its text, or a fixed height when there is none: it grows or shrinks.
    Fits,
    /// It grows to a taller text and keeps its height for a shorter one.
    Grows,
};

/// Renders the one item of a "ListTextDetail": it shows `text`, at the height that `rule` gives.
void renderTextDetail(Widget& item, const QString& text, TextDetailHeight rule);

} // namespace orbicard
