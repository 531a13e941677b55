/*
 * Lists the pictures a texture may use in order of preference, and picks the first that was
 * decoded. `drawn` builds on `of`, so the order is set in one place.
 */
#include "platform/scene/bundle/gltf/TextureForms.h"

#include <algorithm>

namespace orbicard::gltf::TextureForms {

std::vector<int> of(const File& file, const QJsonObject& texture)
{
    const QJsonValue extensions = texture["extensions"];
    std::vector<int> forms;
    // The order of this list is the preference; a source that is absent is passed over.
    for (const QJsonValue& source : {extensions["EXT_texture_webp"]["source"], texture["source"],
                                     extensions["KHR_texture_basisu"]["source"]}) {
        if (const auto image = file.optionalIndex("images", source))
            forms.push_back(*image);
    }
    return forms;
}

std::optional<int> drawn(const File& file, const std::vector<QImage>& images,
                         const QJsonObject& texture)
{
    const std::vector<int> forms = of(file, texture);
    const auto decoded =
        std::ranges::find_if(forms, [&](int image) { return !images[image].isNull(); });
    // A texture without any form ends here too, as the search in an empty list gives its end.
    return decoded == forms.end() ? std::nullopt : std::optional(*decoded);
}

} // namespace orbicard::gltf::TextureForms
