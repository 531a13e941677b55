/*
 * Starts and stops the animation through the item's own functions and reads its state back from
 * `playing`.
 */
#include "platform/ui/Transition.h"

#include <QVariant>

namespace orbicard {

void Transition::play()
{
    invoke("play");
}

void Transition::stop()
{
    invoke("stop");
}

bool Transition::isPlaying() const
{
    return field("playing").toBool();
}

} // namespace orbicard
