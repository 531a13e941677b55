/*
 * Makes one pass over the items, measuring distance in item widths.
 */
#include "screens/catalogue/mypage/CentreZoom.h"

#include "platform/ui/List.h"

#include <cmath>

namespace orbicard {

constexpr double zoomAtCentre = 0.24;

Button* zoomTowardsCentre(const List& carousel)
{
    const double middle = carousel.scrollPosition() + carousel.width() / 2;
    Button* nearCentre = nullptr;
    for (Button* item : carousel.items()) {
        // For an item 200 wide whose centre is 50 from the middle, this is 0.25, and the scale
        // becomes 1 + 0.24 * 0.75 = 1.18.
        const double widthsAway = std::abs(middle - item->x() - item->width() / 2) / item->width();
        const bool isNear = widthsAway <= 1;
        item->setScale(isNear ? 1 + zoomAtCentre * (1 - widthsAway) : 1);
        if (isNear)
            nearCentre = item;
    }
    return nearCentre;
}

} // namespace orbicard
