#pragma once

#include "platform/core/Mailbox.h"

#include <QFuture>
#include <QString>

#include <exception>
#include <optional>
#include <variant>

namespace orbicard {

/// The message of the innermost exception nested in `error`.
[[nodiscard]] QString innermostMessage(const std::exception_ptr& error);

/// How a finished future ended: with a value or with an exception.
template <class T>
class Outcome {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    explicit Outcome(QFuture<T> future)
    {
        try {
            future.waitForFinished(); // Throws what the future carries.
            if (future.isCanceled())
                throw std::runtime_error("The operation was canceled.");
            if constexpr (std::is_void_v<T>)
                m_value.emplace();
            else
                m_value.emplace(future.result());
        } catch (...) {
            m_error = std::current_exception();
        }
    }

    [[nodiscard]] bool failed() const { return !m_value; }
    [[nodiscard]] const std::exception_ptr& error() const { return m_error; }
    [[nodiscard]] QString errorText() const { return innermostMessage(m_error); }

    /// Throws the failure when there is no value.
    [[nodiscard]] const Value& value() const
    {
        if (!m_value)
            std::rethrow_exception(m_error);
        return *m_value;
    }

private:
    std::optional<Value> m_value;
    std::exception_ptr m_error;
};

/// Calls `handler` on the main thread, early in the first frame after `future` has finished,
/// unless the handler's owner is gone by then. Call it on the main thread.
///
///     whenDone(api.Album.ListAsync(…), {this, [this](const auto& answer) { … }});
template <class T>
void whenDone(QFuture<T> future, std::type_identity_t<Callback<const Outcome<T>&>> handler)
{
    Mailbox::current().watch([future] { return future.isFinished(); },
                             [future, handler = std::move(handler)] {
                                 if (handler)
                                     handler(Outcome<T>(future));
                             });
}

} // namespace orbicard
