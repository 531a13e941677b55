/*
 * Keeps the stack of UI windows in the system window: `enrol` gives a window its frame, `raise`
 * and `remove` change the stack, and `arrange` turns its order into depths. The frame loop calls
 * `updateWindows` to run the hooks of shown windows, and `freeDisposed` to delete what was
 * disposed. `m_shown` holds plain pointers from back to front, `m_enrolled` weak ones to windows
 * whoever owns them, and `m_owned` the windows made by `open`.
 */
#include "platform/ui/UiRoot.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/media/SoundPlayer.h"
#include "platform/ui/internal/LogWindow.h"
#include "platform/ui/internal/Stage.h"
#include "platform/ui/internal/WindowFrame.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>

namespace orbicard {

// The packages keep a reference to the engine, so the engine is made first and, by member order,
// destroyed last.
UiRoot::UiRoot()
    : m_engine(std::make_unique<QQmlEngine>()),
      m_packages(std::make_unique<UiPackages>(*m_engine)),
      m_stage(Stage::open()),
      m_clickSound(std::make_unique<SoundPlayer>())
{
    m_stage->onClosed.add([this] { m_onClosed.raise(); });
    m_stage->onResized.add([this] {
        for (Window* window : m_shown)
            window->m_frame->fit();
        arrange();
    });
    FrameLoop& loop = FrameLoop::current();
    loop.on(FrameLoop::Phase::Update).add({this, &UiRoot::updateWindows});
    loop.on(FrameLoop::Phase::Destruction).add({this, &UiRoot::freeDisposed});
}

UiRoot::~UiRoot()
{
    // The resize handler walks `m_shown`, so it is detached before the windows go.
    m_stage->onResized.clear();
    m_owned.clear();
    m_shown.clear();
    arrange();
    // Windows still alive here belong to others and outlive the root. They lose content and frame
    // while the stage still exists, and are marked as disposed.
    for (Window* window : m_enrolled) {
        if (window) {
            window->m_state = Window::State::Disposed;
            window->m_tweens.stopAll();
            window->m_content = nullptr;
            window->m_frame.reset();
        }
    }
}

void UiRoot::showOnScreen(QSize pixels)
{
    if (pixels.isValid())
        m_stage->resize(pixels);
    m_stage->show();
}

QSizeF UiRoot::size() const
{
    return m_stage->windowLayer().size();
}

void UiRoot::setDefaultFont(const QString& family)
{
    const QString standIn = "Noto Serif CJK SC";
    QGuiApplication::setFont(QFont(QFontDatabase::hasFamily(family) ? family : standIn));
}

void UiRoot::setClickSound(const QString& url)
{
    SoundClipPtr clip;
    if (const QString file = m_packages->fileOf(url, UiPackages::Kind::Sound); !file.isEmpty()) {
        // A sound that does not decode costs the buttons their click, not the app its start.
        try {
            clip = SoundClip::fromFile(file);
        } catch (const MediaError& error) {
            Log::warning(
                QString("Buttons click silently, as %1 is no sound: %2").arg(url, error.what()));
        }
    }
    m_clickSound->setClip(std::move(clip));
}

float UiRoot::volume() const
{
    return m_clickSound->volume();
}

void UiRoot::setVolume(float volume)
{
    m_clickSound->setVolume(volume);
}

void UiRoot::playClick()
{
    m_clickSound->stop();
    if (volume() > 0)
        m_clickSound->play();
}

bool UiRoot::isLogVisible() const
{
    return m_log != nullptr;
}

void UiRoot::setLogVisible(bool visible)
{
    // Asking for the present state does nothing, so an open log is not rebuilt.
    if (visible != isLogVisible())
        m_log = visible ? std::make_unique<LogWindow>(*m_packages, m_stage->overlay()) : nullptr;
}

QImage UiRoot::capture()
{
    return m_stage->grabWindow();
}

QQuickItem* UiRoot::backdrop() const
{
    return &m_stage->backdrop();
}

QQuickItem* UiRoot::foreground() const
{
    return &m_stage->foreground();
}

QQuickWindow& UiRoot::systemWindow() const
{
    return *m_stage;
}

void UiRoot::enrol(Window& window)
{
    window.m_frame = std::make_unique<WindowFrame>(m_stage->windowLayer());
    m_enrolled.emplace_back(&window);
}

void UiRoot::raise(Window& window)
{
    // A window stands in the stack once; raising one that is already shown moves it to the front.
    std::erase(m_shown, &window);
    m_shown.push_back(&window);
    window.m_frame->fit();
    window.m_frame->setVisible(true);
    if (window.isModal())
        window.m_frame->forceActiveFocus();
    arrange();
}

void UiRoot::remove(Window& window)
{
    std::erase(m_shown, &window);
    window.m_frame->setVisible(false);
    arrange();
}

// The frame lives on until the next `freeDisposed` instead of being deleted during this call.
void UiRoot::discard(std::unique_ptr<WindowFrame> frame)
{
    m_discarded.push_back(std::move(frame));
}

void UiRoot::arrange()
{
    QQuickItem* frontmostSlot = nullptr;
    int depth = 0;
    // Goes from back to front, so the last slot found wins: of three windows with depths 1, 2 and
    // 3, where the first two have a slot, the second one's is used. With no slot the stage gets
    // null.
    for (const Window* window : m_shown) {
        window->m_frame->setZ(++depth);
        if (QQuickItem* slot = window->m_frame->sceneSlot())
            frontmostSlot = slot;
    }
    m_stage->placeForeground(frontmostSlot);
}

void UiRoot::updateWindows()
{
    // A hook may show, hide or destroy any window.
    for (const Weak<Window>& window : std::vector<Weak<Window>>(m_shown.begin(), m_shown.end())) {
        if (window && window->isShown())
            window->OnUpdate();
    }
}

void UiRoot::freeDisposed()
{
    // Owned windows are deleted first, so that their weak entries are empty when the next step
    // prunes them. Disposed windows that are left belong to others and only lose their content.
    std::erase_if(m_owned, [](const auto& window) { return window->isDisposed(); });
    std::erase_if(m_enrolled, [](const Weak<Window>& window) { return !window; });
    for (Window* window : m_enrolled) {
        if (window && window->isDisposed())
            window->dropContent();
    }
    m_discarded.clear();
}

} // namespace orbicard
