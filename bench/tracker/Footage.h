#pragma once

#include "support/vision/Studio.h"

#include <opencv2/core.hpp>

#include <functional>
#include <optional>

namespace orbicard::bench {

/// How the card is held and lit at one moment.
struct Moment {
    /// The card's height, were it facing the camera, as a share of the frame's.
    double size = 0.45;
    /// Of its centre from the frame's, in frame heights.
    QPointF offset;
    /// In degrees: how far it leans, about which axis of the frame, and its turn in its own plane.
    double tilt = 20;
    double tiltAxis = 30;
    double spin = 0;
    /// A share of the right exposure. The sensor clips at black and white.
    double exposure = 1;
    /// Grey levels added at the middle of a highlight that slides across the card.
    double glare = 0;
    /// The share of the card that something hides.
    double covered = 0;
};

struct Scenario {
    enum class Card { Known, Unknown, Lookalike, None };

    const char* name;
    /// For a time from 0 to 1.
    std::function<Moment(double)> moment;
    Card card = Card::Known;
};

const std::vector<Scenario>& scenarios();

struct Frame {
    QImage picture;
    /// At the middle of the exposure.
    Studio::Corners corners;
    /// The share of the card that lies inside the frame.
    double inView = 0;
};

/// A clip of a printed card over clutter, at 30 frames a second, with the motion blur of a 1/60 s
/// exposure, a soft lens and sensor noise.
class Footage {
public:
    static constexpr int length = 120;

    /// Without a card, the clutter alone.
    Footage(const QImage& card, QSize size, int seed);

    [[nodiscard]] Frame frame(const Scenario& scenario, int index) const;

private:
    [[nodiscard]] CardPlace place(const Moment& moment) const;
    [[nodiscard]] std::vector<CardPlace> path(const Scenario& scenario, int index) const;
    void cover(Frame& frame, double share) const;
    void develop(Frame& frame, const Moment& moment, int index) const;

    QImage m_print;
    QImage m_hand;
    Studio m_studio;
    cv::Mat m_noise;
    int m_seed;
};

} // namespace orbicard::bench
