/*
 * Builds a list of cover pictures from the catalogue's cards and albums and answers with one page
 * of it. Records are first sorted into two lists, matches and others, which are then joined; the
 * search word changes the order but not the total.
 */
#include "demo/service/PhotoSearch.h"

#include "demo/service/Catalog.h"
#include "demo/service/Page.h"

namespace orbicard::demo {
namespace {

bool mentions(const Json& record, const QString& word)
{
    // An empty word is contained in any text, even that of a missing field, so then everything
    // counts as a match.
    return std::ranges::any_of(std::array{"name", "intro", "cateName"}, [&](const char* key) {
        return QString::fromStdString(textAt(record, key)).contains(word, Qt::CaseInsensitive);
    });
}

} // namespace

Answer searchPhotos(const Catalog& catalog, const ServedRequest& request)
{
    const auto word = QString::fromStdString(request.parameter("query"));
    Json photos = Json::array();
    Json others = Json::array();
    const auto add = [&](const Json& record, const Json& album) {
        // The record is const, so a key read with brackets must exist. A cover that is not among
        // the resources drops the entry, since its size would be unknown.
        const std::string cover = record["cover"];
        const Json* picture = catalog.findResource("key", cover);
        if (!picture)
            return;
        const Json urls = {
            {"thumb", cover + "!w256"}, {"small", cover + "!w512"}, {"regular", cover}};
        // A card also matches by its album's texts.
        Json& list = mentions(record, word) || mentions(album, word) ? photos : others;
        list.push_back({{"id", record["num"]},
                        {"description", record["name"]},
                        {"urls", urls},
                        {"likes", album["favCount"]},
                        {"width", picture->at("width")},
                        {"height", picture->at("height")}});
    };
    for (const Json& album : catalog.albums()) {
        for (const Json& card : album["detail"])
            add(card, album);
    }
    // Albums come last, so that a grid has its upright cards and its wide covers in separate rows.
    for (const Json& album : catalog.albums())
        add(album, album);
    // Joined before the page is cut: 3 matches and 42 others make a total of 45, or 3 pages of 20.
    photos.insert(photos.end(), others.begin(), others.end());

    const Page page(request, "per_page");
    return {.body = toText({{"total", photos.size()},
                            {"total_pages", page.countFor(photos)},
                            {"results", page.cutFrom(photos)}})};
}

} // namespace orbicard::demo
