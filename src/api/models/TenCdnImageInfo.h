#pragma once

#include "api/wire/Fields.h"

#include <QString>

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models {

/// What the image host tells about a picture at `AppApi::PATH_IMAGE_INFO`.
struct TenCdnImageInfo {
    QString format;
    int width = 0;
    int height = 0;
    int size = 0;
    QString md5;
    QString photo_rgb;
    int code = 0;
    QString error;

    ORBICARD_WIRE_FIELDS(format, width, height, size, md5, photo_rgb, code, error)
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models
