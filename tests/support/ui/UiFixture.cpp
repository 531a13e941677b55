/*
 * Sets the font and loads the shared package before the window opens.
 */
#include "support/ui/UiFixture.h"

namespace orbicard {

UiFixture::UiFixture()
{
    ui.setDefaultFont("SimSun");
    ui.packages().load("UI/PublicPackage");
    user.showWindow();
}

} // namespace orbicard
