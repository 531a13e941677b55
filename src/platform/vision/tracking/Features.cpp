/*
 * Turns a grey picture into oriented ORB features. Corners are thinned to one per cell, each gets
 * an angle from the brightness around it, and ORB describes the patch turned by that angle.
 * Position and axes are then carried through `placement`, while the descriptor stays as the
 * picture gave it.
 */
#include "platform/vision/tracking/Features.h"

#include <opencv2/features2d.hpp>

#include <cstring>

namespace orbicard::tracking {
namespace {

constexpr int patchRadius = 15;
constexpr int orientationRadius = 12;
constexpr int leastCornerContrast = 6;
constexpr int faintestCornerContrast = 2;
/// A picture this bright on average needs the full contrast; a darker one, as from a camera that
/// has not yet caught up with the light, needs less in proportion, like all its detail.
constexpr double middlingGrey = 110;

std::vector<cv::KeyPoint> strongestPerCell(const cv::Mat& picture, int cellSize,
                                           const cv::Mat& mask)
{
    // A mean of 110 or more gives 6, a mean of 55 gives 3, and near black stops at 2 so that noise
    // does not flood the cells.
    const int threshold =
        std::clamp(cvRound(leastCornerContrast * cv::mean(picture)[0] / middlingGrey),
                   faintestCornerContrast, leastCornerContrast);
    std::vector<cv::KeyPoint> corners;
    cv::FAST(picture, corners, threshold);

    // `orientation` reads around a corner without checking bounds, so corners near the edge must
    // go. The margin equals ORB's edge threshold, so ORB has none left to drop.
    const cv::Rect inner(patchRadius, patchRadius, picture.cols - 2 * patchRadius,
                         picture.rows - 2 * patchRadius);
    const int columns = picture.cols / cellSize + 1;
    // The added column and row hold the remainder: 100 pixels in cells of 16 need 7 columns. A
    // cell starts with response 0, which marks it as empty below.
    std::vector<cv::KeyPoint> cells(std::size_t(columns * (picture.rows / cellSize + 1)));
    for (const cv::KeyPoint& corner : corners) {
        const cv::Point at = corner.pt;
        if (!inner.contains(at) || (!mask.empty() && !mask.at<uchar>(at)))
            continue;
        cv::KeyPoint& best = cells[std::size_t(at.y / cellSize) * std::size_t(columns) +
                                   std::size_t(at.x / cellSize)];
        if (corner.response > best.response)
            best = corner;
    }
    std::erase_if(cells, [](const cv::KeyPoint& cell) { return cell.response == 0; });
    return cells;
}

/// Degrees from the x axis to the centre of brightness around the point.
float orientation(const cv::Mat& picture, cv::Point at)
{
    int sumX = 0;
    int sumY = 0;
    for (int y = -orientationRadius; y <= orientationRadius; ++y) {
        const uchar* row = picture.ptr(at.y + y) + at.x;
        // Half the width of a disc at this row: 12 pixels at its middle, 3 at its top and bottom.
        // A square would let its corners sway the angle as the card turns.
        const int reach =
            int(std::sqrt(float(orientationRadius * (orientationRadius + 1) - y * y)));
        int rowSum = row[0];
        for (int x = 1; x <= reach; ++x) {
            sumX += x * (row[x] - row[-x]);
            rowSum += row[x] + row[-x];
        }
        sumY += y * rowSum;
    }
    return cv::fastAtan2(float(sumY), float(sumX));
}

} // namespace

std::vector<Feature> extractFeatures(const cv::Mat& picture, int cellSize,
                                     const Homography& placement, const cv::Mat& mask)
{
    if (std::min(picture.cols, picture.rows) <= 2 * patchRadius)
        return {};
    std::vector<cv::KeyPoint> corners = strongestPerCell(picture, cellSize, mask);
    if (corners.empty())
        return {};
    // ORB takes the angles of given corners as they are, so they must be set before `compute`.
    for (cv::KeyPoint& corner : corners)
        corner.angle = orientation(picture, corner.pt);

    const cv::Ptr<cv::ORB> orb = cv::ORB::create();
    orb->setEdgeThreshold(patchRadius);
    cv::Mat descriptors;
    orb->compute(picture, corners, descriptors);

    const cv::Matx22d stretch = placement.get_minor<2, 2>(0, 0);
    std::vector<Feature> features;
    features.reserve(corners.size());
    for (const cv::KeyPoint& corner : corners) {
        Feature feature{.position = map(placement, {corner.pt.x, corner.pt.y}),
                        .axes = stretch * rotation(corner.angle * CV_PI / 180)};
        // Row `n` describes corner `n`, and the number of features so far is that row. ORB's 32
        // bytes fill the four words exactly.
        std::memcpy(feature.descriptor.data(), descriptors.ptr(int(features.size())),
                    sizeof(Descriptor));
        features.push_back(feature);
    }
    return features;
}

} // namespace orbicard::tracking
