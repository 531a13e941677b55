/*
 * Relays the item's signals to the events, connected once the item is there.
 */
#include "platform/ui/TextInput.h"

namespace orbicard {

void TextInput::onCreated()
{
    listen("edited()", [this] { m_onChanged.raise(); });
    listen("focused()", [this] { m_onFocused.raise(); });
    listen("touched()", [this] { m_onTouched.raise(); });
}

} // namespace orbicard
