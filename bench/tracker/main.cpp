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

#include <cstdio>
#include <map>

namespace orbicard::bench {
namespace {

constexpr int largeCollection = 500;
/// Per-frame ORB keeps no state, so a sample of the frames measures it as well as all would.
constexpr int orbSampling = 10;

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
};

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
        for (int i = 0; i < count; ++i)
            add(QString::number(i), cardArt(i, i % 2 ? QSize(1000, 700) : QSize(750, 1000)));
    } else {
        for (const QString& path : picturesIn(folder))
            add(QFileInfo(path).completeBaseName(), readPicture(path));
    }
    return cards;
}

QImage shownCard(Scenario::Card kind, const QImage& known, int seed)
{
    if (kind == Scenario::Card::Known || kind == Scenario::Card::None)
        return kind == Scenario::Card::Known ? known : QImage();
    QImage other = cardArt(700'000 + seed, known.size());
    if (kind == Scenario::Card::Unknown)
        return other;
    QImage lookalike = known.convertToFormat(QImage::Format_RGB32);
    const QPoint border(known.width() / 8, known.height() / 8);
    const QRect inside(border, known.rect().bottomRight() - border);
    QPainter(&lookalike).drawImage(inside, other, inside);
    return lookalike;
}

Answer ask(CardTracker& tracker, const Frame& frame, const Card& card)
{
    Answer answer;
    answer.milliseconds = timed([&] {
        if (const auto sighting = tracker.track(frame.picture))
            answer = {sighting->corners, sighting->target == card.target};
    });
    return answer;
}

Answer ask(const PerFrameOrb& orb, const Frame& frame)
{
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

void runClip(const Scenario& scenario, const Card& card, int seed, CardTracker& tracker,
             const Options& options, std::array<Row*, 2> rows)
{
    const Footage footage(shownCard(scenario.card, card.picture, seed), options.frameSize, seed);
    const PerFrameOrb orb(card.picture);
    const bool isKnown = scenario.card == Scenario::Card::Known;
    tracker.restart(CardTracker::defaultFieldOfView);
    std::vector<Answer> ours, theirs;
    std::string marks;
    for (int index = 0; index < Footage::length; ++index) {
        const Frame frame = footage.frame(scenario, index);
        ours.push_back(ask(tracker, frame, card));
        marks += mark(frame, ours.back());
        if (index % orbSampling == 0)
            theirs.push_back(ask(orb, frame));
        for (Row* row : rows) {
            row->tracker.add(frame, isKnown, ours.back());
            if (index % orbSampling == 0)
                row->orb.add(frame, isKnown, theirs.back());
        }
    }
    if (&scenario == &scenarios().front()) {
        rows.front()->tracker.addStillClip(ours);
        rows.front()->orb.addStillClip(theirs);
    }
    if (options.isVerbose)
        std::printf("  %-14.14s %s\n", qPrintable(card.target.uid()), marks.c_str());
}

void printRow(const char* name, const Row& row)
{
    std::printf("%-26s", name);
    for (const Tally* tally : {&row.tracker, &row.orb}) {
        std::printf(" |");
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
    CardTracker tracker;
    for (const Card& card : cards)
        tracker.add(card.target);
    tracker.prepare();

    const char* columns = "   <5 px   median false  a frame";
    std::printf("%-26s | %-31s | per-frame ORB\n%-26s |%s |%s\n", "", "tracker", "", columns,
                columns);
    std::map<QString, Row> rows;
    for (const Scenario& scenario : scenarios()) {
        if (!QString(scenario.name).contains(QRegularExpression(options.only)))
            continue;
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
            for (int index = seed;
                 index < Footage::length && scenario.card == Scenario::Card::Known;
                 index += framesApart) {
                const Frame frame = footage.frame(scenario, index);
                for (std::size_t i = 0; CardTracker * tracker : {&alone, &crowded}) {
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

bool meetsTargets(const std::map<QString, Row>& rows, const std::array<Tally, 2>& detection)
{
    const Row& overall = rows.at("overall");
    const auto& [alone, crowded] = detection;
    bool allMet = true;
    const auto check = [&](const char* measure, double value, const char* bound, double target) {
        const bool isMet = bound[0] == '<' ? value <= target : value >= target;
        std::printf("%-52s %7.3f  %s %-6.3g %s\n", measure, value, bound, target,
                    isMet ? "met" : "MISSED");
        allMet = allMet && isMet;
    };
    std::printf("\n");
    check("visible frames within 5 px, %", overall.tracker.goodPercent(), ">=", 97);
    check("the same under shake, %", rows.at("shake").tracker.goodPercent(), ">=", 85);
    check("median corner error, px", overall.tracker.medianError(), "<=", 0.5);
    check("jitter when still, worst card, px", rows.at("still").tracker.jitter(), "<=", 0.1);
    check("frames that report a card not in view",
          overall.tracker.falseFrames() + alone.falseFrames() + crowded.falseFrames(), "<=", 0);
    check("time per tracked frame over per-frame ORB's",
          overall.tracker.millisecondsPerTrackedFrame() / overall.orb.millisecondsPerFrame(),
          "<=", 1.0 / 3);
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
    const int height = std::max(120, parser.value("height").toInt());
    const Options options{{height * 16 / 9, height}, parser.value("only"), parser.isSet("verbose")};

    orbicard::CardTracker::useOneThread();
    const auto cards = loadCards(parser.value("cards"), parser.value("count").toInt());
    if (options.only == "detection") {
        runDetection(cards, options);
        return 0;
    }
    const auto rows = runScenarios(cards, options);
    if (cards.empty() || !options.only.isEmpty())
        return cards.empty();
    return meetsTargets(rows, runDetection(cards, options)) ? 0 : 1;
}
