#pragma once

class QString;

namespace orbicard {

class Widget;

/// Renders the one item of a "ListTextDetail": it shows `text` and grows or shrinks to fit it.
void renderTextDetail(Widget& item, const QString& text);

} // namespace orbicard
