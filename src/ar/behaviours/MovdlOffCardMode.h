#pragma once

#include "platform/scene/Component.h"

namespace orbicard {

class ComponentValues;
class SoundSource;

/// Hides the child "FeiJi_CKH", and holds its music, while the content is off its card.
class MovdlOffCardMode : public Component {
public:
    explicit MovdlOffCardMode(const ComponentValues& values);

private:
    void onFrame() override;

    Weak<SoundSource> is_PlaneMuisc;
    /// The music is held, and is to play when the card comes back.
    bool is_MusicPlay = true;
};

} // namespace orbicard
