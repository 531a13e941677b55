#pragma once

#include "platform/scene/Component.h"

#include <memory>

namespace orbicard {

class UIMananger;

/// Brings the app up when the scene is made, and watches for the Android back key after that.
class GameManager : public Component {
public:
    static inline Weak<GameManager> Instance;

    explicit GameManager(bool deleteAllKey = false);
    ~GameManager() override;

    /// Start-up ends by wiping the preferences; for development only.
    const bool DeleteAllKey;

    std::unique_ptr<UIMananger> currentUIManager;

private:
    void onCreated() override;
    void onFrame() override;
    void onDestroyed() override;

    void startUi();
};

} // namespace orbicard
