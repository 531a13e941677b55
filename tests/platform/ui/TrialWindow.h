#pragma once

#include "platform/ui/UiRoot.h"
#include "platform/ui/Window.h"

#include <QStringList>

namespace orbicard {

/// Shows a component of the package "Trial" and notes the hooks that it is given.
class TrialWindow : public Window {
public:
    explicit TrialWindow(QString component) : m_component(std::move(component))
    {
        UiRoot::current().packages().load("UI/Trial");
    }

    QStringList hooks;
    int updates = 0;

protected:
    void OnInit() override
    {
        hooks << "init";
        setContent("Trial", m_component);
        center();
    }
    void OnShown() override { hooks << "shown"; }
    void OnHide() override { hooks << "hide"; }
    void OnUpdate() override { ++updates; }
    void onShownAgain() override { hooks << "again"; }

private:
    QString m_component;
};

} // namespace orbicard
