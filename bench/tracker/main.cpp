// Runs the tracker and per-frame ORB over rendered footage with known corners, and holds the
// results against the tracker's targets. Exits with 1 when one is missed.

#include "platform/vision/CardTracker.h"
#include "platform/vision/PictureFiles.h"
#include "support/vision/CardArt.h"
#include "tracker/PerFrameOrb.h"
#include "tracker/Tally.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>

#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <map>
#include <thread>

namespace orbicard::bench {
namespace {

// meetsTargets repeats this number in its printed labels, so they must change together.
constexpr int largeCollection = 500;
/// Per-frame ORB keeps no state, so a sample of the frames measures it as well as all would.
constexpr int orbSampling = 10;
/// Rendering takes longer than all that is measured, and each frame can be drawn on its own.
constexpr int renderingThreads = 4;

struct Options {
    QSize frameSize;
    QString only;
    bool isVerbose;
};

struct Card {
    QImage picture;
    ImageTarget target;
};

struct Row {
    Tally tracker;
    Tally orb;
    /// The tracker's share of good frames for the card that fared worst.
    double worstCardPercent = 100;
};

/// Matches a picture's pixels, of three bytes each.
cv::Mat colourPixels(QImage& picture)
{
    // A view of the picture's own memory, so the picture must outlive it. Rows are padded to four
    // bytes: 750 pixels take 2250 bytes but a step of 2252.
    return {picture.height(), picture.width(), CV_8UC3, picture.bits(),
            std::size_t(picture.bytesPerLine())};
}

/// Each colour channel through a power curve, and then squeezed up towards white by `lift` levels.
QImage toned(const QImage& picture, double power, double lift = 0)
{
    cv::Mat1b tones(1, 256);
    for (int i = 0; i < tones.cols; ++i)
        tones(i) = cv::saturate_cast<uchar>(lift + (255 - lift) * std::pow(i / 255.0, power));
    QImage result = picture.convertToFormat(QImage::Format_RGB888);
    // If the picture was RGB888 already, `result` still shares its data here; bits() gives it a
    // copy of its own, so the input keeps its colours.
    cv::LUT(colourPixels(result), tones, colourPixels(result));
    return result;
}

/// A portrait in a dim room: a plain dark ground, and the small, faint detail of a face gathered in
/// the middle, where a lamp's reflection hides much of it.
QImage darkCard(int seed, QSize size)
{
    constexpr double shadows = 3;
    /// Of the card's width.
    constexpr double faceWidth = 0.4;
    constexpr double groundSoftness = 0.05;
    constexpr double faceSoftness = 0.03;

    QImage detailed = toned(cardArt(seed, size), shadows);
    cv::Mat face, ground, mask(size.height(), size.width(), CV_32FC3, cv::Scalar::all(0));
    colourPixels(detailed).convertTo(face, CV_32F);
    // Blurred this widely, by 37.5 pixels for a card 750 wide, the scene loses its detail and
    // leaves a plain ground.
    cv::GaussianBlur(face, ground, {}, groundSoftness * size.width());
    const double halfWidth = faceWidth * size.width() / 2;
    cv::ellipse(mask, cv::Point(size.width() / 2, size.height() * 2 / 5),
                cv::Size(cvRound(halfWidth), cvRound(1.3 * halfWidth)), 0, 0, 360,
                cv::Scalar::all(1), cv::FILLED);
    cv::GaussianBlur(mask, mask, {}, faceSoftness * size.width());
    QImage portrait(size, QImage::Format_RGB888);
    // Where the mask is 1 the face shows, where it is 0 the ground, and the blurred rim mixes
    // both. The target already has the right size and type, so convertTo fills the portrait's own
    // memory.
    cv::Mat(face.mul(mask) + ground.mul(cv::Scalar::all(1) - mask))
        .convertTo(colourPixels(portrait), CV_8U);
    return portrait;
}

/// Four scenes in one, pale and brightly lit: many small things and nothing dark, like a still
/// life.
QImage brightCard(int seed, QSize size)
{
    // With the lift of 80, black becomes 80 and level 128 becomes 196.
    constexpr double light = 0.6;
    constexpr double lift = 80;
    QImage busy(size, QImage::Format_RGB888);
    QPainter painter(&busy);
    const QSize tile = (size + QSize(1, 1)) / 2;
    for (int i = 0; i < 4; ++i) {
        painter.drawImage(i % 2 * (size.width() / 2), i / 2 * (size.height() / 2),
                          cardArt(seed + i, tile));
    }
    painter.end();
    return toned(busy, light, lift);
}

// Pictures that ImageTarget refuses are reported and left out, so the list may be shorter than
// asked for, or empty. A card's place in it later serves as its seed.
std::vector<Card> loadCards(const QString& folder, int count)
{
    std::vector<Card> cards;
    const auto add = [&](const QString& uid, const QImage& picture) {
        QString error;
        if (const auto target = ImageTarget::fromPicture(uid, uid, picture, &error))
            cards.push_back({picture, *target});
        else
            std::printf("skipping %s: %s\n", qPrintable(uid), qPrintable(error));
    };
    if (folder.isEmpty()) {
        // Even numbers give upright cards and odd ones cards on their side, so the dark pair and
        // the bright pair each hold one of both.
        const auto sizeOf = [](int i) { return i % 2 ? QSize(1000, 700) : QSize(750, 1000); };
        for (int i = 0; i < count; ++i)
            add(QString::number(i), cardArt(i, sizeOf(i)));
        // Pictures whose light lies at one end are the first to suffer when the light changes.
        for (int i = 0; i < 2; ++i) {
            add(QString("dark %1").arg(i), darkCard(count + i, sizeOf(i)));
            // Each bright card uses four seeds, hence the step of 4. The high starting numbers for
            // scenes here and in Footage keep them apart from those of the ordinary cards.
            add(QString("bright %1").arg(i), brightCard(600'000 + 4 * i, sizeOf(i + 1)));
        }
    } else {
        for (const QString& path : picturesIn(folder))
            add(QFileInfo(path).completeBaseName(), readPicture(path));
    }
    return cards;
}

// Picks what the clip shows, while both methods go on looking for `known`. A null picture makes
// Footage draw the clutter alone.
QImage shownCard(Scenario::Card kind, const QImage& known, int seed)
{
    if (kind == Scenario::Card::Known || kind == Scenario::Card::None)
        return kind == Scenario::Card::Known ? known : QImage();
    QImage other = cardArt(700'000 + seed, known.size());
    if (kind == Scenario::Card::Unknown)
        return other;
    QImage lookalike = known.convertToFormat(QImage::Format_RGB32);
    // An eighth is kept on each side: of 750 by 1000 pixels, columns 93 to 656 and rows 125 to 874
    // are replaced from a picture of the same size.
    const QPoint border(known.width() / 8, known.height() / 8);
    const QRect inside(border, known.rect().bottomRight() - border);
    QPainter(&lookalike).drawImage(inside, other, inside);
    return lookalike;
}

Answer ask(CardTracker& tracker, const Frame& frame, const Card& card)
{
    Answer answer;
    // The assignment inside resets the whole answer, its time too; the measured time is stored
    // after the work returns and so survives.
    answer.milliseconds = timed([&] {
        if (const auto sighting = tracker.track(frame.picture))
            answer = {sighting->corners, sighting->target == card.target};
    });
    return answer;
}

Answer ask(const PerFrameOrb& orb, const Frame& frame)
{
    // ORB knows a single card, so a report can name no other; Tally still counts it as false when
    // the clip shows another card or has nothing in view.
    Answer answer{.isRightCard = true};
    answer.milliseconds = timed([&] { answer.corners = orb.locate(frame.picture); });
    return answer;
}

/// One character a frame: how near the answer was.
char mark(const Frame& frame, const Answer& answer)
{
    if (!answer.corners)
        return frame.inView >= Tally::leastInView ? '-' : ' ';
    const double error = cornerError(*answer.corners, frame.corners);
    return !answer.isRightCard               ? '?'
           : error < 1                       ? '.'
           : error < Tally::largestGoodError ? 'o'
                                             : 'X';
}

/// The whole clip, drawn before anything is timed.
std::vector<Frame> rendered(const Footage& footage, const Scenario& scenario)
{
    // Sized up front, so that each thread writes to elements of its own and needs no lock: thread
    // 1 draws frames 1, 5, 9 and so on. `first` is captured by value because the loop goes on
    // changing it.
    std::vector<Frame> frames(Footage::length);
    std::vector<std::jthread> painters;
    painters.reserve(renderingThreads);
    for (int first = 0; first < renderingThreads; ++first) {
        painters.emplace_back([&, first] {
            for (int index = first; index < Footage::length; index += renderingThreads)
                frames[std::size_t(index)] = footage.frame(scenario, index);
        });
    }
    painters.clear(); // waits for them
    return frames;
}

// Both methods are asked about the same frames, and each answer goes into two rows: the
// scenario's, which must come first in `rows`, and the overall one.
void runClip(const Scenario& scenario, const Card& card, int seed, CardTracker& tracker,
             const Options& options, std::array<Row*, 2> rows)
{
    const Footage footage(shownCard(scenario.card, card.picture, seed), options.frameSize, seed);
    const PerFrameOrb orb(card.picture);
    const bool isKnown = scenario.card == Scenario::Card::Known;
    // One tracker serves every clip, so what it followed in the last one must not carry over.
    tracker.restart(CardTracker::defaultFieldOfView);
    std::vector<Answer> ours, theirs;
    Tally clip;
    std::string marks;
    const std::vector<Frame> frames = rendered(footage, scenario);
    for (int index = 0; index < Footage::length; ++index) {
        const Frame& frame = frames[std::size_t(index)];
        ours.push_back(ask(tracker, frame, card));
        clip.add(frame, isKnown, ours.back());
        marks += mark(frame, ours.back());
        if (index % orbSampling == 0)
            theirs.push_back(ask(orb, frame));
        for (Row* row : rows) {
            row->tracker.add(frame, isKnown, ours.back());
            if (index % orbSampling == 0)
                row->orb.add(frame, isKnown, theirs.back());
        }
    }
    // The first scenario is the one without motion, and jitter has a meaning there alone.
    if (&scenario == &scenarios().front()) {
        rows.front()->tracker.addStillClip(ours);
        rows.front()->orb.addStillClip(theirs);
    }
    // The order of min's arguments matters: a clip without visible frames gives NaN, which
    // compares as not smaller and so leaves the old value.
    if (isKnown)
        rows.front()->worstCardPercent =
            std::min(rows.front()->worstCardPercent, clip.goodPercent());
    if (options.isVerbose)
        std::printf("  %-14.14s %s\n", qPrintable(card.target.uid()), marks.c_str());
}

void printRow(const char* name, const Row& row)
{
    std::printf("%-26s", name);
    for (const Tally* tally : {&row.tracker, &row.orb}) {
        std::printf(" |");
        // Without visible frames the share is 0 / 0, as in the clips that do not show the known
        // card.
        if (std::isnan(tally->goodPercent()))
            std::printf(" %7s %8s", "-", "-");
        else
            std::printf(" %5.1f %% %5.2f px", tally->goodPercent(), tally->medianError());
        std::printf(" %5d %5.1f ms", tally->falseFrames(), tally->millisecondsPerFrame());
    }
    std::printf("\n");
    std::fflush(stdout);
}

std::map<QString, Row> runScenarios(const std::vector<Card>& cards, const Options& options)
{
    // Knows all cards at once, so each clip also tests whether it names the right one.
    CardTracker tracker;
    for (const Card& card : cards)
        tracker.add(card.target);
    tracker.prepare();

    const char* columns = "   <5 px   median false  a frame";
    std::printf("%-26s | %-31s | per-frame ORB\n%-26s |%s |%s\n", "", "tracker", "", columns,
                columns);
    // Inserting into a map moves no other element, so the pointers to two rows taken in one call
    // both stay valid.
    std::map<QString, Row> rows;
    for (const Scenario& scenario : scenarios()) {
        if (!QString(scenario.name).contains(QRegularExpression(options.only)))
            continue;
        // A card has the same seed in every scenario, and so the same clutter, hand and direction
        // of lean.
        for (int seed = 0; const Card& card : cards)
            runClip(scenario, card, seed++, tracker, options,
                    {&rows[scenario.name], &rows["overall"]});
        printRow(scenario.name, rows[scenario.name]);
    }
    printRow("overall", rows["overall"]);
    return rows;
}

/// First detection on frames from all scenarios, with the card alone and among many.
std::array<Tally, 2> runDetection(const std::vector<Card>& cards, const Options& options)
{
    constexpr int framesApart = 13;
    CardTracker crowded;
    // The tested cards go in first and made-up targets fill the collection: with 10 cards, 490
    // others.
    for (int i = 0; i < largeCollection; ++i) {
        crowded.add(i < std::ssize(cards) ? cards[std::size_t(i)].target
                                          : cardTarget(100'000 + i, "other"));
    }
    crowded.prepare();

    std::array<Tally, 2> tallies;
    for (int seed = 0; const Card& card : cards) {
        CardTracker alone;
        alone.add(card.target);
        alone.prepare();
        const Footage footage(card.picture, options.frameSize, seed++);
        for (const Scenario& scenario : scenarios()) {
            // The seed has been raised by now, so card 0 takes frames 1, 14, 27 and on to 118, and
            // card 1 starts at 2. Scenarios without the known card end the loop at once.
            for (int index = seed;
                 index < Footage::length && scenario.card == Scenario::Card::Known;
                 index += framesApart) {
                const Frame frame = footage.frame(scenario, index);
                for (std::size_t i = 0; CardTracker * tracker : {&alone, &crowded}) {
                    // A restart before each frame makes each answer a first detection. Both
                    // trackers get the same picture, so the collection is what sets the two
                    // tallies apart.
                    tracker->restart(CardTracker::defaultFieldOfView);
                    tallies[i++].add(frame, true, ask(*tracker, frame, card));
                }
            }
        }
    }
    for (std::size_t i = 0; const int count : {1, largeCollection}) {
        const Tally& tally = tallies[i++];
        std::printf("detection among %-10d | %5.1f %% %5.2f px %5d %5.1f ms\n", count,
                    tally.goodPercent(), tally.medianError(), tally.falseFrames(),
                    tally.millisecondsPerFrame());
    }
    return tallies;
}

// Needs a full run: rows.at() throws for a scenario that was filtered out, and main() therefore
// does not come here when a pattern is given.
bool meetsTargets(const std::map<QString, Row>& rows, const std::array<Tally, 2>& detection)
{
    const Row& overall = rows.at("overall");
    const auto& [alone, crowded] = detection;
    bool allMet = true;
    const auto check = [&](const char* measure, double value, const char* bound, double target) {
        // The text of the bound also picks the comparison. NaN fails either way, so a measure
        // without data counts as missed.
        const bool isMet = bound[0] == '<' ? value <= target : value >= target;
        std::printf("%-52s %7.3f  %s %-6.3g %s\n", measure, value, bound, target,
                    isMet ? "met" : "MISSED");
        allMet = allMet && isMet;
    };
    std::printf("\n");
    check("visible frames within 5 px, %", overall.tracker.goodPercent(), ">=", 97);
    check("the same under shake, %", rows.at("shake").tracker.goodPercent(), ">=", 85);
    const Row& light = rows.at("changing light");
    check("the same in changing light, %", light.tracker.goodPercent(), ">=", 97);
    check("the same in changing light, worst card, %", light.worstCardPercent, ">=", 90);
    check("median corner error, px", overall.tracker.medianError(), "<=", 0.5);
    check("jitter when still, worst card, px", rows.at("still").tracker.jitter(), "<=", 0.1);
    check("frames that report a card not in view",
          overall.tracker.falseFrames() + alone.falseFrames() + crowded.falseFrames(), "<=", 0);
    // A ratio of two times on one machine depends less on its speed than milliseconds do: 12 ms
    // against 40 ms gives 0.3, which meets a third.
    check("time per tracked frame over per-frame ORB's",
          overall.tracker.millisecondsPerTrackedFrame() / overall.orb.millisecondsPerFrame(),
          "<=", 1.0 / 3);
    const Row& empty = rows.at("no card");
    check("time per frame without a card over per-frame ORB's",
          empty.tracker.millisecondsPerFrame() / empty.orb.millisecondsPerFrame(), "<=", 0.5);
    check("detection time among 500 over that among 1",
          crowded.millisecondsPerFrame() / alone.millisecondsPerFrame(), "<=", 4);
    check("recall lost among 500, points", alone.goodPercent() - crowded.goodPercent(), "<=", 5);
    return allMet;
}

} // namespace
} // namespace orbicard::bench

int main(int argc, char** argv)
{
    using namespace orbicard::bench;
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({{"cards", "Use these pictures instead of generated ones.", "DIR"},
                       {"count", "How many cards to generate.", "N", "6"},
                       {"height", "The height of the 16:9 frames.", "PIXELS", "720"},
                       {"only", "Run only the scenarios that match, or \"detection\".", "PATTERN"},
                       {"verbose", "Mark each frame: . under 1 px, o under 5, X off, - missed."}});
    parser.process(application);
    // Text that is no number reads as 0 and so becomes 120 lines. A height of 720 gives 1280 by
    // 720, and 120 gives 213 by 120, as the division rounds down.
    const int height = std::max(120, parser.value("height").toInt());
    const Options options{{height * 16 / 9, height}, parser.value("only"), parser.isSet("verbose")};

    // timed() counts the calling thread alone, so work handed to other threads would go
    // unmeasured.
    orbicard::CardTracker::useOneThread();
    const auto cards = loadCards(parser.value("cards"), parser.value("count").toInt());
    if (options.only == "detection") {
        runDetection(cards, options);
        return 0;
    }
    const auto rows = runScenarios(cards, options);
    // A partial run lacks rows that the targets need, so it ends with 0 unjudged, or with 1 if
    // there were no cards to run.
    if (cards.empty() || !options.only.isEmpty())
        return cards.empty();
    return meetsTargets(rows, runDetection(cards, options)) ? 0 : 1;
}
