#pragma once

#include "demo/service/Answer.h"
#include "demo/service/ServedRequest.h"

namespace orbicard::demo {

class Catalog;

inline constexpr std::string_view photoSearchPath = "/napi/search/photos";

/// The paged photo search that the web cache's samples browse. It lists the cover of every album
/// and card, those that mention the search word first, so that any word has pictures to show.
Answer searchPhotos(const Catalog& catalog, const ServedRequest& request);

} // namespace orbicard::demo
