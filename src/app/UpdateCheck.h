#pragma once

namespace orbicard {

class Tracked;

/// Asks the backend for a newer version and, shortly after a positive answer, offers it to the
/// user. A failure is only logged. The check ends with `owner`.
void checkForUpdate(const Tracked& owner);

} // namespace orbicard
