#pragma once

#include "platform/core/Outcome.h"
#include "platform/core/Workers.h"

#include <QFuture>

namespace orbicard {

class CameraSource;

/// The login state, and the way to the AR camera. Main thread only.
class ArService {
public:
    /// A member record is stored and opens.
    [[nodiscard]] static bool IsLogin();

    /// Asks the backend whether the login still holds, and adopts the record that it answers with.
    /// The future never fails: a failure is logged and gives false.
    static QFuture<bool> IsLoginForce();

    /// Asks for the profile with the token still held. When a record comes back, the whole local
    /// login is cleared and the result is true. The future never fails.
    static QFuture<bool> IsLoginFail();

    /// The component on the scene object "VideoCameraDevice"; none when the scene has no such.
    [[nodiscard]] static CameraSource* CameraDevice();

    /// Passes the task's result to `callback`, or logs its failure; either on a pool thread.
    template <class T>
    static void apiRequest(QFuture<T> task,
                           std::type_identity_t<std::function<void(const T&)>> callback)
    {
        whenDone(task, [callback](const Outcome<T>& outcome) {
            Workers::start([callback, outcome] {
                if (outcome.failed())
                    logRequestFailure(outcome.errorText());
                else if (callback)
                    callback(outcome.value());
            });
        });
    }

private:
    static void logRequestFailure(const QString& message);
};

} // namespace orbicard
