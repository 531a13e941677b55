/*
 * Opens a deep link in two timed steps: openAlbum taps the album in the catalogue, then openCard
 * taps the card in the details. The link lives in ProcessDeepLinkMngr, whose hasUnopenedLink keeps
 * several armed timers from opening it twice.
 */
#include "screens/catalogue/albums/LinkOpener.h"

#include "frame/BasePanel.h"
#include "frame/HalvoDebug.h"
#include "frame/ProcessDeepLinkMngr.h"
#include "platform/core/Timers.h"
#include "platform/ui/List.h"
#include "platform/ui/UiRoot.h"

namespace orbicard {
namespace {

// Each step waits this long, so an album is tapped 2 s after arm at the earliest, and its card 2 s
// after that.
constexpr Seconds loadingTime = 2s;

/// Taps every item whose child `label` reads `number`; false when there is none.
bool tapItems(const List& list, const QString& label, const QString& number)
{
    bool hasTapped = false;
    for (Button* item : list.items()) {
        // An empty number would match items with an empty label, so it matches nothing; a link
        // without a card number ends at its album.
        if (!number.isEmpty() && item->child(label).text() == number) {
            item->click();
            hasTapped = true;
        }
    }
    return hasTapped;
}

bool isInFront(const Window& window)
{
    return window.isShown() && UiRoot::current().windows().back() == &window;
}

} // namespace

LinkOpener::LinkOpener(BasePanel& catalogue) : m_catalogue(catalogue)
{
    ProcessDeepLinkMngr::Instance->onLinkReceived().add({this, &LinkOpener::arm});
}

void LinkOpener::arm()
{
    Timers::after(loadingTime, {this, &LinkOpener::openAlbum});
}

void LinkOpener::openAlbum()
{
    ProcessDeepLinkMngr& links = *ProcessDeepLinkMngr::Instance;
    // While the catalogue is hidden no new timer is set; its OnShown arms the opener again.
    if (!links.hasUnopenedLink || !m_catalogue.isShown())
        return;
    // The album must not open over the preview, the login or a dialog, so it waits for those.
    if (!isInFront(m_catalogue) && !isInFront(details()))
        return arm();
    // If no item matches, the flag stays set and the link is still pending at the next arm.
    if (!tapItems(m_catalogue.child<List>("ListTuiJian"), "title", links.deeplinkNumURL))
        return;
    links.hasUnopenedLink = false;
    HalvoDebug::Log("openNum:" + links.deeplinkNumURL);
    Timers::after(loadingTime, {this, &LinkOpener::openCard});
}

void LinkOpener::openCard()
{
    if (m_catalogue.isShown() && isInFront(details()) &&
        tapItems(details().child<List>("LishMap"), "ARImageNum",
                 ProcessDeepLinkMngr::Instance->deeplinkCardNum))
        HalvoDebug::Log("openCard:");
}

const BasePanel& LinkOpener::details() const
{
    return m_catalogue.uiManager.panel(UIPanelType::ListAtlasDetailsPanel);
}

} // namespace orbicard
