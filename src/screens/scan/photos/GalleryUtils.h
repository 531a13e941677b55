#pragma once

#include <QString>

namespace orbicard {

/// The app's own photo store: JPEG files in the data folder, and in the preferences the list of
/// their names, joined by commas. Blank entries of the list count for nothing. Main thread only.
class GalleryUtils {
public:
    static inline const QString photolistname = "gallery_photonames";
    static inline const QString photoindexname = "gallery_photoindex";

    /// A name that was not given out before.
    [[nodiscard]] static QString GeneratePhotoName();
    [[nodiscard]] static QString GetPhotoPath(const QString& name);

    [[nodiscard]] static QString GetPhotoNames();
    static void SavePhotoNames(const QString& names);
    static void AppendPhotoNames(const QString& name);
    /// Blanks around names do not matter here.
    static void RemovePhotoName(const QString& name);

    [[nodiscard]] static int PhotoCount();
    /// Empty when there is no photo at that position.
    [[nodiscard]] static QString PhotoAtIndex(int position);

    /// False, with the list unchanged, when the file could not be written.
    static bool SavePhoto(const QString& name, const QByteArray& bytes);
    static bool SavePhoto(const QByteArray& bytes);

    static void RemovePhotoFile(const QString& name);
    static void RemovePhoto(const QString& name);
    static void RemovePhotoAtIndex(int position);
    static void RemoveAllPhoto();
};

} // namespace orbicard
