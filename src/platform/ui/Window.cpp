/*
 * Runs the life of a window as a small state machine and passes geometry and modality on to its
 * frame. `show` and `hide` move `m_state` before they call a hook or an animation, so those may
 * call back into the window. An animated hide waits in `Leaving` until `hideAtOnce` does the
 * removal, which `dispose` uses as well. Scale tweens run in `m_tweens`, which `hideAtOnce` stops.
 */
#include "platform/ui/Window.h"

#include "platform/core/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiError.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/internal/WindowFrame.h"

namespace orbicard {

Window::Window()
{
    UiRoot::current().enrol(*this);
}

Window::~Window()
{
    // The root takes the frames of the windows that outlive it.
    if (m_frame) {
        UiRoot::current().remove(*this);
        UiRoot::current().discard(std::move(m_frame));
    }
}

void Window::show()
{
    if (m_state == State::Leaving)
        hideAtOnce();
    // `OnHide`, which `hideAtOnce` has just run, may have disposed of the window.
    if (isDisposed())
        return;

    const bool wasShown = std::exchange(m_state, State::Shown) == State::Shown;
    UiRoot::current().raise(*this);
    if (wasShown) {
        onShownAgain();
        return;
    }
    if (!std::exchange(m_isInitialised, true))
        OnInit();
    // `OnInit` may have hidden or disposed of the window, and then there is nothing to animate.
    if (m_state == State::Shown)
        DoShowAnimation();
}

void Window::hide()
{
    if (m_state != State::Shown)
        return;
    // Set before the animation, so that a second `hide` returns at once. `hideAtOnce` still counts
    // `Leaving` as shown and can finish the job.
    m_state = State::Leaving;
    m_frame->setShielded(true);
    DoHideAnimation();
}

void Window::hideAtOnce()
{
    if (!isShown())
        return;
    // Set before `OnHide`, so that the hook can show the window again, and a nested `hideAtOnce`
    // returns.
    m_state = State::Hidden;
    m_tweens.stopAll();
    m_frame->setShielded(false);
    UiRoot::current().remove(*this);
    OnHide();
}

void Window::dispose()
{
    hideAtOnce();
    if (m_frame)
        UiRoot::current().remove(*this); // `OnHide` may have shown it again
    m_state = State::Disposed;
}

bool Window::isShown() const
{
    return m_state == State::Shown || m_state == State::Leaving;
}

void Window::setContent(const QString& package, const QString& component)
{
    UiRoot& root = UiRoot::current();
    // Made before the old content is dropped, so that the old one stays if this throws.
    Widget& content = root.packages().create("ui://" + package + '/' + component, m_frame->body());
    dropContent();
    m_content = &content;
    m_frame->setContent(&content.item());
    root.arrange();
}

void Window::dropContent()
{
    if (const Widget* content = std::exchange(m_content, nullptr)) {
        m_frame->setContent(nullptr);
        UiRoot::current().arrange();
        delete &content->item();
    }
}

Widget& Window::content() const
{
    if (!m_content)
        throw UiError("The window has no content");
    return *m_content;
}

bool Window::isModal() const
{
    return m_frame->isModal();
}

void Window::setModal(bool modal)
{
    if (modal && !isModal() && isShown())
        m_frame->forceActiveFocus();
    m_frame->setModal(modal);
}

void Window::fillRoot()
{
    m_frame->setBodySize(std::nullopt);
}

bool Window::fillsRoot() const
{
    return m_frame->fillsRoot();
}

void Window::center()
{
    m_frame->keepCentred();
}

QPointF Window::position() const
{
    return m_frame->body().position();
}

QSizeF Window::size() const
{
    return m_frame->body().size();
}

void Window::setSize(QSizeF size)
{
    m_frame->setBodySize(size);
}

double Window::scale() const
{
    return m_frame->body().scale();
}

void Window::setScale(double scale)
{
    m_frame->setBodyScale(scale);
}

void Window::tweenScale(double target, Seconds duration, Callback<> done)
{
    // Two tweens at once would both write the scale.
    m_tweens.stopAll();
    m_tweens.start(easeScale(target, duration, std::move(done)));
}

Routine Window::easeScale(double target, Seconds duration, Callback<> done)
{
    const double from = scale();
    co_await tween(duration, Ease::OutQuad, [this, from, target](float part) {
        // From 1 to 0.5, a `part` of 0.5 gives 0.75.
        setScale(std::lerp(from, target, double(part)));
    });
    done();
}

void Window::setCloseButton(Button& button)
{
    button.onClick().add({this, &Window::onCloseClicked});
}

} // namespace orbicard
