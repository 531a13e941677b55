#pragma once

#include "platform/ui/Widget.h"

namespace orbicard {

class Controller;

/// The pull-to-refresh header of a list. It tells by itself when a pull has gone far enough; the
/// list's screen steps it through the refresh.
class ScrollPaneHeader : public Widget {
public:
    /// The pages of its controller.
    enum Status : int { Normal, Ready, Refreshing, Refreshed };

    static constexpr const char* url = "ui://PublicPackage/Header";

    /// Letting go now would refresh.
    [[nodiscard]] bool ReadyToRefresh() const;
    void SetRefreshStatus(int status);

protected:
    /// For a header whose component names its controller differently.
    [[nodiscard]] virtual QString controllerName() const { return "CtrRefreshAnim"; }

    void onCreated() override;

private:
    void followPull();

    Controller* ctrRefeshAim = nullptr;
};

} // namespace orbicard
