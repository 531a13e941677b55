#pragma once

namespace orbicard {

class Button;
class List;

/// Enlarges a carousel's items the nearer they are to its middle. Returns the last one that is
/// within its own width of the middle, or none.
Button* zoomTowardsCentre(const List& carousel);

} // namespace orbicard
