#pragma once

#include "frame/UIMananger.h"
#include "platform/ui/Window.h"

namespace orbicard {

class Transition;

/// Base of every panel in the registry: a window whose content is the component "Main" of its UI
/// package. It also carries the app's navigation. There is no stack and no history; every screen
/// names the one it goes to.
///
/// "Main" may hold a transition "Animation", a loading veil "AnimationBg" and the real content
/// "MainGroup".
class BasePanel : public Window {
public:
    BasePanel(QString packageName, UIPanelType uiPanelType, UIMananger& uiManager);

    /// Hides this panel and shows the other.
    void ToOtherPanel(UIPanelType otherType);

    /// Shows the other panel over this one.
    void ToBackPanel(UIPanelType otherType);

    /// Shows the other panel over this one, modal and without a transition.
    void ToDownLoading(UIPanelType otherType);

    /// Plays the content's transition `name`, if it has one.
    void EnterPanel(const QString& name);

    /// Lifts the loading veil of a panel that has the transition "Animation".
    void StopAnimation(UIPanelType otherType);

    const QString packageName;
    const UIPanelType currentUIPanelType;
    UIMananger& uiManager;

    /// The transition that `EnterPanel` or `StopAnimation` last looked for.
    Weak<Transition> transition;

protected:
    void OnInit() final;

    /// Once, at the first show, when the content has been built: the place to bind controls.
    virtual void OnInitPanel() {}
};

} // namespace orbicard
