#pragma once

#include "platform/device/Permissions.h"
#include "platform/device/PictureLibrary.h"
#include "platform/device/UrlOpener.h"

namespace orbicard {

/// What the desktop's browser and file manager do in place of a phone's system apps.
class DesktopShell final : public UrlOpener, public Permissions, public PictureLibrary {
public:
    /// An empty `pictureFolder` means the user's own.
    explicit DesktopShell(const QString& pictureFolder);

    bool open(const QString& url) override;

    /// A desktop app has whatever rights its user has.
    Answer request(const QString&) override { return Answer::Granted; }
    /// Shows the picture folder: its access rights are all that can keep a photo from being saved.
    void openAppSettings() override;

    QString folder() const override { return m_pictureFolder; }
    /// Desktop galleries watch the folder, so a picture is listed as soon as it exists.
    bool scan(const QString& path) override;

private:
    QString m_pictureFolder;
};

} // namespace orbicard
