#pragma once

#include "support/app/AppFixture.h"

#include <atomic>

namespace orbicard {

/// The whole app as a user meets it, by whichever window is in front, with the first-run tips seen
/// and a backend whose answers the test can hold up or spoil.
class ScreenFixture : public AppFixture {
protected:
    ScreenFixture();
    ~ScreenFixture() override;

    [[nodiscard]] static Window& front();
    [[nodiscard]] bool isInFront(UIPanelType type) const { return &front() == &panel(type); }

    /// A child of the window in front.
    template <class Kind = Widget>
    [[nodiscard]] static Kind& part(const QString& name)
    {
        return front().child<Kind>(name);
    }

    /// The window in front has that child, and it can be seen.
    [[nodiscard]] static bool shows(const QString& name);
    [[nodiscard]] bool awaitShown(const QString& name);

    /// Taps a child of the window in front, and lets the animation that follows play out.
    void tap(const QString& name);

    /// Taps an item of a list in front, once it can be seen.
    void tapItem(const QString& list, int index);

    /// Runs until nothing that is on screen still waits for a picture.
    void awaitPictures();

    // Each of these replaces the one before, and acts on the paths that contain `pathPart`.
    /// Answers stall until `answerNormally`; a file stalls after its first piece.
    void holdAnswers(const std::string& pathPart);
    void failAnswers(const std::string& pathPart, const std::string& message);
    void replaceAnswers(const std::string& pathPart, const std::string& dataJson);
    void answerNormally();

    /// Runs until an answer is being held.
    [[nodiscard]] bool awaitHeldAnswer();

    /// Lets the held answers go, and gives the app every chance to act on them.
    void deliverHeldAnswers();

    /// Gives the app every chance to act on the answers it is waiting for, without changing them.
    void awaitAnswers();

    [[nodiscard]] int requestsTo(const std::string& pathPart) const;

private:
    struct Gate {
        std::atomic<bool> isOpen = false;
        std::atomic<int> waiting = 0;
        void pass();
    };

    std::shared_ptr<Gate> m_gate = std::make_shared<Gate>();
};

} // namespace orbicard
