#include "frame/TextDetail.h"

#include "platform/ui/Widget.h"

namespace orbicard {

constexpr double heightWhenEmpty = 730;

void renderTextDetail(Widget& item, const QString& text)
{
    item.setText(text);
    const double textHeight = text.isEmpty() ? 0 : item.child("title").height();
    item.setHeight(textHeight > 0 ? textHeight : heightWhenEmpty);
}

} // namespace orbicard
