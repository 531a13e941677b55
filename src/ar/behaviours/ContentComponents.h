#pragma once

namespace orbicard {

/// Makes the viewer and the content behaviours known to the bundle reader, by their class names.
void registerContentComponents();

} // namespace orbicard
