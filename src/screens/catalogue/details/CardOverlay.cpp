/*
 * Fills a one-row list with the details of a card and decides which of the save and preview
 * buttons to show. Opening stores the card and its image sizes in m_subject, and the renderer then
 * empties the row and asks for the picture's measures. fill() lays out the row and starts a second
 * lookup, whose answer may bring up "ButtonVR". Both answers hang on m_opening, so close() or
 * another card drops them. Reading m_subject.rules needs an earlier open, as the pointer is null
 * until then.
 */
#include "screens/catalogue/details/CardOverlay.h"

#include "api/ArApiProvider.h"
#include "frame/BasePanel.h"
#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "platform/ui/List.h"

namespace orbicard {
namespace {

// In UI units.
constexpr double plainSpacing = 200;
constexpr double buttonPitch = 100;

/// Square for a picture of unknown shape. Drawing takes memory by the height, so a shape beyond any
/// hanging scroll's is cropped.
double heightAtWidth(const ArResource& picture, double width)
{
    constexpr double mostWidthsHigh = 8;
    if (picture.width <= 0 || picture.height <= 0)
        return width;
    // Keeps the proportions up to the limit. At a width of 300, a picture of 600 by 900 becomes
    // 450 high; one of 100 by 2000 would need 6000 and is held to 2400.
    return std::min(width / picture.width * picture.height, width * mostWidthsHigh);
}

// Adds the present heights of the named children, so whatever resizes one of them has to come
// before the call.
double heightOf(const Widget& item, std::initializer_list<const char*> parts)
{
    double sum = 0;
    for (const char* name : parts)
        sum += item.child(name).height();
    return sum;
}

} // namespace

CardOverlay::CardOverlay(BasePanel& details)
    : groupARCadeDetail(details.child("GroupARCadeDetail")),
      aRCadrDetailList(details.child<List>("ARCadrDetail")),
      buttonShowModel(details.child<Button>("ButtonVR")),
      m_saveButton(details.child<Button>("ButtonImageDown")),
      m_saver(details)
{
    // Added once for the life of the overlay. It reads m_subject at the tap, so it offers the card
    // opened last.
    m_saveButton.onClick().add([this] {
        const ArCard& card = m_subject.card;
        m_saver.offer(*m_subject.rules, card.downloadLink + m_subject.savedSize, card.name);
    });
}

void CardOverlay::openCard(const FillRules& rules, const ArCard& card)
{
    open(&CardOverlay::RederListARCadrDetail, {.rules = &rules,
                                               .card = card,
                                               .pictureSize = PlatformUtils::ThumbW,
                                               .shownSize = rules.shownSize,
                                               .savedSize = rules.savedSize});
}

// Uses fixed sizes for the recognition image in place of those in the rules, which still decide
// the spacing, the prompt and the tracing. The index merely picks the log line: 0 takes the one
// ending in 1, other values the one ending in 2.
void CardOverlay::openScanRecord(const FillRules& rules, const ArCard& record, int index)
{
    open(&CardOverlay::RederMyListARCadrDetail,
         {.rules = &rules,
          .card = record,
          .pictureSize = PlatformUtils::ThumbWYE,
          .shownSize = PlatformUtils::Thumb,
          .savedSize = PlatformUtils::Thumb,
          .offerLogLine = index == 0 ? "免费识别图相关提示打开1" : "免费识别图相关提示打开2"});
}

void CardOverlay::open(Renderer renderer, Subject subject)
{
    // Stored before the list is touched, because both renderers take the card from here.
    m_subject = std::move(subject);
    groupARCadeDetail.setVisible(true);
    aRCadrDetailList.setRenderer({this, renderer});
    aRCadrDetailList.setCount(1);
    aRCadrDetailList.scrollToTop();
}

void CardOverlay::close()
{
    // Ends both lookups, so neither can bring a button back after the overlay is hidden. m_subject
    // stays, as the next open replaces it.
    m_opening.reset();
    m_saver.withdraw();
    groupARCadeDetail.setVisible(false);
    buttonShowModel.setVisible(false);
}

void CardOverlay::RederListARCadrDetail(int, Button& item)
{
    // The row may still show the card before this one. A prompt left open would save that card's
    // image, and its buttons and texts would stand until the answer comes, or for good if the
    // lookup fails.
    m_saver.withdraw();
    m_saveButton.setVisible(false);
    buttonShowModel.setVisible(false);
    item.setIcon("");
    item.setText("");
    item.child("details").setText("");
    item.child("arCardIcon").setIcon("");
    item.child("GroupTips").setVisible(false);

    trace(m_subject.card.cover);
    // emplace() drops the previous card's handlers. The row is passed with std::ref because
    // bind_front would otherwise store a copy of it.
    whenDone(ArApiProvider::Instance()->App.ResourceByLinkAsync(m_subject.card.cover),
             {&m_opening.emplace(), std::bind_front(&CardOverlay::fill, this, std::ref(item))});
}

void CardOverlay::RederMyListARCadrDetail(int index, Button& item)
{
    HalvoDebug::Log("打开卡片详情");
    RederListARCadrDetail(index, item);
}

void CardOverlay::fill(Button& item, const Outcome<std::optional<ArResource>>& picture)
{
    // The row stays blank as the renderer left it, and the preview lookup is not started.
    if (picture.failed())
        return trace(picture.errorText());

    const ArCard& card = m_subject.card;
    // An answer without a resource is no failure: the measures come from a default object and the
    // picture still loads from the card's own cover address.
    const ArResource resource = picture.value().value_or(ArResource());
    trace("num：" + resource.key);
    Widget& icon = item.child("icon");
    // Set before the row's height is worked out below, since "icon" is part of that sum.
    icon.setHeight(heightAtWidth(resource, icon.width()));

    trace(card.cover);
    item.setIcon(card.cover + m_subject.pictureSize);
    item.setText(card.name);
    item.child("details").setText(card.intro);
    if (card.download) {
        offerRecognitionImage(item);
    } else {
        HalvoDebug::Log("隐藏免费识别图相关提示");
        // Parts of 400, 40 and 160 make a row of 800.
        item.setHeight(heightOf(item, {"icon", "title", "details"}) + plainSpacing);
    }

    // The opening owns this handler, so it is there while the handler runs.
    if (!m_opening)
        return;
    whenDone(
        ArApiProvider::Instance()->Ar.ImageSearchAsync(card.num, DeviceModelSystem::ANDROID, false),
        {&*m_opening, std::bind_front(&CardOverlay::finishLookup, this)});
}

void CardOverlay::offerRecognitionImage(Button& item)
{
    m_saveButton.setVisible(true);
    item.child("GroupTips").setVisible(true);
    item.child("arCardIcon").setIcon(m_subject.card.downloadLink + m_subject.shownSize);
    // Counts the tips and the recognition image as well, which the plain layout leaves out. The
    // image is shown in one size here and saved in another, `savedSize`.
    item.setHeight(
        heightOf(item, {"icon", "title", "details", "tips1", "tips2", "arCardIcon", "tips3"}) +
        m_subject.rules->offerSpacing);
    if (!m_subject.offerLogLine.isEmpty())
        HalvoDebug::Log(m_subject.offerLogLine);
}

void CardOverlay::finishLookup(const Outcome<std::optional<ArCard>>& found)
{
    if (found.failed())
        return HalvoDebug::Log(found.errorText());
    const std::optional<ArCard>& card = found.value();
    // Two conditions must meet: the backend's resource is an AR model, and the card opened here is
    // marked isVr. If the second fails, the empty text hides the button. With another category, or
    // no resource, it stays hidden from the rendering.
    if (card && card->resource && card->resource->cate == nameOf(ResourceCate::AR_MODEL))
        offerPreview(m_subject.card.isVr ? m_subject.card.num : "");
}

void CardOverlay::offerPreview(const QString& num)
{
    // Shared state outside the overlay, and changed even when the button is just being hidden.
    PlatformUtils::IsArImageNum = num;
    buttonShowModel.setVisible(!num.isEmpty());
    // Makes room for the save button when that is shown: with it at 500, this one goes to 400,
    // otherwise it takes 500 itself. fill() settles the save button's visibility before it starts
    // the lookup that leads here.
    buttonShowModel.setX(m_saveButton.x() - (m_saveButton.isVisible() ? buttonPitch : 0));
}

void CardOverlay::trace(const QString& line) const
{
    if (m_subject.rules->tracesCards)
        HalvoDebug::Log(line);
}

} // namespace orbicard
