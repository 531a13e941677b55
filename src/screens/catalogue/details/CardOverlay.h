#pragma once

#include "api/models/ArCard.h"
#include "platform/core/Outcome.h"
#include "screens/catalogue/details/CardSaver.h"

namespace orbicard {

class Button;
class List;
class Widget;

/// The details of one card, over the album: its picture and introduction, its recognition image
/// where that is offered, and the way to its 3D preview.
class CardOverlay : public Tracked {
public:
    explicit CardOverlay(BasePanel& details);

    /// Shows a card of the album.
    void openCard(const FillRules& rules, const ArCard& card);
    /// Shows the card that has `index` in the scan history.
    void openScanRecord(const FillRules& rules, const ArCard& record, int index);
    void close();

    /// Shows "ButtonVR" for the card of that number; the empty text hides it.
    void offerPreview(const QString& num);

private:
    /// What is shown, and how. The sizes are suffixes of image addresses.
    struct Subject {
        const FillRules* rules;
        ArCard card;
        QString pictureSize;
        QString shownSize;
        QString savedSize;
        /// Logged when the recognition image is offered, unless empty.
        QString offerLogLine;
    };

    using Renderer = void (CardOverlay::*)(int, Button&);

    void open(Renderer renderer, Subject subject);
    // Of an album's card, and of a scan record.
    void RederListARCadrDetail(int index, Button& item);
    void RederMyListARCadrDetail(int index, Button& item);
    void fill(Button& item, const Outcome<std::optional<ArResource>>& picture);
    void offerRecognitionImage(Button& item);
    void finishLookup(const Outcome<std::optional<ArCard>>& found);
    void trace(const QString& line) const;

    Widget& groupARCadeDetail;
    List& aRCadrDetailList;
    Button& buttonShowModel;
    Button& m_saveButton;
    CardSaver m_saver;
    Subject m_subject{};
    /// Owns the handlers of the present card's answers.
    std::optional<Tracked> m_opening;
};

} // namespace orbicard
