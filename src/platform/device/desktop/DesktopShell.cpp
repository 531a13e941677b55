/*
 * Serves links, settings and pictures through Qt's desktop services and the file system. The
 * picture folder is settled at construction and used again when settings are opened.
 */
#include "platform/device/desktop/DesktopShell.h"

#include "platform/core/Log.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace orbicard {

DesktopShell::DesktopShell(const QString& pictureFolder)
    : m_pictureFolder(pictureFolder.isEmpty()
                          ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                          : QDir(pictureFolder).absolutePath())
{
}

bool DesktopShell::open(const QString& url)
{
    // Addresses come from the backend, and any other scheme could start a program on this machine.
    const QUrl address(url.trimmed());
    // QUrl lowers the scheme, so "HTTPS" passes too, while a text without a host is refused.
    if (address.host().isEmpty() || (address.scheme() != "http" && address.scheme() != "https")) {
        if (!url.isEmpty())
            Log::warning("Not opened, since it is no web address: " + url);
        return false;
    }
    return QDesktopServices::openUrl(address);
}

void DesktopShell::openAppSettings()
{
    // The picture folder may not exist yet, and the home folder then stands in for it.
    const bool exists = QFileInfo(m_pictureFolder).isDir();
    QDesktopServices::openUrl(QUrl::fromLocalFile(exists ? m_pictureFolder : QDir::homePath()));
}

bool DesktopShell::scan(const QString& path)
{
    return QFileInfo(path).isFile();
}

} // namespace orbicard
