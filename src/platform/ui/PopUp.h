#pragma once

#include "platform/ui/Window.h"

#include <concepts>

namespace orbicard {

/// A window that grows out of its centre when it is shown and shrinks back when it is hidden.
///
///     class Notice : public PopUp<> { … };
///     class Prompt : public PopUp<BasePanel> { using PopUp::PopUp; … };
template <std::derived_from<Window> Base = Window>
class PopUp : public Base {
public:
    using Base::Base;

    static constexpr Seconds popTime = 0.3s;

protected:
    /// The scale that it grows from and shrinks to.
    [[nodiscard]] virtual double smallestScale() const { return 0.1; }

    void DoShowAnimation() override
    {
        this->setScale(smallestScale());
        this->tweenScale(1, popTime, [this] { this->OnShown(); });
    }

    void DoHideAnimation() override
    {
        this->tweenScale(smallestScale(), popTime, [this] { this->hideAtOnce(); });
    }
};

} // namespace orbicard
