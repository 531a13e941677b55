#pragma once

#include "platform/vision/tracking/Geometry.h"

#include <vector>

namespace orbicard::tracking {

/// A point of the card, and where the frame shows it.
struct Correspondence {
    cv::Vec2d onCard;
    cv::Vec2d inFrame;
    /// The inverse covariance of `inFrame`.
    cv::Matx22d information;
};

/// A card's picture laid on a frame, with the evidence that it belongs there.
struct Alignment {
    Homography homography;
    /// The path, in frame pixels, along which the card moved during the exposure.
    cv::Vec2d blur;
    /// The patches that look right and lie right.
    std::vector<Correspondence> points;
    /// Their share of the detail that should be in view.
    double agreement = 0;
    /// Their share of the detail inside their own outline. A hand covers a card from one side and
    /// leaves this high; another card of the same series agrees all round the border and not
    /// within.
    double solidity = 0;
    /// How many patches they would be if none overlapped.
    double evidence = 0;
    /// The share of the detail that disagrees beyond them on one side and on the opposite side too.
    /// It is high when only the card's motif is in view, as a part of some other picture.
    double isolation = 0;
    /// The share of the card that lies inside the frame.
    double inView = 0;

    /// Enough to believe in a card that nothing led us to expect. The less there is to see of it,
    /// the more of that has to agree.
    [[nodiscard]] bool provesCard() const
    {
        const double neededAgreement = evidence < 16                   ? 0.8
                                       : evidence < 32 || inView < 0.9 ? 0.6
                                                                       : 0.4;
        return agreement >= neededAgreement && solidity >= 0.65 && isolation < 0.08 &&
               evidence >= 8;
    }
    /// Enough to go on following a card.
    [[nodiscard]] bool keepsCard() const
    {
        return agreement >= 0.25 && solidity >= 0.45 && evidence >= 4;
    }
};

} // namespace orbicard::tracking
