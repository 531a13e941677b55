#pragma once

#include "platform/core/Late.h"
#include "platform/core/Outcome.h"
#include "screens/catalogue/details/FillRules.h"

namespace orbicard {

class Button;
class Widget;

/// The favourite and buy buttons of the album details.
class AlbumActions : public Tracked {
public:
    AlbumActions(const BasePanel& details, FailureHandler& failures);

    /// Makes the buttons act on that album, and asks whether it is a favourite.
    void open(const DetailsOpener& opener, const QString& num);

    /// Ignores the answers that are still on their way.
    void dropAnswers() { m_opening.emplace(); }

private:
    void setFavourite(bool favourite);
    void showFavourite(bool favourite);
    void buy();

    FailureHandler& m_failures;
    Button& buttonFavorites;
    Button& buttonYiFavorites;
    Widget& numBering;
    /// Owns the handlers of the present album's answers.
    Late<Tracked> m_opening{std::in_place};
};

} // namespace orbicard
