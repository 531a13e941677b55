/*
 * Paints a random picture in layers: large shapes, a blur over them, sharp smaller shapes on top
 * and cloudy noise over the whole. One generator, seeded from `seed`, is passed through the steps,
 * so adding, removing or reordering a draw changes the pictures of existing seeds.
 */
#include "support/vision/CardArt.h"

#include <opencv2/imgproc.hpp>

namespace orbicard {
namespace {

/// Sizes follow a power law, as those of things in a scene do.
void scatterShapes(cv::Mat& canvas, cv::RNG& random, int count, double smallest, double top)
{
    const double contrast = random.uniform(50.0, 110.0);
    const double brightness = random.uniform(100.0, 160.0);
    for (int i = 0; i < count; ++i) {
        // The divisor lies between about 0.063 and 1, so radii run from `smallest` to nearly 16
        // times that. Half of them stay below 1.52 times `smallest`.
        const double radius = smallest / std::pow(random.uniform(0.01, 1.0), 0.6);
        const cv::Point2d centre(random.uniform(0.0, 1.0) * canvas.cols,
                                 random.uniform(top, 1.0) * canvas.rows);
        const double grey = brightness + random.uniform(-contrast, contrast);
        const cv::Scalar colour(grey + random.gaussian(25), grey + random.gaussian(15),
                                grey + random.gaussian(25));
        const int cornerCount = random.uniform(3, 12);
        const double turn = random.uniform(0.0, CV_2PI);
        const double slenderness = random.uniform(0.15, 1.0);
        std::vector<cv::Point> outline;
        for (int corner = 0; corner < cornerCount; ++corner) {
            const double angle = CV_2PI * corner / cornerCount;
            const double x = std::cos(angle) * radius * random.uniform(0.7, 1.0);
            const double y = std::sin(angle) * radius * slenderness;
            outline.emplace_back(centre + cv::Point2d(x * std::cos(turn) - y * std::sin(turn),
                                                      x * std::sin(turn) + y * std::cos(turn)));
        }
        cv::fillPoly(canvas, outline, colour, cv::LINE_AA);
    }
}

/// Noise that is stronger the coarser it is.
cv::Mat clouds(cv::Size size, cv::RNG& random, double strength)
{
    cv::Mat sum = cv::Mat::zeros(2, 2, CV_32F);
    for (int shrink = 128; shrink >= 2; shrink /= 2, strength *= 0.7) {
        // For 450 by 600 the coarsest grid is 5 by 6. The two extra cells keep a grid from being
        // empty when the canvas is smaller than `shrink`.
        cv::Mat octave(size / shrink + cv::Size(2, 2), CV_32F);
        random.fill(octave, cv::RNG::NORMAL, 0, strength);
        // Enlarging the sum at each octave smooths the coarse noise before finer, weaker noise is
        // added.
        cv::resize(sum, sum, octave.size(), 0, 0, cv::INTER_CUBIC);
        sum += octave;
    }
    cv::resize(sum, sum, size);
    // The same noise in all three channels changes brightness but not hue.
    cv::cvtColor(sum, sum, cv::COLOR_GRAY2RGB);
    return sum;
}

} // namespace

QImage cardArt(int seed, QSize size)
{
    QImage picture(size, QImage::Format_RGB888);
    // The canvas is a view of the picture's own bytes, so the steps below must keep its size and
    // type; a reallocated canvas would leave the picture behind. The line length is passed because
    // QImage pads lines: 450 pixels take 1350 bytes but fill 1352.
    cv::Mat canvas(size.height(), size.width(), CV_8UC3, picture.bits(),
                   static_cast<std::size_t>(picture.bytesPerLine()));
    cv::RNG random(0x9e3779b97f4a7c15 * static_cast<std::uint64_t>(seed + 1));
    // Shape sizes and blur grow with the picture; 450 by 600 gives about 1.04.
    const double unit = std::sqrt(size.width() * size.height()) / 500;
    const double sky = random.uniform(0.0, 0.35);

    canvas.setTo(cv::Scalar(170, 190, 210));
    scatterShapes(canvas, random, 120, 14 * unit, sky);
    cv::GaussianBlur(canvas, canvas, {}, random.uniform(1.0, 4.0) * unit);
    scatterShapes(canvas, random, random.uniform(80, 500), 5 * unit, sky);
    // The noise is floating point, so the 8-bit result type has to be named; sums beyond 0 to 255
    // are clamped.
    cv::add(canvas, clouds(canvas.size(), random, random.uniform(6.0, 20.0)), canvas, cv::noArray(),
            CV_8U);
    return picture;
}

ImageTarget cardTarget(int seed, const QString& uid)
{
    return ImageTarget::fromPicture(uid, uid, cardArt(seed)).value();
}

} // namespace orbicard
