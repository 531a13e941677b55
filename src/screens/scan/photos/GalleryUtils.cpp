/*
 * Keeps photos as files, with a comma-joined list of their names in the preferences. Saving writes
 * the file before listing its name, and removal takes away both. Readers split the stored list
 * afresh on each call, so positions hold only until the next change. A name must contain no comma,
 * or it would be read back as two.
 */
#include "screens/scan/photos/GalleryUtils.h"

#include "frame/HalvoDebug.h"
#include "frame/PlatformUtils.h"
#include "platform/core/Files.h"
#include "platform/device/Device.h"
#include "util/TypeParse.h"

#include <QFile>

namespace orbicard {
namespace {

Preferences& preferences()
{
    return Device::current().preferences();
}

QStringList storedNames()
{
    QStringList names = GalleryUtils::GetPhotoNames().split(',');
    // Blank entries come from trailing or doubled commas: "a,,b," gives a and b.
    names.removeIf([](const QString& name) { return name.trimmed().isEmpty(); });
    return names;
}

QString eachWithComma(const QStringList& names)
{
    // The trailing comma lets a further name be appended directly: a and b give "a,b,", and adding
    // c gives "a,b,c".
    return names.isEmpty() ? "" : names.join(',') + ',';
}

} // namespace

QString GalleryUtils::GeneratePhotoName()
{
    const QString stored = QString::number(preferences().integer(photoindexname));
    const int number = Brisma::TypeParse::StrToInt(stored, 0) + 1;
    // The counter is stored before the name is used, so a failed save or a later deletion does not
    // free the number. A stored 4 gives "cmphoto_5".
    preferences().setInteger(photoindexname, number);
    return "cmphoto_" + QString::number(number);
}

QString GalleryUtils::GetPhotoPath(const QString& name)
{
    return PlatformUtils::GetPath(name + ".jpg");
}

QString GalleryUtils::GetPhotoNames()
{
    return preferences().text(photolistname);
}

void GalleryUtils::SavePhotoNames(const QString& names)
{
    preferences().setText(photolistname, names);
}

void GalleryUtils::AppendPhotoNames(const QString& name)
{
    if (!name.isEmpty())
        SavePhotoNames(eachWithComma(storedNames()) + name);
}

void GalleryUtils::RemovePhotoName(const QString& name)
{
    if (name.trimmed().isEmpty())
        return;
    QStringList names = storedNames();
    // Removes every entry that matches, duplicates included.
    names.removeIf([&](const QString& each) { return each.trimmed() == name.trimmed(); });
    SavePhotoNames(eachWithComma(names));
}

int GalleryUtils::PhotoCount()
{
    return static_cast<int>(storedNames().size());
}

QString GalleryUtils::PhotoAtIndex(int position)
{
    // Negative positions and those past the end give the empty name, which the removal methods
    // ignore.
    return storedNames().value(position, "");
}

bool GalleryUtils::SavePhoto(const QString& name, const QByteArray& bytes)
{
    if (!Files::writeAtomically(GetPhotoPath(name), bytes))
        return false;
    AppendPhotoNames(name);
    return true;
}

bool GalleryUtils::SavePhoto(const QByteArray& bytes)
{
    return SavePhoto(GeneratePhotoName(), bytes);
}

void GalleryUtils::RemovePhotoFile(const QString& name)
{
    if (!name.isEmpty())
        QFile::remove(GetPhotoPath(name));
}

void GalleryUtils::RemovePhoto(const QString& name)
{
    RemovePhotoFile(name);
    RemovePhotoName(name);
    HalvoDebug::Log("RemovePhoto:" + name);
}

void GalleryUtils::RemovePhotoAtIndex(int position)
{
    RemovePhoto(PhotoAtIndex(position));
}

void GalleryUtils::RemoveAllPhoto()
{
    // The loop runs over its own copy of the names, so rewriting the stored list on each removal
    // does not disturb it.
    for (const QString& name : storedNames())
        RemovePhoto(name);
}

} // namespace orbicard
