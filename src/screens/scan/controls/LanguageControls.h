#pragma once

#include "platform/core/Tracked.h"

namespace orbicard {

class Button;
class Window;

/// Switches the narration between Chinese and English. Each button is named for the language that
/// is heard while it shows, and offers the other.
class LanguageControls : public Tracked {
public:
    enum class Offer { AtOnce, WhileNarrating };

    explicit LanguageControls(const Window& screen);

    /// Shows the button that fits the current content; content without English makes the language
    /// Chinese. False, with nothing changed, while there is no content.
    bool refresh(Offer offer);
    void hide();

private:
    void switchTo(bool english);
    void showLanguage();

    Button& m_whileChinese;
    Button& m_whileEnglish;
};

} // namespace orbicard
