#pragma once

namespace orbicard::Brisma::inline Utility {

/// Operations that a UI may bind its controls to.
class UIOP {
public:
    /// Has no effect: the scan screen switches cameras itself.
    static void ReverseArCamera(bool /*front*/) {}
};

} // namespace orbicard::Brisma::inline Utility
