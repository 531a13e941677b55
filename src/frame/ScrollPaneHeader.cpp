/*
 * Derives the header's status from its height during a pull, and leaves the refresh itself to
 * `SetRefreshStatus`.
 */
#include "frame/ScrollPaneHeader.h"

#include "platform/ui/Controller.h"

namespace orbicard {

bool ScrollPaneHeader::ReadyToRefresh() const
{
    return ctrRefeshAim->index() == Ready;
}

void ScrollPaneHeader::SetRefreshStatus(int status)
{
    ctrRefeshAim->setIndex(status);
}

void ScrollPaneHeader::onCreated()
{
    ctrRefeshAim = &child<Controller>(controllerName());
    onResized().add({this, &ScrollPaneHeader::followPull});
}

void ScrollPaneHeader::followPull()
{
    // Resizing leaves a running or finished refresh alone until the screen sets another status.
    if (const int status = ctrRefeshAim->index(); status != Refreshing && status != Refreshed)
        SetRefreshStatus(height() > designSize().height() ? Ready : Normal);
}

} // namespace orbicard
