#pragma once

#include <QString>

namespace orbicard {

class BasePanel;
class CoverRenderer;
class FailureHandler;

/// Where the catalogue's and the my page's ways of filling the details screen differ.
struct FillRules {
    static const FillRules catalogue;
    static const FillRules myPage;

    /// Raises `IsTipsMyPagePanel`, and takes a favourite status that is refused for a lost login.
    bool isForMember;
    /// The grid shows no more cards than the album's `arCount`.
    bool heedsArCount;
    /// A card's tap is reported, and its lookups are logged.
    bool tracesCards;
    /// Size suffixes of a card's recognition image, as shown and as saved.
    QString shownSize;
    QString savedSize;
    /// Room around the parts of a card that offers its recognition image, in UI units.
    double offerSpacing;
    /// One save prompt serves every tap; otherwise each tap has its own.
    bool keepsPrompt;
    QString saveLogLine;
};

/// The screen that fills the details. The parts are its own, and outlive the opening.
struct DetailsOpener {
    BasePanel& screen;
    FailureHandler& failures;
    CoverRenderer& covers;
    const FillRules& rules;
};

} // namespace orbicard
