/*
 * Wires the two favourite buttons and the buy button once, then lets open() aim them at another
 * album. The album's number lives in the text of "NumBering": open() writes it and the click
 * handlers read it back. Answers are tied to m_opening, so replacing that object through
 * dropAnswers() cuts off late ones. open() does not do this itself; the panel's ResetData() has to
 * run first.
 */
#include "screens/catalogue/details/AlbumActions.h"

#include "api/ArApiProvider.h"
#include "frame/BasePanel.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "screens/catalogue/common/FailureHandler.h"

namespace orbicard {
namespace {

// With the network up, a member's refused status counts as a lost login: the stored key goes and
// the opener's screen gives way to the login. Offline, or for the catalogue, the failure is just
// reported.
void reportStatusFailure(const DetailsOpener& opener, const QString& message)
{
    if (!opener.rules.isForMember || !PlatformUtils::GetNetworkState())
        return opener.failures.report(message);
    HalvoDebug::Log(message);
    ArApiProvider::deleKeyMember();
    opener.screen.ToOtherPanel(UIPanelType::LoginPanel);
}

} // namespace

AlbumActions::AlbumActions(const BasePanel& details, FailureHandler& failures)
    : m_failures(failures),
      buttonFavorites(details.child<Button>("ButtonFavorites")),
      buttonYiFavorites(details.child<Button>("ButtonYiFavorites")),
      numBering(details.child("NumBering"))
{
    buttonFavorites.onClick().add([this] { setFavourite(true); });
    buttonYiFavorites.onClick().add([this] { setFavourite(false); });
    details.child<Button>("ButtonShopping").onClick().add({this, &AlbumActions::buy});
}

void AlbumActions::open(const DetailsOpener& opener, const QString& num)
{
    numBering.setText(num);
    // Stands until the status arrives, and stays if that request fails.
    showFavourite(false);
    // The opener is copied, since the answer can come after the caller's object has gone.
    const auto showStatus = [this, opener](const Outcome<bool>& status) {
        if (status.failed())
            reportStatusFailure(opener, status.errorText());
        else
            showFavourite(status.value());
    };
    whenDone(ArApiProvider::Instance()->Album.FavStatusAsync(num), {&*m_opening, showStatus});
}

void AlbumActions::setFavourite(bool favourite)
{
    PlatformUtils::TDAA_CUSTOM("图详_收藏", favourite ? "收藏（图录）" : "取消收藏（图录）");
    // The buttons swap after the backend agrees, so a failed request leaves them as they were.
    const auto finish = [this, favourite](const Outcome<bool>& answer) {
        if (answer.failed())
            m_failures.report(answer.errorText());
        else
            showFavourite(favourite);
    };
    const auto api = ArApiProvider::Instance();
    const QString num = numBering.text();
    whenDone(favourite ? api->Album.FavAsync(num) : api->Album.FavRemoveAsync(num),
             {&*m_opening, finish});
}

void AlbumActions::showFavourite(bool favourite)
{
    buttonFavorites.setVisible(!favourite);
    buttonYiFavorites.setVisible(favourite);
}

void AlbumActions::buy()
{
    PlatformUtils::TDAA_CUSTOM("图详_购买", "购买（图录）");
    const auto openShop = [this](const Outcome<std::optional<ArAlbum>>& album) {
        if (album.failed())
            m_failures.report(album.errorText());
        else if (album.value())
            Device::current().urlOpener().open(album.value()->buyLink);
    };
    whenDone(ArApiProvider::Instance()->Album.GetAsync(numBering.text()), {&*m_opening, openShop});
}

} // namespace orbicard
