#pragma once

#include "api/models/ArCard.h"

#include <vector>

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models {

/// An album of cards.
struct ArAlbum {
    QString num;
    QString name;
    /// "科普" or "文博".
    QString cateName;
    QString identify;
    /// Address of the cover, to which a size suffix may be appended.
    QString cover;
    QString slogen;
    QString intro;
    QString copyright;
    int arCount = 0;
    int viewCount = 0;
    int favCount = 0;
    /// Address of the shop page; empty when there is none.
    QString buyLink;
    QString albumLink;
    bool recommend = false;
    /// The cards; they come with the fetch of a single album.
    std::optional<std::vector<ArCard>> detail;

    ORBICARD_WIRE_FIELDS(num, name, cateName, identify, cover, slogen, intro, copyright, arCount,
                         viewCount, favCount, buyLink, albumLink, recommend, detail)
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models
