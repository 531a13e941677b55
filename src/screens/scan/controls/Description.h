#pragma once

#include "api/models/ArCard.h"
#include "frame/TextDetail.h"
#include "platform/core/Event.h"
#include "platform/core/Outcome.h"

namespace orbicard {

class Button;
class List;
class Widget;
class Window;

/// The overlay with a card's name and introduction.
class Description : public Tracked {
public:
    /// `height` is how the text's item follows the text.
    Description(const Window& screen, TextDetailHeight height);

    void show(const QString& name, const QString& text);

    /// Asks the backend for the card and shows it. After a failure the overlay opens with the text
    /// that it had.
    void lookUp(const QString& uid);

    /// Hides it, and ignores a lookup that is still under way.
    void close();

    /// Forgets the name and text, which otherwise stay for a lookup that fails.
    void clear();

    /// It was filled and opened, or it was closed.
    Event<bool> onOpenChanged;

private:
    void finishLookup(const Outcome<std::optional<ArCard>>& card);
    void RederListItemTextDetail(int index, Button& item);

    Widget& groupTextDetail;
    List& textDetailList;
    Widget& textName;
    TextDetailHeight m_height;
    QString textDetai;
    /// Owns the handler of the awaited answer.
    std::optional<Tracked> m_lookup;
};

} // namespace orbicard
