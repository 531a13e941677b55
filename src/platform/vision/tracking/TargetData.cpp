#include "platform/vision/tracking/TargetData.h"

#include <opencv2/imgproc.hpp>

namespace orbicard::tracking {
namespace {

/// A view's size is the square root of the card's area in pixels, before tilting. Frames are
/// searched at every octave, so small views serve near cards too.
constexpr double smallestView = 56;
constexpr double viewsPerOctave = 3;
constexpr int viewSizes = 8;
constexpr int firstTiltedSize = 2;
constexpr int lastTiltedSize = 6;
/// ORB copes with some 40 degrees by itself; views shortened by this much cover the rest.
constexpr double tiltShortening = 0.53;
constexpr int tiltDirections = 6;

constexpr int featuresPerFrontalView = 200;
constexpr int featuresPerTiltedView = 80;
constexpr int smallestCell = 7;
constexpr std::size_t leastFrontalFeatures = 60;

/// Room around the card for the patches of features near its edge.
constexpr int surround = 16;
/// Nearer to the edge than this, a patch would mostly show whatever the card lies on.
constexpr double edgeClearance = 6;

cv::Mat resized(const cv::Mat& picture, cv::Size size)
{
    cv::Mat result;
    cv::resize(picture, result, size, 0, 0,
               size.width < picture.cols ? cv::INTER_AREA : cv::INTER_CUBIC);
    return result;
}

/// The features of the card as `view` shows it, which takes card coordinates to pixels.
std::vector<Feature> featuresOfView(const TargetData& target, const cv::Matx22d& view, int wanted)
{
    // Drawn at twice the size and then halved, as a frame's pyramid is: that also keeps the
    // shortened direction from aliasing.
    const Quad corners = cardCorners(target.height, affine(view));
    const cv::Vec2d reach(std::max(std::abs(corners[0][0]), std::abs(corners[1][0])) + surround,
                          std::max(std::abs(corners[0][1]), std::abs(corners[1][1])) + surround);
    const Homography viewFromCard = affine(view, reach);
    const cv::Size size(cvCeil(2 * reach[0]), cvCeil(2 * reach[1]));
    const Homography doubledFromPicture = scaling(2) * viewFromCard * target.cardFromPicture();

    cv::Mat source;
    const double shrink = std::sqrt(std::abs(cv::determinant(doubledFromPicture)));
    cv::GaussianBlur(target.picture, source, {}, std::max(0.1, 0.4 / shrink - 0.3));
    cv::Mat doubled, picture;
    cv::warpAffine(source, doubled, doubledFromPicture.get_minor<2, 3>(0, 0), size * 2,
                   cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    cv::pyrDown(doubled, picture);

    std::vector<cv::Point> outline;
    for (const cv::Vec2d& corner : cardCorners(target.height, viewFromCard))
        outline.emplace_back(cvRound(corner[0]), cvRound(corner[1]));
    cv::Mat mask = cv::Mat::zeros(size, CV_8U);
    cv::fillConvexPoly(mask, outline, 255);
    cv::polylines(mask, outline, true, 0, int(2 * edgeClearance));

    const int cellSize = cvRound(std::sqrt(double(cv::countNonZero(mask)) / wanted));
    return extractFeatures(picture, std::max(smallestCell, cellSize), viewFromCard.inv(), mask);
}

} // namespace

TargetData TargetData::fromPicture(const cv::Mat& grey)
{
    if (grey.empty())
        throw BadTarget("there is no picture");
    const double scale = double(longestSide) / std::max(grey.cols, grey.rows);
    const cv::Size size(cvRound(grey.cols * scale), cvRound(grey.rows * scale));
    if (std::min({grey.cols, grey.rows, size.width, size.height}) < shortestSide)
        throw BadTarget("the picture is too small or too narrow");

    TargetData target{.height = double(grey.rows) / grey.cols, .picture = resized(grey, size)};
    const auto addView = [&](const cv::Matx22d& view, int wanted) {
        const std::vector<Feature> found = featuresOfView(target, view, wanted);
        target.features.insert(target.features.end(), found.begin(), found.end());
    };
    const auto pixelsPerWidth = [&](int sizeIndex) {
        return smallestView * std::exp2(sizeIndex / viewsPerOctave) / std::sqrt(target.height);
    };

    for (int i = 0; i < viewSizes; ++i)
        addView(cv::Matx22d::eye() * pixelsPerWidth(i), featuresPerFrontalView);
    if (target.features.size() < leastFrontalFeatures)
        throw BadTarget("the picture has too little detail");

    for (int i = firstTiltedSize; i <= lastTiltedSize; ++i) {
        for (int direction = 0; direction < tiltDirections; ++direction) {
            const cv::Matx22d turn = rotation(CV_PI * direction / tiltDirections);
            addView(turn.t() * cv::Matx22d(tiltShortening, 0, 0, 1) * turn * pixelsPerWidth(i),
                    featuresPerTiltedView);
        }
    }
    return target;
}

Homography TargetData::cardFromPicture() const
{
    const cv::Vec2d pixel(1.0 / picture.cols, height / picture.rows);
    return affine(cv::Matx22d::diag(pixel), (pixel - cv::Vec2d(1, height)) / 2);
}

} // namespace orbicard::tracking
