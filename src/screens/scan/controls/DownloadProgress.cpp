/*
 * Scales a fraction to percent for the progress bar and tells the caller when the end is reached.
 * With a maximum of 100, 0.5 shows 50, while 1.0 empties the bar and returns true. A screen
 * without the bar gives false.
 */
#include "screens/scan/controls/DownloadProgress.h"

#include "platform/ui/ProgressBar.h"
#include "platform/ui/Window.h"

namespace orbicard {

bool showDownloadProgress(const Window& screen, float progress)
{
    auto* bar = screen.findChild<ProgressBar>("ProgressBarLoading");
    if (!bar)
        return false;
    const double value = progress * 100.0;
    const bool isFull = value >= bar->maximum();
    bar->setValue(isFull ? 0 : value);
    if (isFull)
        screen.child("TextLoadingName").setText("");
    return isFull;
}

} // namespace orbicard
