#pragma once

#include "api/wire/Fields.h"

#include <QString>

namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models {

/// One content file.
struct ArResource {
    QString num;
    /// File name of a model bundle.
    QString name;
    /// Download address.
    QString key;
    /// The name of a `ResourceCate`.
    QString cate;
    QString suffix;
    /// When the file was added; with `size`, it tells whether a local copy is still good.
    qint64 addTime = 0;
    /// Of an image, in pixels.
    int width = 0;
    int height = 0;
    /// In bytes.
    int size = 0;
    QString config;
    QString description;

    ORBICARD_WIRE_FIELDS(num, name, key, cate, suffix, addTime, width, height, size, config,
                         description)
};

} // namespace orbicard::inline Quarlo::inline Ar::inline Api::inline Sdk::inline Models
