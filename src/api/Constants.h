#pragma once

#include <QString>

namespace orbicard {

/// The backend client's settings. `ArApiProvider::initialise` sets them for the life of the app.
struct Constants {
    /// Scheme and host of the backend.
    static inline QString API_BASE_URL;
    static inline QString APP_KEY;
    /// Keys the signature; never sent and never logged.
    static inline QString APP_SECRET;
    /// The preferences key of the member record.
    static constexpr char KEY_MEMBER[] = "key_member_info";
};

} // namespace orbicard
