/*
 * Builds a panel's content from its UI package and moves between panels, which are looked up by
 * type in the shared `uiManager`. The constructor loads the package, from which `OnInit` later
 * takes "Main" before the subclass binds its controls.
 */
#include "frame/BasePanel.h"

#include "platform/ui/Transition.h"
#include "platform/ui/UiRoot.h"

namespace orbicard {

BasePanel::BasePanel(QString packageName, UIPanelType uiPanelType, UIMananger& uiManager)
    : packageName(std::move(packageName)), currentUIPanelType(uiPanelType), uiManager(uiManager)
{
    // `this->` is needed: the parameter of the same name has already been moved from.
    UiRoot::current().packages().load("UI/" + this->packageName);
}

void BasePanel::OnInit()
{
    setContent(packageName, "Main");
    OnInitPanel();
}

void BasePanel::ToOtherPanel(UIPanelType otherType)
{
    hide();
    ToBackPanel(otherType);
}

void BasePanel::ToBackPanel(UIPanelType otherType)
{
    BasePanel& other = uiManager.panel(otherType);
    other.show();
    other.fillRoot();
    // Called on the other panel, so the transition is sought and remembered there.
    other.EnterPanel("Animation");
}

void BasePanel::ToDownLoading(UIPanelType otherType)
{
    BasePanel& other = uiManager.panel(otherType);
    other.show();
    other.setModal(true);
    other.fillRoot();
}

void BasePanel::EnterPanel(const QString& name)
{
    transition = findChild<Transition>(name);
    if (transition)
        transition->play();
}

void BasePanel::StopAnimation(UIPanelType otherType)
{
    const BasePanel& other = uiManager.panel(otherType);
    // Found in the other panel but remembered in this one.
    transition = other.findChild<Transition>("Animation");
    if (!transition)
        return;
    transition->stop();
    if (Widget* veil = other.findChild("AnimationBg"))
        veil->setVisible(false);
    if (Widget* main = other.findChild("MainGroup"))
        main->setVisible(true);
}

} // namespace orbicard
