#pragma once

#include <QString>

#include <optional>
#include <string>

namespace orbicard::demo {

/// The folder of albums: turns the file names in it into paths and addresses.
class ContentFolder {
public:
    static constexpr std::string_view pathPrefix = "/files/";

    /// `origin` is the scheme, host and port under which the files are served.
    ContentFolder(const QString& folder, std::string origin);

    [[nodiscard]] QString catalogPath() const;
    /// None unless `name` is a file that, with every link followed, lies within the folder.
    [[nodiscard]] std::optional<QString> path(const std::string& name) const;
    [[nodiscard]] std::string address(const std::string& name) const;

private:
    QString m_folder;
    std::string m_origin;
};

} // namespace orbicard::demo
