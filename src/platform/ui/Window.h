#pragma once

#include "platform/core/RoutineRunner.h"
#include "platform/ui/Widget.h"

#include <memory>

namespace orbicard {

class Button;
class WindowFrame;

/// A screen or dialog: a component of a UI package that can be put on the `UiRoot`.
///
/// The first `show` runs `OnInit`. Every show runs `DoShowAnimation`, which ends in `OnShown`;
/// `hide` runs `DoHideAnimation`, which ends in the removal and `OnHide`. Destroying a window takes
/// it off the screen without any hook. One that nobody keeps is made with `UiRoot::open`.
class Window : public Tracked {
public:
    Window();
    virtual ~Window();

    /// Puts it in front of the others. One that is shown already only comes to the front and is
    /// told `onShownAgain`; one that is on its way out first finishes hiding.
    void show();

    /// Does nothing unless it is shown. It takes no more input while its animation runs.
    void hide();

    /// Removes it without its animation.
    void hideAtOnce();

    /// Removes it at once and for good; its content goes at the end of the frame, so its own
    /// buttons may call this. Showing it again does nothing.
    void dispose();

    /// True from `show` until it has been removed, animations included.
    [[nodiscard]] bool isShown() const;
    [[nodiscard]] bool isDisposed() const { return m_state == State::Disposed; }

    /// Builds the content from a component of a loaded package. The window takes the component's
    /// size, or fills the root when the component has none.
    void setContent(const QString& package, const QString& component);

    [[nodiscard]] bool hasContent() const { return m_content != nullptr; }

    /// Throws `UiError` while there is none.
    [[nodiscard]] Widget& content() const;

    template <class Kind = Widget>
    [[nodiscard]] Kind& child(const QString& name) const
    {
        return content().child<Kind>(name);
    }

    /// Null also while there is no content.
    template <class Kind = Widget>
    [[nodiscard]] Kind* findChild(const QString& name) const
    {
        return m_content ? m_content->findChild<Kind>(name) : nullptr;
    }

    /// A modal window dims everything beneath it and keeps all input from it.
    [[nodiscard]] bool isModal() const;
    void setModal(bool modal);

    /// Gives it, and its content, the root's size, and keeps it so when the root changes.
    void fillRoot();
    [[nodiscard]] bool fillsRoot() const;

    /// Keeps it in the middle of the root.
    void center();

    [[nodiscard]] QPointF position() const;
    [[nodiscard]] QSizeF size() const;

    /// Gives it, and its content, a fixed size.
    void setSize(QSizeF size);

    /// Scale about the centre.
    [[nodiscard]] double scale() const;
    void setScale(double scale);

    /// Eases the scale to `target` on frame time, then calls `done`. It is dropped when another
    /// tween starts or the window is removed.
    void tweenScale(double target, Seconds duration, Callback<> done);

    /// Makes a click on `button` call `onCloseClicked`.
    void setCloseButton(Button& button);

protected:
    virtual void OnInit() {}
    virtual void OnShown() {}
    virtual void OnHide() {}

    /// Once a frame while it is shown.
    virtual void OnUpdate() {}

    /// Must end in `OnShown`.
    virtual void DoShowAnimation() { OnShown(); }

    /// Must end in `hideAtOnce`.
    virtual void DoHideAnimation() { hideAtOnce(); }

    virtual void onShownAgain() {}
    virtual void onCloseClicked() { hide(); }

private:
    friend class UiRoot;
    enum class State { Hidden, Shown, Leaving, Disposed };

    Routine easeScale(double target, Seconds duration, Callback<> done);
    void dropContent();

    std::unique_ptr<WindowFrame> m_frame;
    Widget* m_content = nullptr;
    RoutineRunner m_tweens;
    State m_state = State::Hidden;
    bool m_isInitialised = false;
};

} // namespace orbicard
