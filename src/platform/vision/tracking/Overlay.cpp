/*
 * Cuts a window around the card out of one pyramid level of the frame, and renders the target's
 * picture into the same window as the homography would show it, so that the two can be compared
 * pixel by pixel. The constructor does this once and sets the matrices that lead from the window
 * to the frame and to the card. Motion blur is added on request to the rendered picture, not to
 * the frame's. Patches are cut from the rendered picture, while glare is judged on the frame's.
 */
#include "platform/vision/tracking/Overlay.h"

#include <opencv2/imgproc.hpp>

namespace orbicard::tracking {
namespace {

// Patches may overlap: at the closest they start 4 pixels apart, a third of their side.
constexpr int closestPatches = Patch::side / 3;
constexpr double leastContrast = 2;
/// In the overlay's pixels.
constexpr double longestBlur = 40;

/// The level of the target's picture that is about as fine as the overlay.
int pictureLevelFor(const Homography& pictureFromOverlay, const cv::Vec2d& point)
{
    constexpr int coarsest = 5;
    const cv::Matx22d stretch = derivative(pictureFromOverlay, point);
    // The root mean square leans to a tilted card's shortened direction, which would alias.
    const double pixelsPerPixel = std::sqrt(stretch.dot(stretch) / 2);
    // The 0.25 moves each change of level down a little: 1.7 picture pixels per overlay pixel give
    // 0.77 + 0.25, so level 1 already serves from about 1.68 on.
    return std::clamp(cvFloor(std::log2(pixelsPerPixel) + 0.25), 0, coarsest);
}

/// The weights with which a pixel is spread along a line centred on it.
cv::Mat1f lineKernel(const cv::Vec2d& line)
{
    // The odd size gives the line a middle pixel, and the spare pixel on each side leaves room for
    // rounding. A line of (5, 0) gets 9 columns and 3 rows.
    const cv::Point centre(cvCeil(std::abs(line[0]) / 2) + 1, cvCeil(std::abs(line[1]) / 2) + 1);
    cv::Mat1f kernel(2 * centre.y + 1, 2 * centre.x + 1, 0.0F);
    const int samples = 2 * cvCeil(2 * cv::norm(line));
    for (int i = 0; i < samples; ++i) {
        const cv::Vec2d at = line * ((i + 0.5) / samples - 0.5);
        kernel(centre + cv::Point(cvRound(at[0]), cvRound(at[1]))) += 1.0F / float(samples);
    }
    return kernel;
}

} // namespace

Overlay::Overlay(const TargetData& target, const Pyramid& picture, const Pyramid& frame,
                 const Homography& homography, const VisiblePart& visible, int level)
    : m_step(Pyramid::step(level)),
      m_cardHeight(target.height),
      m_cardArea(visible.area / (m_step * m_step))
{
    const cv::Mat& pixels = frame.level(level);
    const cv::Point margin(Patch::margin, Patch::margin);
    // The margin lets a patch at the card's very edge still read its surroundings. The extra pixel
    // is needed because a rectangle leaves out its bottom right corner.
    const cv::Rect window(cv::Point(visible.bounds.tl() / m_step) - margin,
                          cv::Point(visible.bounds.br() / m_step) + margin + cv::Point(1, 1));
    // Shifts first, then scales: with the window at x = 10 and a step of 4, the overlay's column 0
    // is the frame's column 40.
    m_placement = scaling(m_step) * translation(cv::Vec2d(window.x, window.y));
    m_toCard = homography.inv() * m_placement;

    // The window can reach beyond the frame, so the part inside is cut out and its border pixels
    // are repeated up to the window's size.
    const cv::Rect inside = window & cv::Rect({}, pixels.size());
    cv::Mat padded;
    cv::copyMakeBorder(pixels(inside), padded, inside.y - window.y, window.br().y - inside.br().y,
                       inside.x - window.x, window.br().x - inside.br().x,
                       cv::BORDER_REPLICATE | cv::BORDER_ISOLATED);
    padded.convertTo(m_seen, CV_32F);

    // Leads from the overlay over the card to the target's picture. The warp looks up a source for
    // each output pixel, so it needs this direction.
    const Homography toPicture = target.cardFromPicture().inv() * m_toCard;
    const int pictureLevel = pictureLevelFor(toPicture, map(m_placement.inv(), visible.centre));
    cv::Mat warped;
    cv::warpPerspective(picture.level(pictureLevel), warped,
                        scaling(1 / Pyramid::step(pictureLevel)) * toPicture, window.size(),
                        cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    warped.convertTo(m_expected, CV_32F);

    // The other levels have lost the sensor's noise in halving.
    if (level == 0) {
        // Both get the same smoothing, or the rendered picture would look sharper than the frame.
        cv::GaussianBlur(m_seen, m_seen, {3, 3}, 0);
        cv::GaussianBlur(m_expected, m_expected, {3, 3}, 0);
    }
}

cv::Mat Overlay::expected(const cv::Vec2d& blur) const
{
    // The stored picture itself is returned here, and copies of a cv::Mat share their pixels, so
    // callers must not write to the result.
    if (cv::norm(blur) <= m_step)
        return m_expected;
    // A line's kernel is nearly all zeros, which OpenCV's filter would not take advantage of.
    const cv::Mat1f kernel = lineKernel(blur / std::max(m_step, cv::norm(blur) / longestBlur));
    cv::Mat padded;
    // Half a kernel of border on every side keeps each shifted window below inside the padded
    // picture.
    cv::copyMakeBorder(m_expected, padded, kernel.rows / 2, kernel.rows / 2, kernel.cols / 2,
                       kernel.cols / 2, cv::BORDER_REPLICATE);
    cv::Mat blurred = cv::Mat::zeros(m_expected.size(), CV_32F);
    for (auto weight = kernel.begin(); weight != kernel.end(); ++weight) {
        if (*weight > 0)
            cv::scaleAdd(padded(cv::Rect(weight.pos(), blurred.size())), *weight, blurred, blurred);
    }
    return blurred;
}

std::vector<Patch> Overlay::patches(const cv::Vec2d& blur, int count) const
{
    const cv::Mat picture = expected(blur);
    // Blur carries the unknown background in over the card's edge.
    const double clearance = 1 + std::min(cv::norm(blur) / m_step / 4, 3.0);
    // A card of 36000 pixels and a count of 100 give a spacing of 19.
    const int spacing = std::max(closestPatches, cvRound(std::sqrt(m_cardArea / count)));
    const cv::Size room = picture.size() - cv::Size(1, 1) * (2 * Patch::margin + Patch::side);

    std::vector<Patch> patches;
    patches.reserve(std::size_t(count));
    // Half the remainder goes before the first patch, which centres the grid: a room of 100 at a
    // spacing of 19 starts at 2 and ends at 97.
    for (int y = room.height % spacing / 2; y <= room.height && room.height >= 0; y += spacing) {
        for (int x = room.width % spacing / 2; x <= room.width && room.width >= 0; x += spacing) {
            const cv::Point topLeft(x + Patch::margin, y + Patch::margin);
            if (isOnCard(topLeft, clearance) &&
                patches.emplace_back(picture, topLeft).contrast() < leastContrast)
                patches.pop_back();
        }
    }
    return patches;
}

bool Overlay::isBurntOut(const Patch& patch) const
{
    constexpr float white = 250;
    int count = 0;
    for (int y = 0; y < Patch::side; ++y) {
        const float* row = m_seen.ptr<float>(patch.topLeft().y + y) + patch.topLeft().x;
        count +=
            int(std::count_if(row, row + Patch::side, [](float grey) { return grey > white; }));
    }
    return count > Patch::area / 3;
}

// Tests the corners of the patch widened by `clearance`, which `patches` sets between 1 and 4
// pixels.
bool Overlay::isOnCard(cv::Point topLeft, double clearance) const
{
    for (const double y : {-clearance, Patch::side - 1 + clearance}) {
        for (const double x : {-clearance, Patch::side - 1 + clearance}) {
            const cv::Vec2d onCard = map(m_toCard, {topLeft.x + x, topLeft.y + y});
            // Written as a negation so that NaN, which fails every comparison, counts as off the
            // card.
            if (!(std::abs(onCard[0]) <= 0.5 && std::abs(onCard[1]) <= m_cardHeight / 2))
                return false;
        }
    }
    return true;
}

} // namespace orbicard::tracking
