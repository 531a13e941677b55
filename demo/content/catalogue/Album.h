#pragma once

#include "demo/content/media/Film.h"

#include <variant>
#include <vector>

namespace orbicard::demo {

class BundleWriter;

constexpr QSize cardSize(900, 1200);
/// Covers are cropped to other shapes, so their subject is in the middle and they carry no title.
constexpr QSize coverSize(1440, 900);

/// What appears when a card is scanned.
namespace shows {
struct Model {
    void (*build)(BundleWriter&);
};
struct Frames {
    void (*build)(BundleWriter&);
};
struct Picture {
    QImage (*paint)();
    bool narrated = false;
};
/// One loop of the film lasts as long as the narration, which is its soundtrack.
struct Video {
    Film (*film)();
};
/// The narration is the card's separate sound.
struct TransparentVideo {
    Film (*film)();
    double seconds = 0;
};
} // namespace shows

/// One card.
struct Exhibit {
    QString slug; ///< Names its files and, through a hash, gives its number.
    QString name;
    QString intro;   ///< Also the Chinese narration.
    QString english; ///< The English narration, which only bundles carry.
    QString background;
    bool outOfCard = true;
    QImage (*paint)();
    std::variant<shows::Model, shows::Frames, shows::Picture, shows::Video, shows::TransparentVideo>
        content;
};

struct Album {
    QString num;
    QString slug;
    QString name;
    QString category;
    QString slogan;
    QString intro;
    bool recommended = true;
    int views = 0;
    int favourites = 0;
    QImage (*paintCover)();
    std::vector<Exhibit> exhibits;
};

/// Everything that the demo offers, in the catalogue's order.
std::vector<Album> albums();

} // namespace orbicard::demo
