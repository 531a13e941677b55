#pragma once

#include "screens/catalogue/details/FillRules.h"
#include "screens/scan/photos/SaveTips.h"

namespace orbicard {

class ImageDownTips;

/// Saves a card's recognition image to the device's gallery, after asking, and tells how it went.
class CardSaver : public Tracked {
public:
    explicit CardSaver(Window& details) : m_tips(details) {}

    /// Asks whether to save the picture at `url` under `name`.
    void ButtonImageDown(const FillRules& rules, const QString& url, const QString& name);

    /// Takes back the question and the hint about a failure, which were for another card.
    void withdraw();

private:
    void save();
    void closePrompt();
    void ImageSaved();

    SaveTips m_tips;
    /// The UI root owns it.
    Weak<ImageDownTips> m_prompt;
    const FillRules* m_rules = nullptr;
    QString imagBytesDownLink;
    QString imagScreenName;
};

} // namespace orbicard
