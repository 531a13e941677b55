#include "frame/TextDetail.h"

#include "platform/ui/Widget.h"

#include <algorithm>

namespace orbicard {

constexpr double heightWhenEmpty = 730;

void renderTextDetail(Widget& item, const QString& text, TextDetailHeight rule)
{
    if (rule == TextDetailHeight::Grows) {
        // The package may tie the item's height to its text's, which would make it shrink too.
        const double before = item.height();
        item.setText(text);
        item.setHeight(std::max(before, item.child("title").height()));
        return;
    }
    item.setText(text);
    const double textHeight = text.isEmpty() ? 0 : item.child("title").height();
    item.setHeight(textHeight > 0 ? textHeight : heightWhenEmpty);
}

} // namespace orbicard
