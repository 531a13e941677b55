/*
 * Finds the card's pose by refining several starting poses against the alignment's points and
 * keeping the one with the best score. The starts are the solutions that the homography allows,
 * plus the previous pose or, without one, a guess that faces the camera. Refinement repeatedly
 * projects the points, gathers normal equations and takes damped steps. The focal length stays as
 * given throughout; the fit merely reports which change to it would help and how firmly the points
 * say so.
 */
#include "platform/vision/tracking/Pose.h"

#include <opencv2/calib3d.hpp>

namespace orbicard::tracking {
namespace {

/// Three turns, three shifts, and the logarithm of the focal length.
constexpr int focalIndex = 6;
using Parameters = cv::Vec<double, 7>;

cv::Matx33d turnBy(const cv::Vec3d& axisAngle)
{
    cv::Matx33d turn;
    cv::Rodrigues(axisAngle, turn);
    return turn;
}

// The turn is applied from the left: `turnBy` of the result, times `from.rotation`, gives
// `to.rotation`. Its length is the angle in radians.
cv::Vec3d turnBetween(const Pose& from, const Pose& to)
{
    cv::Vec3d axisAngle;
    cv::Rodrigues(to.rotation * from.rotation.t(), axisAngle);
    return axisAngle;
}

struct Projection {
    Projection(const Pose& pose, const Lens& lens, const cv::Vec2d& onCard)
    {
        // The turn parameters pivot on the card's origin, so their effects use the arm alone,
        // without the position. A step must therefore turn the rotation and leave the position to
        // the shifts.
        const cv::Vec3d arm = pose.rotation * cv::Vec3d(onCard[0], onCard[1], 0);
        const cv::Vec3d point = arm + pose.position;
        const double x = point[0] / point[2];
        const double y = point[1] / point[2];
        const double f = lens.focalLength;
        const double g = f / point[2];
        pixel = {f * x + (lens.frame.width - 1) / 2.0, f * y + (lens.frame.height - 1) / 2.0};
        // Row by row, x before y; the columns are three turns, three shifts and the logarithm of
        // the focal length. With f = 1000 and x = 0.1, adding 0.01 to that logarithm moves the
        // pixel by 1.
        effect = {-g * x * arm[1],
                  g * (arm[2] + x * arm[0]),
                  -g * arm[1],
                  g,
                  0,
                  -g * x,
                  f * x,
                  -g * (arm[2] + y * arm[1]),
                  g * y * arm[0],
                  g * arm[0],
                  0,
                  g,
                  -g * y,
                  f * y};
    }

    cv::Vec2d pixel;
    /// Of each parameter on `pixel`.
    cv::Matx<double, 2, 7> effect;
};

// Sums over the points, each weighted by its information matrix. All seven parameters are
// gathered, although steps use the first six; the last row and column serve the focal estimate.
struct NormalEquations {
    NormalEquations(const Pose& pose, const Lens& lens, const std::vector<Correspondence>& points)
    {
        for (const Correspondence& point : points) {
            const Projection projection(pose, lens, point.onCard);
            const cv::Vec2d miss = point.inFrame - projection.pixel;
            const auto weighted = projection.effect.t() * point.information;
            matrix += weighted * projection.effect;
            sums += weighted * miss;
            cost += miss.dot(point.information * miss);
        }
    }

    cv::Matx66d poseMatrix() const { return matrix.get_minor<6, 6>(0, 0); }

    cv::Matx<double, 7, 7> matrix;
    Parameters sums;
    double cost = 0;
};

/// Levenberg-Marquardt.
PoseFit refined(Pose pose, const std::vector<Correspondence>& points, double cardHeight,
                const Lens& lens)
{
    constexpr int mostSteps = 10;
    constexpr double settledCost = 0.01;
    NormalEquations equations(pose, lens, points);
    double damping = 1e-6;
    for (int i = 0; i < mostSteps; ++i) {
        const cv::Matx66d matrix = equations.poseMatrix();
        // Damping scales the diagonal instead of adding a constant, because turns and shifts have
        // different units.
        const cv::Vec6d step = (matrix + cv::Matx66d::diag(matrix.diag()) * damping)
                                   .solve(cv::Vec6d(equations.sums.val), cv::DECOMP_CHOLESKY);
        const Pose moved{turnBy(cv::Vec3d(step.val)) * pose.rotation,
                         pose.position + cv::Vec3d(step.val + 3)};
        const NormalEquations next(moved, lens, points);
        const double gain = equations.cost - next.cost;
        // A step that does not lower the cost is dropped, so the pose and its equations always
        // belong together and the cost never rises.
        if (gain > 0) {
            pose = moved;
            equations = next;
        }
        if (std::abs(gain) < settledCost)
            break;
        // After a refused step the same equations are solved again with 100 times the damping,
        // which shortens the step.
        damping *= gain > 0 ? 0.1 : 100;
    }

    PoseFit fit{pose, equations.cost};
    // Taken from the undamped matrix, since damping would make the pose look more certain than the
    // points allow.
    const cv::Matx66d covariance = equations.poseMatrix().inv(cv::DECOMP_CHOLESKY);
    for (const cv::Vec2d& corner : cardCorners(cardHeight)) {
        const auto effect = Projection(pose, lens, corner).effect.get_minor<2, 6>(0, 0);
        // The mean over the four corners: variances of 0.09 and 0.16 in x and y count as 0.5
        // pixels.
        fit.cornerDeviation += std::sqrt(cv::trace(effect * covariance * effect.t())) / 4;
    }
    const auto coupling = equations.matrix.get_minor<6, 1>(0, focalIndex);
    // What the points say about the focal length once the pose is free to make up for its changes.
    // A nearer card and a shorter focal length look alike, so little may remain.
    fit.focalInformation =
        equations.matrix(focalIndex, focalIndex) - coupling.dot(covariance * coupling);
    // At 1 or less the standard deviation of the logarithm is at least 1, and the change stays
    // zero.
    if (fit.focalInformation > 1) {
        const double explained = coupling.dot(covariance * cv::Vec6d(equations.sums.val));
        fit.focalChange = (equations.sums[focalIndex] - explained) / fit.focalInformation;
    }
    return fit;
}

/// The two poses that a homography allows (IPPE).
std::vector<Pose> posesOf(const Homography& homography, double cardHeight, const Lens& lens)
{
    std::vector<cv::Vec3d> onCard;
    std::vector<cv::Vec2d> inFrame;
    for (const cv::Vec2d& corner : cardCorners(cardHeight)) {
        onCard.emplace_back(corner[0], corner[1], 0);
        inFrame.push_back(map(homography, corner));
    }
    std::vector<cv::Mat> turns, positions;
    cv::solvePnPGeneric(onCard, inFrame, lens.matrix(), cv::noArray(), turns, positions, false,
                        cv::SOLVEPNP_IPPE);
    std::vector<Pose> poses;
    for (std::size_t i = 0; i < turns.size(); ++i)
        poses.push_back({turnBy(turns[i]), positions[i]});
    return poses;
}

} // namespace

Lens Lens::withFieldOfView(cv::Size frame, double fieldOfView)
{
    // Dividing by 360 turns degrees into half the angle in radians. A height of 480 at 60 degrees
    // gives 240 / tan 30°, about 416 pixels.
    return {frame, frame.height / 2.0 / std::tan(fieldOfView * CV_PI / 360)};
}

double Lens::fieldOfView() const
{
    return std::atan(frame.height / 2.0 / focalLength) * 360 / CV_PI;
}

cv::Matx33d Lens::matrix() const
{
    // Pixel centres lie at whole numbers, so the middle of 640 columns is 319.5.
    return affine(cv::Matx22d::eye() * focalLength,
                  cv::Vec2d(frame.width - 1, frame.height - 1) / 2);
}

Homography Pose::homography(const Lens& lens) const
{
    // Points on the card have z = 0, so the rotation's third column has no effect and the position
    // can take its place.
    cv::Matx33d columns = rotation;
    for (int row = 0; row < 3; ++row)
        columns(row, 2) = position[row];
    return lens.matrix() * columns;
}

Pose Pose::towards(const Pose& other, double share) const
{
    return {turnBy(turnBetween(*this, other) * share) * rotation,
            position + (other.position - position) * share};
}

std::optional<PoseFit> fitPose(const Alignment& alignment, double cardHeight, const Lens& lens,
                               const std::optional<Pose>& previous)
{
    // Turning by a radian in one frame is as unlikely as this much more misfit.
    constexpr double turnPenalty = 0.5;
    std::vector<Pose> starts = posesOf(alignment.homography, cardHeight, lens);
    // IPPE can break down on a card that faces the camera exactly.
    const cv::Matx22d stretch = derivative(alignment.homography, {});
    const cv::Vec2d centre = map(alignment.homography, {});
    // The depth is the focal length over the pixels per card width at the centre: 1000 / 200 puts
    // the card 5 widths away. The ray through the centre has z = 1, so scaling it by the depth
    // gives the position.
    starts.push_back(
        previous.value_or(Pose{turnBy({0, 0, std::atan2(stretch(1, 0), stretch(0, 0))}),
                               lens.matrix().inv() * cv::Vec3d(centre[0], centre[1], 1) *
                                   (lens.focalLength / std::sqrt(cv::determinant(stretch)))}));

    std::optional<PoseFit> best;
    double bestScore = std::numeric_limits<double>::infinity();
    for (const Pose& start : starts) {
        if (!cv::checkRange(start.homography(lens)))
            continue;
        const PoseFit fit = refined(start, alignment.points, cardHeight, lens);
        const double turn = previous ? cv::norm(turnBetween(*previous, fit.pose)) : 0;
        // The added 1 keeps the turn relevant when the cost is near zero. A cost of 9 with a turn
        // of 0.2 scores 11 and loses to a cost of 9.5 without a turn, at 10.5.
        const double score = (fit.cost + 1) * (1 + turnPenalty * turn);
        if (score < bestScore &&
            visiblePart(cardHeight, fit.pose.homography(lens), lens.frame).area > 0) {
            best = fit;
            bestScore = score;
        }
    }
    return best;
}

} // namespace orbicard::tracking
