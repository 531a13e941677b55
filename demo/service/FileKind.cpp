/*
 * Maps a file name to a content type and a category by its suffix alone; the file itself is never
 * opened.
 */
#include "demo/service/FileKind.h"

#include <QFileInfo>

#include <map>

namespace orbicard::demo {

FileKind FileKind::of(const std::string& fileName)
{
    // Built once, at the first call, and only read afterwards, so concurrent calls can share it.
    // Keys must be in lower case and without the dot, or the lookup below cannot meet them.
    static const std::map<QString, FileKind> kinds = {{"jpg", {"image/jpeg", "IMAGE"}},
                                                      {"jpeg", {"image/jpeg", "IMAGE"}},
                                                      {"png", {"image/png", "IMAGE"}},
                                                      {"bmp", {"image/bmp", "IMAGE"}},
                                                      {"gif", {"image/gif", "IMAGE"}},
                                                      {"webp", {"image/webp", "IMAGE"}},
                                                      {"glb", {"model/gltf-binary", "AR_MODEL"}},
                                                      {"mp4", {"video/mp4", "VIDEO"}},
                                                      {"mp3", {"audio/mpeg", "AUDIO"}},
                                                      {"wav", {"audio/wav", "AUDIO"}},
                                                      {"ogg", {"audio/ogg", "AUDIO"}}};
    // Only what follows the last dot counts: "a.b.PNG" is looked up as "png", while a name without
    // a dot has an empty suffix and becomes an attachment.
    const auto found = kinds.find(QFileInfo(QString::fromStdString(fileName)).suffix().toLower());
    return found != kinds.end() ? found->second
                                : FileKind{"application/octet-stream", "ATTACHMENT"};
}

} // namespace orbicard::demo
