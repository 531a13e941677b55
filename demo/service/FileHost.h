#pragma once

#include "demo/service/Answer.h"
#include "demo/service/Pictures.h"
#include "demo/service/ServedRequest.h"

#include <mutex>

namespace orbicard::demo {

class Catalog;
class ContentFolder;

/// Serves the files that the catalogue names, and no others: whole, by range, or for pictures in
/// a size variant, always with validators for a client's cache. Thread-safe; throws `Refusal`.
class FileHost {
public:
    FileHost(const Catalog& catalog, const ContentFolder& content);

    Answer serve(const ServedRequest& request);

private:
    Answer serveFile(const ServedRequest& request, std::string name);
    EncodedPicture variant(const QString& path, int width, const std::string& entityTag);

    const Catalog& m_catalog;
    const ContentFolder& m_content;
    std::mutex m_mutex;
    std::map<std::string, EncodedPicture> m_variants; ///< By entity tag.
};

} // namespace orbicard::demo
