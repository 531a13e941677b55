#pragma once

#include "platform/ui/Widget.h"

namespace orbicard {

/// A line of text that the user edits, with the system's input method (`TextField` in a package).
class TextInput : public Widget {
public:
    /// The user changed the text; `setText` does not raise it.
    [[nodiscard]] Event<>& onChanged() { return m_onChanged; }

    /// It took the keyboard.
    [[nodiscard]] Event<>& onFocused() { return m_onFocused; }

    /// A finger went down on it, whether or not it had the keyboard.
    [[nodiscard]] Event<>& onTouched() { return m_onTouched; }

protected:
    void onCreated() override;

private:
    Event<> m_onChanged;
    Event<> m_onFocused;
    Event<> m_onTouched;
};

} // namespace orbicard
