/*
 * Maps the name of a content file to its path on disk and to the address it is served under.
 */
#include "demo/service/ContentFolder.h"

#include <QDir>

namespace orbicard::demo {

ContentFolder::ContentFolder(const QString& folder, std::string origin)
    : m_folder(QDir(folder).absolutePath()), m_origin(std::move(origin))
{
}

QString ContentFolder::catalogPath() const
{
    return m_folder + "/catalog.json";
}

std::optional<QString> ContentFolder::path(const std::string& name) const
{
    const QFileInfo file(m_folder + '/' + QString::fromStdString(name));
    const QString path = file.canonicalFilePath();
    // Both sides are canonical, or a linked folder would never match. The final slash keeps out a
    // sibling such as "content2" beside "content".
    if (!file.isFile() || !path.startsWith(QDir(m_folder).canonicalPath() + '/'))
        return std::nullopt;
    return path;
}

std::string ContentFolder::address(const std::string& name) const
{
    // Slashes stay unescaped: "a/b c.jpg" ends in "a/b%20c.jpg".
    return m_origin + std::string(pathPrefix) +
           QByteArray::fromStdString(name).toPercentEncoding("/").toStdString();
}

} // namespace orbicard::demo
