#include "platform/vision/CardTracker.h"

#include "platform/vision/tracking/Follower.h"
#include "platform/vision/tracking/LensEstimator.h"
#include "platform/vision/tracking/Outline.h"
#include "platform/vision/tracking/PoseFilter.h"

#include <QImage>

namespace orbicard {

using namespace tracking;

namespace {

/// In pixels: corners that are known this well need no help from the card's outline.
constexpr double firmCorners = 0.25;
constexpr int nearSearchesPerFar = 2;

/// The fit improved by the card's edges, unless they contradict its picture.
PoseFit heldByOutline(const PoseFit& fit, Alignment alignment, const Pyramid& frame,
                      double cardHeight, const Lens& lens)
{
    constexpr double costPerPoint = 3;
    const auto outline = traceOutline(frame, fit.pose.homography(lens), cardHeight, alignment.blur);
    if (outline.empty())
        return fit;
    alignment.points.insert(alignment.points.end(), outline.begin(), outline.end());
    const auto held = fitPose(alignment, cardHeight, lens, fit.pose);
    return held && held->cost < 2 * fit.cost + costPerPoint * double(outline.size()) ? *held : fit;
}

/// The camera's y axis points down and the scene's up.
CardSighting inSceneSpace(const ImageTarget& target, const Pose& pose, const Lens& lens)
{
    const auto flip = cv::Matx33d::diag({1, -1, 1});
    const cv::Matx33f rotation = flip * pose.rotation * flip;
    const cv::Vec3f position = flip * pose.position;
    CardSighting sighting{
        .target = target,
        .position = {position[0], position[1], position[2]},
        .rotation = QQuaternion::fromRotationMatrix(QMatrix3x3(rotation.val)).normalized()};
    std::ranges::transform(cardCorners(target.height(), pose.homography(lens)),
                           sighting.corners.begin(),
                           [](const cv::Vec2d& corner) { return QPointF(corner[0], corner[1]); });
    return sighting;
}

} // namespace

struct CardTracker::State {
    struct Card {
        Follower follower;
        PoseFilter filter;
    };

    const Detector& detector()
    {
        return builtDetector ? *builtDetector : builtDetector.emplace(targets);
    }

    std::optional<Alignment> locate(const Pyramid& frame);
    Detector::Reach nextReach();

    std::vector<ImageTarget> targets;
    /// Built when first needed, as targets tend to arrive many at a time.
    std::optional<Detector> builtDetector;
    double nominalFieldOfView = defaultFieldOfView;
    /// The one that the last frame was measured with.
    double fieldOfView = defaultFieldOfView;
    std::optional<LensEstimator> optics;
    std::optional<Card> card;
    /// Searches for near cards only since the last that looked far. None after a restart, so
    /// that the first search looks everywhere.
    std::optional<int> nearSearches;
};

/// While nothing is in view, far cards are looked for only in every third frame, which costs most
/// of an empty frame's time. One that comes into view is found two frames later at worst; a near
/// one, unless it is faint, at once.
Detector::Reach CardTracker::State::nextReach()
{
    if (card || !nearSearches) {
        nearSearches = 0;
        return Detector::Reach::All;
    }
    if (*nearSearches < nearSearchesPerFar) {
        ++*nearSearches;
        return Detector::Reach::Near;
    }
    nearSearches = 0;
    return Detector::Reach::Far;
}

/// Leaves the card that the alignment belongs to in `card`.
std::optional<Alignment> CardTracker::State::locate(const Pyramid& frame)
{
    if (card && card->follower.hasGivenUp())
        card.reset();
    auto followed = card ? card->follower.follow(frame) : std::nullopt;
    if (card && !card->follower.isInDoubt())
        return followed;

    auto detected = detector().detect(frame, nextReach());
    if (!detected || (followed && followed->agreement >= detected->alignment.agreement))
        return followed;
    if (card && followed && detected->target == card->follower.target())
        card->follower.correct(detected->alignment.homography);
    else
        card.emplace(Follower(*detected));
    return std::move(detected->alignment);
}

CardTracker::CardTracker() : m_state(std::make_unique<State>()) {}

CardTracker::~CardTracker() = default;

void CardTracker::add(const ImageTarget& target)
{
    m_state->builtDetector.reset();
    m_state->targets.push_back(target);
}

void CardTracker::remove(const ImageTarget& target)
{
    State& state = *m_state;
    state.builtDetector.reset();
    std::erase(state.targets, target);
    if (state.card && state.card->follower.target() == target)
        state.card.reset();
}

void CardTracker::prepare()
{
    m_state->detector();
}

void CardTracker::restart(double fieldOfView)
{
    m_state->nominalFieldOfView = m_state->fieldOfView = fieldOfView;
    m_state->optics.reset();
    m_state->card.reset();
    m_state->nearSearches.reset();
}

std::optional<CardSighting> CardTracker::track(const QImage& picture)
{
    State& state = *m_state;
    const Pyramid frame(greyPixels(picture));
    if (frame.size().empty())
        return std::nullopt;
    if (!state.optics || state.optics->lens().frame != frame.size()) {
        state.optics.emplace(Lens::withFieldOfView(frame.size(), state.nominalFieldOfView));
        state.card.reset();
    }
    state.fieldOfView = state.optics->lens().fieldOfView();

    const auto alignment = state.locate(frame);
    // An alignment always comes with its card; the test keeps a slip in that from crashing.
    if (!alignment || !state.card)
        return std::nullopt;
    auto& [follower, filter] = *state.card;
    const ImageTarget& target = follower.target();
    const Lens lens = state.optics->lens();
    auto fit = fitPose(*alignment, target.height(), lens, filter.pose());
    if (!fit)
        return std::nullopt;
    state.optics->learn(*alignment, *fit);
    const bool isLoose = fit->cornerDeviation > firmCorners;
    if (isLoose)
        fit = heldByOutline(*fit, *alignment, frame, target.height(), lens);
    // A pose has fewer freedoms than a homography, so a small part of the card pins it down better.
    if (isLoose || !alignment->provesCard())
        follower.correct(fit->pose.homography(lens));
    return inSceneSpace(target, filter.update(*fit, target.height(), lens), lens);
}

double CardTracker::fieldOfView() const
{
    return m_state->fieldOfView;
}

void CardTracker::useOneThread()
{
    cv::setNumThreads(0);
}

} // namespace orbicard
