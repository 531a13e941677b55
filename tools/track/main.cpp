// Feeds a folder of frames through the app's tracker and prints where it sees which card.

#include "platform/vision/CardTracker.h"
#include "platform/vision/PictureFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

namespace {

using namespace orbicard;

// Exit status for unusable option values. Pictures that are skipped do not change the status,
// which is then still 0.
constexpr int usageError = 2;

// Writes to stderr so that stdout holds nothing but the records for the frames.
void complain(const QString& text)
{
    QTextStream(stderr) << "orbicard-track: " << text << '\n';
}

// The file name up to its last dot becomes the card's uid, so a.b.png gives a.b. Unusable pictures
// are reported and left out, and the tracker is prepared once, after the last target is added.
void addTargets(CardTracker& tracker, const QString& folder)
{
    for (const QString& path : picturesIn(folder)) {
        const QString uid = QFileInfo(path).completeBaseName();
        QString error;
        if (const auto target = ImageTarget::fromPicture(uid, uid, readPicture(path), &error))
            tracker.add(*target);
        else
            complain("skipping " + path + ": " + error);
    }
    tracker.prepare();
}

// The index counts decoded frames, not files: if the second of three files is unreadable, the
// third is printed as 1.
void trackFrames(CardTracker& tracker, const QString& folder)
{
    QTextStream out(stdout);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(3);
    int index = 0;
    for (const QString& path : picturesIn(folder)) {
        const QImage frame = readPicture(path);
        if (frame.isNull()) {
            complain("skipping " + path + ": it cannot be decoded");
            continue;
        }
        // Starts after decoding and is read before printing, so the time covers tracking alone.
        QElapsedTimer timer;
        timer.start();
        const auto sighting = tracker.track(frame);
        const double milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;

        out << index++ << ' ' << (sighting ? sighting->target.uid() : "-");
        if (sighting) {
            for (const QPointF& corner : sighting->corners)
                out << ' ' << corner.x() << ' ' << corner.y();
        }
        // Flushes after each frame, so a program reading the pipe sees every record as soon as it
        // is ready.
        out << ' ' << milliseconds << Qt::endl;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QCommandLineOption targets("targets", "The cards' pictures.", "DIR");
    const QCommandLineOption frames("frames", "The frames, taken in name order.", "DIR");
    const QCommandLineOption fov("fov", "The vertical field of view.", "DEGREES",
                                 QString::number(CardTracker::defaultFieldOfView));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Tracks cards through a folder of frames. Prints for each frame\n"
        "INDEX UID x0 y0 x1 y1 x2 y2 x3 y3 MS, or INDEX - MS.");
    parser.addHelpOption();
    parser.addOptions({targets, frames, fov});
    // Ends the program itself on --help or an unknown option.
    parser.process(application);

    // An option left out has an empty value, which is no folder, so this check also makes both
    // options mandatory.
    for (const QCommandLineOption& folder : {targets, frames}) {
        if (!QFileInfo(parser.value(folder)).isDir()) {
            complain("--" + folder.names().first() + " must name a folder");
            return usageError;
        }
    }
    const double fieldOfView = parser.value(fov).toDouble();
    // Text that is not a number converts to 0 and is refused here. Writing the test as a negated
    // range refuses NaN as well.
    if (!(fieldOfView > 0 && fieldOfView < 180)) {
        complain("--fov must lie between 0 and 180");
        return usageError;
    }

    CardTracker::useOneThread();
    CardTracker tracker;
    tracker.restart(fieldOfView);
    addTargets(tracker, parser.value(targets));
    trackFrames(tracker, parser.value(frames));
    return 0;
}
