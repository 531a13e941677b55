#include "platform/core/Mailbox.h"

#include "platform/core/Timers.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace orbicard {
namespace {

struct Letter {
    Callback<> work;
    Seconds delay;
};

struct Inbox {
    std::mutex mutex;
    std::vector<Letter> letters;
    bool isOpen = false;
    std::function<void()> wake;
    /// The main thread, whose own hand-overs wait for the next frame as they always did.
    std::thread::id mainThread;

    std::vector<Letter> takeAll(bool staysOpen)
    {
        const std::scoped_lock lock(mutex);
        isOpen = staysOpen;
        return std::exchange(letters, {});
    }
};

Inbox& inbox()
{
    // Never destroyed: a background thread may still post while the process exits.
    static auto* const instance = new Inbox;
    return *instance;
}

} // namespace

void postToMain(Callback<> work, Seconds delay)
{
    const std::scoped_lock lock(inbox().mutex);
    if (!inbox().isOpen)
        return;
    // Under the lock, so that the main thread cannot take the waker away while it runs.
    if (delay <= 0s && inbox().wake && std::this_thread::get_id() != inbox().mainThread &&
        std::ranges::none_of(inbox().letters,
                             [](const Letter& letter) { return letter.delay <= 0s; }))
        inbox().wake();
    inbox().letters.push_back({std::move(work), delay});
}

Mailbox::Mailbox()
{
    inbox().takeAll(true);
}

Mailbox::~Mailbox()
{
    wakeWith({});
    inbox().takeAll(false);
}

void Mailbox::wakeWith(std::function<void()> wake)
{
    const std::scoped_lock lock(inbox().mutex);
    inbox().wake = std::move(wake);
    inbox().mainThread = std::this_thread::get_id();
}

void Mailbox::watch(std::function<bool()> isReady, Callback<> work)
{
    m_watches.push_back({std::move(isReady), std::move(work)});
}

void Mailbox::deliverLetters()
{
    for (Letter& letter : inbox().takeAll(true)) {
        if (letter.delay > 0s)
            Timers::after(letter.delay, std::move(letter.work));
        else
            letter.work();
    }
}

void Mailbox::deliver()
{
    deliverLetters();

    // By index, and only those present now: the work may add watches, and these wait a frame.
    for (std::size_t i = 0, count = m_watches.size(); i < count; ++i) {
        if (m_watches[i].work && m_watches[i].isReady())
            std::exchange(m_watches[i].work, {})();
    }
    std::erase_if(m_watches, [](const Watch& watch) { return !watch.work; });
}

} // namespace orbicard
