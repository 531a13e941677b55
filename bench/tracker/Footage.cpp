/*
 * Renders single frames of a clip as a camera would record them, together with the card's true
 * corners. The constructor prepares what the frames share: the grey print, the hand, the clutter
 * and the noise. frame() then exposes the print along its path, hides part of it, and last applies
 * light, lens and noise to the whole picture. Nothing changes after construction, so frames can be
 * drawn in any order and from several threads.
 */
#include "tracker/Footage.h"

#include "platform/vision/tracking/Pyramid.h"
#include "support/vision/CardArt.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <opencv2/imgproc.hpp>

namespace orbicard::bench {
namespace {

constexpr double shutterFrames = 0.5;
constexpr double lensSoftness = 0.7;
constexpr double sensorNoise = 3;
/// Drawing new noise would take longer than all else, so each frame gets another cut of one sheet.
constexpr int noiseOffsets = 11;
constexpr int noiseStride = 37;
// Each frame needs a pair of offsets of its own: 11 * 11 = 121 pairs last for the 120 frames
// without a repeat.
static_assert(noiseOffsets * noiseOffsets >= Footage::length);

/// In grey as on paper: no true black or white, and another tone curve.
QImage printed(const QImage& card)
{
    // Level 0 becomes 35, 128 becomes 116 and 255 becomes 220. A null card skips the table and
    // gives a null print, by which frame() knows that there is no card.
    cv::Mat1b tones(1, 256);
    for (int i = 0; i < tones.cols; ++i)
        tones(i) = cv::saturate_cast<uchar>(35 + 185 * std::pow(i / 255.0, 1.2));
    QImage print(card.size(), QImage::Format_Grayscale8);
    if (!card.isNull())
        cv::LUT(tracking::greyPixels(card), tones, tracking::greyPixels(print));
    return print;
}

double shareInView(const Studio::Corners& corners, QSize size)
{
    std::vector<cv::Point2f> card, shared;
    for (const QPointF& corner : corners)
        card.emplace_back(corner.x(), corner.y());
    const cv::Point2f far(cv::Point(size.width(), size.height()));
    const std::vector<cv::Point2f> frame{{0, 0}, {far.x, 0}, far, {0, far.y}};
    return cv::intersectConvexConvex(card, frame, shared) / cv::contourArea(card);
}

} // namespace

Footage::Footage(const QImage& card, QSize size, int seed)
    : m_print(printed(card)), m_hand(cardArt(900'000 + seed, size)), m_studio{size}, m_seed(seed)
{
    m_noise.create(cv::Size(size.width(), size.height()) +
                       cv::Size(1, 1) * noiseOffsets * noiseStride,
                   CV_32F);
    // RNG replaces a state of 0 with its default, so seed 0 is moved up to 1.
    cv::RNG(std::uint64_t(seed + 1)).fill(m_noise, cv::RNG::NORMAL, 0, sensorNoise);

    // Four scenes side by side are busier than any card.
    QImage clutter(size, QImage::Format_RGB32);
    QPainter painter(&clutter);
    const QSize tile = (size + QSize(1, 1)) / 2;
    for (int i = 0; i < 4; ++i) {
        painter.drawImage(i % 2 * (size.width() / 2), i / 2 * (size.height() / 2),
                          cardArt(800'000 + 4 * seed + i, tile));
    }
    m_studio.background = clutter.convertToFormat(QImage::Format_Grayscale8);
}

Frame Footage::frame(const Scenario& scenario, int index) const
{
    const Moment moment = scenario.moment(double(index) / length);
    Frame frame;
    if (m_print.isNull()) {
        frame.picture = m_studio.expose({}, {});
    } else {
        frame.picture = m_studio.expose(m_print, path(scenario, index));
        frame.corners = m_studio.corners(m_print, place(moment));
        frame.inView = shareInView(frame.corners, m_studio.size);
        if (moment.covered > 0)
            cover(frame, moment.covered);
    }
    develop(frame, moment, index);
    return frame;
}

CardPlace Footage::place(const Moment& moment) const
{
    // The height that the frame spans at depth 1. Lengths are in card widths, so a card 1000 high
    // and 750 wide is 1.33 high; to fill half of a frameHeight of 0.8 it stands 1.33 / 0.4 = 3.33
    // away.
    const double frameHeight = m_studio.size.height() / m_studio.focalLength();
    const double depth = double(m_print.height()) / m_print.width() / (moment.size * frameHeight);
    const double axis = qDegreesToRadians(moment.tiltAxis + 70 * m_seed);
    // The right-hand rotation applies first: the card spins in its own plane, and then leans about
    // an axis that stays fixed in the frame.
    return {
        QVector3D(QVector3D(moment.offset * frameHeight * depth) + QVector3D(0, 0, float(depth))),
        QQuaternion::fromAxisAndAngle(QVector3D(QPointF(std::cos(axis), std::sin(axis))),
                                      float(moment.tilt)) *
            QQuaternion::fromAxisAndAngle(0, 0, 1, float(moment.spin))};
}

std::vector<CardPlace> Footage::path(const Scenario& scenario, int index) const
{
    const auto at = [&](double shareOfExposure) {
        return place(scenario.moment((index + (shareOfExposure - 0.5) * shutterFrames) / length));
    };
    const double smear =
        cornerError(m_studio.corners(m_print, at(0)), m_studio.corners(m_print, at(1)));
    // Steps stay under 1.5 pixels up to the limit of 24: a smear of 10 pixels takes int(6.67) + 1
    // = 7 places. Each is the middle of its slice, so a still card gets one, at mid-exposure.
    const int count = std::clamp(int(smear / 1.5) + 1, 1, 24);
    std::vector<CardPlace> places;
    places.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        places.push_back(at((i + 0.5) / count));
    return places;
}

void Footage::cover(Frame& frame, double share) const
{
    const auto corner = [&](int i) { return frame.corners[std::size_t(i + m_seed) % 4]; };
    const auto along = [&](int from, int to, double part) {
        return corner(from) + (corner(to) - corner(from)) * part;
    };
    QPainterPath outline;
    // The band starts a fifth of a side outside the card, so that the card's edge is hidden too,
    // and ends at `share`. The seed picks the side it comes from.
    outline.addPolygon(
        QPolygonF({along(0, 3, -0.2), along(1, 2, -0.2), along(1, 2, share), along(0, 3, share)}));
    QPainter(&frame.picture).fillPath(outline, m_hand);
}

void Footage::develop(Frame& frame, const Moment& moment, int index) const
{
    const cv::Mat pixels = tracking::greyPixels(frame.picture);
    cv::Mat light;
    pixels.convertTo(light, CV_32F, moment.exposure);
    if (moment.glare > 0) {
        // A lamp mirrored in a glossy print slides across it, and is a third of its width at half
        // its strength.
        const QPointF diagonal = frame.corners[2] - frame.corners[0];
        const QPointF centre = frame.corners[0] + diagonal * (double(index) / length);
        const double width = (QLineF(frame.corners[0], frame.corners[1]).length() +
                              QLineF(frame.corners[3], frame.corners[2]).length()) /
                             2;
        // The bell falls to half at radius * sqrt(ln 2) on either side, so a card 300 pixels wide
        // gets a radius of 100 / 1.665 = 60.
        const double radius = width / 3 / (2 * std::sqrt(std::log(2.0)));
        const auto bell = [&](int size, double middle) {
            cv::Mat1f values(size, 1);
            for (int i = 0; i < size; ++i)
                values(i) = float(std::exp(-std::pow((i - middle) / radius, 2)));
            return values;
        };
        light += moment.glare * bell(light.rows, centre.y()) * bell(light.cols, centre.x()).t();
    }
    // Light stays in floating point until the final add, so a highlight beyond white still spreads
    // through the lens before it is clipped. Noise comes after the blur, which would smooth it
    // away.
    cv::GaussianBlur(light, light, {5, 5}, lensSoftness);
    const cv::Point offset(index % noiseOffsets * noiseStride, index / noiseOffsets * noiseStride);
    cv::add(light, m_noise(cv::Rect(offset, light.size())), pixels, cv::noArray(), CV_8U);
}

} // namespace orbicard::bench
