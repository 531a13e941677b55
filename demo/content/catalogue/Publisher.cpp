/*
 * Turns the albums into a folder of media files and one JSON catalogue. Control fans out twice:
 * publish() starts a thread for each album, and each album's thread starts one for each of its
 * cards. A card's thread paints the picture, fills a record with defaults, lets ContentWriter make
 * the media and amend that record, and films the card if it is on the desk. Records travel back
 * through futures in the order of the input, so the catalogue does not depend on which thread ends
 * first.
 */
#include "demo/content/catalogue/Publisher.h"

#include "demo/content/media/DeskFilm.h"
#include "demo/content/media/Tool.h"
#include "demo/content/model/BundleWriter.h"

#include <QTemporaryDir>
#include <QUuid>

#include <future>

namespace orbicard::demo {
namespace {

/// The cards that are filmed on a desk, in the cameras' order: one of each kind of content.
const QStringList filmedCards = {"vase", "koi", "jellyfish", "planets", "moon", "landscape"};

void writeCameraClip(const Exhibit& exhibit, const QImage& card, const QDir& folder)
{
    // indexOf gives -1 for a card that is not filmed, which becomes 0 here. The others count from
    // 1, so the vase is written to cameras/01-vase.mp4.
    const qsizetype place = filmedCards.indexOf(exhibit.slug) + 1;
    if (place == 0)
        return;
    const double seconds = place == 1 ? 15 : 10;
    const QString name =
        QString("cameras/%1-%2.mp4").arg(place, 2, 10, QChar('0')).arg(exhibit.slug);
    // Closing the image viewer starts the clip anew, and a card in view would open it again at
    // once.
    const double start =
        std::holds_alternative<shows::Picture>(exhibit.content) ? 1 - 3.5 / seconds : 0;
    // Shifts the loop and wraps it at 1. A picture's ten-second clip has a start of 0.65, so it
    // opens there and reaches the loop's beginning 3.5 seconds later; phase 0.5 shows 0.15.
    const Film film = [loop = deskFilm(card, seconds), start](double phase) {
        return loop(std::fmod(phase + start, 1));
    };
    writeVideo(folder.filePath(name), film,
               {.seconds = seconds, .framesPerSecond = 30, .coarseness = 25});
}

/// Writes the files of what one card shows, and enters them in the card's record.
struct ContentWriter {
    const Exhibit& exhibit;
    const QDir& folder;
    // Refers to publishCard's own record, so what is set here replaces the defaults already in it.
    Json& record;

    void operator()(const shows::Model& model) const
    {
        writeBundle("AR_MODEL", model.build);
        record["isVr"] = true;
        // A little short of upright, so that the preview looks down on the model.
        record["arConfig"] = {{"vrRotateX", 74}};
    }

    void operator()(const shows::Frames& frames) const
    {
        writeBundle("SEQUENCE_FRAME", frames.build);
    }

    void operator()(const shows::Picture& picture) const
    {
        writeFile(resource("IMAGE", ".jpg"), jpeg(picture.paint()));
        if (picture.narrated)
            writeNarration();
    }

    void operator()(const shows::Video& video) const
    {
        const Sound narration = spokenChinese(exhibit.intro);
        // Qt adds random characters to the name, so cards on other threads get folders of their
        // own. The folder is deleted when this object goes, so it has to outlive writeVideo, which
        // is given the soundtrack's path.
        const QTemporaryDir scratch(folder.filePath("scratch"));
        const QString soundtrack = scratch.filePath("soundtrack.mp3");
        writeFile(soundtrack, mp3(narration));
        // Rounds up to whole seconds and adds one, so the speech is never cut off: 10.3 seconds of
        // it make a film of 12.
        const double seconds = std::ceil(static_cast<double>(narration.size()) / sampleRate) + 1;
        writeVideo(resource("VIDEO", ".mp4"), video.film(),
                   {.seconds = seconds, .soundtrack = soundtrack});
    }

    void operator()(const shows::TransparentVideo& video) const
    {
        writeVideo(resource("TRANSPARENCY_VIDEO", ".mp4"), besideItsMatte(video.film()),
                   {.seconds = video.seconds});
        writeNarration();
    }

    /// Enters the resource and gives the path for its file.
    QString resource(const char* category, const char* suffix) const
    {
        // The key is relative to the published folder, while the returned path includes that
        // folder.
        const QString name = exhibit.slug + suffix;
        record["resource"] = {{"name", name.toStdString()},
                              {"key", "resources/" + name.toStdString()},
                              {"cate", category}};
        return folder.filePath("resources/" + name);
    }

    void writeBundle(const char* category, void (*build)(BundleWriter&)) const
    {
        BundleWriter bundle(exhibit.slug.toStdString());
        build(bundle);
        bundle.setSound(BundleWriter::ChineseVoice, spokenChinese(exhibit.intro));

        bundle.setSound(BundleWriter::EnglishVoice, spokenEnglish(exhibit.english));
        writeFile(resource(category, ".glb"), bundle.bytes());
    }

    void writeNarration() const
    {
        const QString name = "resources/" + exhibit.slug + ".mp3";
        writeFile(folder.filePath(name), mp3(spokenChinese(exhibit.intro)));
        record["audio"] = name.toStdString();
    }
};

Json publishCard(const Exhibit& exhibit, const QDir& folder)
{
    const QString picture = "cards/" + exhibit.slug + ".jpg";
    const QImage card = exhibit.paint();
    writeFile(folder.filePath(picture), jpeg(card));

    // A version 5 UUID is a hash of its name, so a card keeps its number from run to run. Changing
    // a slug changes the number, and two cards with one slug would share number and files.
    const QUuid num = QUuid::createUuidV5(QUuid(), "orbicard/" + exhibit.slug);
    Json record = {{"num", num.toString(QUuid::WithoutBraces).toStdString()},
                   {"name", exhibit.name.toStdString()},
                   {"cover", picture.toStdString()},
                   {"downloadLink", picture.toStdString()},
                   {"intro", exhibit.intro.toStdString()},
                   {"download", true},
                   {"isVr", false},
                   {"outOfCard", exhibit.outOfCard},
                   {"vrBackground", exhibit.background.toStdString()},
                   {"isArVideoLoop", true}};
    // Has to follow the defaults above, since a model turns isVr to true. A new kind of content
    // does not compile until ContentWriter has an overload for it.
    std::visit(ContentWriter{exhibit, folder, record}, exhibit.content);
    writeCameraClip(exhibit, card, folder);
    return record;
}

/// Publishes every item on a thread of its own, and gives their records in order.
template <typename Item>
Json publishEach(const std::vector<Item>& items, const QDir& folder,
                 Json (*publishOne)(const Item&, const QDir&))
{
    // Futures from std::async wait for their threads when destroyed, so an exception here leaves
    // no thread still writing files.
    std::vector<std::future<Json>> pending;
    pending.reserve(items.size());
    // Copies of one QDir share a cache that is not safe across threads.
    for (const Item& item : items)
        pending.push_back(std::async(std::launch::async, publishOne, item, QDir(folder.path())));
    // An empty list has to give [], not null.
    Json records = Json::array();
    // get() waits for the thread and throws again whatever it threw, which is how a failure
    // reaches the caller.
    for (std::future<Json>& record : pending)
        records.push_back(record.get());
    return records;
}

Json publishAlbum(const Album& album, const QDir& folder)
{
    const QString cover = "covers/" + album.slug + ".jpg";
    writeFile(folder.filePath(cover), jpeg(album.paintCover()));
    return {{"num", album.num.toStdString()},
            {"name", album.name.toStdString()},
            {"cateName", album.category.toStdString()},
            {"cover", cover.toStdString()},
            {"slogen", album.slogan.toStdString()},
            {"intro", album.intro.toStdString()},
            {"viewCount", album.views},
            {"favCount", album.favourites},
            {"recommend", album.recommended},
            {"detail", publishEach(album.exhibits, folder, publishCard)}};
}

} // namespace

void publish(const std::vector<Album>& albums, const QDir& folder)
{
    // The folders are made before a thread starts, so the writers can count on them.
    for (const char* name : {"covers", "cards", "resources", "cameras"}) {
        if (!folder.mkpath(name))
            throw std::runtime_error("cannot make " + folder.filePath(name).toStdString());
    }
    const Json catalogue = {{"albums", publishEach(albums, folder, publishAlbum)}};
    writeFile(folder.filePath("catalog.json"), QByteArray::fromStdString(catalogue.dump(2) + '\n'));
}

} // namespace orbicard::demo
