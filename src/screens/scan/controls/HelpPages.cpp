/*
 * Walks a page controller through two help pages and back, hiding a strip of the screen meanwhile.
 * The help button opens "HelpButton"; the close button first turns to "HelpModel" and on the next
 * tap returns to "Default". Listeners hear of opening and closing, not of the turn between pages.
 */
#include "screens/scan/controls/HelpPages.h"

#include "frame/PlatformUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Window.h"

namespace orbicard {

HelpPages::HelpPages(const Window& screen, QString eventId, const QString& stripName)
    : ctrHelp(screen.child<Controller>("Help")),
      m_strip(screen.child(stripName)),
      m_eventId(std::move(eventId))
{
    screen.child<Button>("ButtonHelp").onClick().add({this, &HelpPages::open});
    screen.child<Button>("ButtonCloseHelp").onClick().add({this, &HelpPages::turnPage});
}

void HelpPages::open()
{
    PlatformUtils::TDAA_CUSTOM(m_eventId, "帮助");
    setOpen(true);
}

void HelpPages::turnPage()
{
    if (ctrHelp.page() == "HelpModel")
        setOpen(false);
    else
        ctrHelp.setPage("HelpModel");
}

void HelpPages::setOpen(bool open)
{
    ctrHelp.setPage(open ? "HelpButton" : "Default");
    m_strip.setVisible(!open);
    onOpenChanged.raise(open);
}

} // namespace orbicard
