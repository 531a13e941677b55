#pragma once

#include "platform/core/Event.h"
#include "platform/core/Service.h"
#include "platform/ui/UiPackages.h"
#include "platform/ui/Window.h"

#include <QSizeF>

#include <memory>
#include <vector>

class QImage;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace orbicard {

class LogWindow;
class SoundPlayer;
class Stage;
class WindowFrame;

/// The app's one system window, and the stack of UI windows in it.
///
/// It needs the frame loop and the scene, to which it passes the window's input and size. Make it
/// before any `Window` is shown. Main thread only.
class UiRoot : public Service<UiRoot>, public Tracked {
public:
    /// What packages are laid out for. The root is scaled so that this fits, and is then larger
    /// in one direction when the window has other proportions.
    static constexpr QSizeF designSize{750, 1334};

    UiRoot();
    ~UiRoot();

    /// Opens the system window, in the shape of a phone unless a size in pixels is given.
    void showOnScreen(QSize pixels = {});

    /// The user closed the system window.
    [[nodiscard]] Event<>& onClosed() { return m_onClosed; }

    [[nodiscard]] UiPackages& packages() { return *m_packages; }

    /// In UI units.
    [[nodiscard]] QSizeF size() const;

    /// Makes and shows a window that nobody keeps. The root owns it until it is disposed.
    template <class Kind, class... Args>
    Kind& open(Args&&... args)
    {
        auto made = std::make_unique<Kind>(std::forward<Args>(args)...);
        Kind& window = *made;
        m_owned.push_back(std::move(made));
        window.show();
        return window;
    }

    /// The windows that are shown, from the back to the front.
    [[nodiscard]] const std::vector<Window*>& windows() const { return m_shown; }

    /// The font of titles and of text that names none. A serif family that the machine lacks,
    /// such as "SimSun", is stood in for by Noto Serif CJK.
    void setDefaultFont(const QString& family);

    /// What a tapped button plays. An address that is no sound, or a sound that does not decode,
    /// leaves them silent.
    void setClickSound(const QString& url);

    /// Volume of the UI's own sounds, from 0 to 1.
    [[nodiscard]] float volume() const;
    void setVolume(float volume);
    void playClick();
    [[nodiscard]] const SoundPlayer& clickPlayer() const { return *m_clickSound; }

    /// The platform's log, laid over the top of everything.
    [[nodiscard]] bool isLogVisible() const;
    void setLogVisible(bool visible);

    /// Draws the window as it is now and returns its pixels.
    [[nodiscard]] QImage capture();

    /// Fills the window beneath all UI, unscaled: for the camera picture and what stands on it.
    [[nodiscard]] QQuickItem* backdrop() const;

    /// Fills the window, unscaled, and takes no input. It is drawn at the `SceneSlot` of the
    /// frontmost window that has one, and otherwise over the UI.
    [[nodiscard]] QQuickItem* foreground() const;

    [[nodiscard]] QQmlEngine& engine() const { return *m_engine; }
    [[nodiscard]] QQuickWindow& systemWindow() const;

private:
    friend class Window;

    void enrol(Window& window);
    void raise(Window& window);
    void remove(Window& window);
    void discard(std::unique_ptr<WindowFrame> frame);
    void arrange();
    void updateWindows();
    void freeDisposed();

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<UiPackages> m_packages;
    std::unique_ptr<Stage> m_stage;
    std::unique_ptr<SoundPlayer> m_clickSound;
    std::unique_ptr<LogWindow> m_log;
    std::vector<Window*> m_shown;
    std::vector<Weak<Window>> m_enrolled;
    std::vector<std::unique_ptr<Window>> m_owned;
    std::vector<std::unique_ptr<WindowFrame>> m_discarded;
    Event<> m_onClosed;
};

} // namespace orbicard
