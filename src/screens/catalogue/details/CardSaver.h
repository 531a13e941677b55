#pragma once

#include "frame/dialogs/ImageDownTips.h"
#include "screens/catalogue/details/FillRules.h"
#include "screens/scan/photos/SaveTips.h"

namespace orbicard {

/// Saves a card's recognition image to the device's gallery, after asking, and tells how it went.
class CardSaver : public Tracked {
public:
    explicit CardSaver(Window& details) : m_tips(details) {}

    /// Asks whether to save the picture at `url` under `name`.
    void offer(const FillRules& rules, const QString& url, const QString& name);

    /// Takes back the question and the hint about a failure, which were for another card.
    void withdraw();

private:
    // Ask with a new prompt, and with the one that is kept.
    void ButtonImageDown();
    void ButtonImageDownPria();
    void ask(ImageDownTips& prompt);
    void save();
    void closePrompt();
    void ImageSaved();

    SaveTips m_tips;
    ImageDownTips imageDownTips;
    /// The prompt that was shown last: the kept one, or one that the UI root owns.
    Weak<ImageDownTips> m_prompt;
    const FillRules* m_rules = nullptr;
    QString imagBytesDownLink;
    QString imagScreenName;
};

} // namespace orbicard
