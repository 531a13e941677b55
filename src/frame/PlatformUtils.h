#pragma once

#include "platform/core/ProcessState.h"

#include <QString>
#include <QVector2D>

class QDateTime;

namespace orbicard {

enum class RuntimePlatform;

/// Small helpers that many screens share, and the blackboard on which screens and AR content leave
/// state for each other: one sets a field, another polls it. Main thread only.
class PlatformUtils {
public:
    /// The analytics channel that the app is published in.
    static inline const QString huaweiChannel = "数字青岚华为";

    // Suffixes that ask the image host for a size.
    static inline const QString Thumb = "!thumb";
    static inline const QString ThumbW = "!w800";
    static inline const QString ThumbWYE = "!w512";
    static inline const QString ThumbEWL = "!w256";

    /// A remote image is being fetched or the cache cleared; it keeps the busy panel up.
    static inline bool& Downloading = ProcessState::variable(false);
    /// A UI loader's remote image has failed to load.
    static inline bool& IsOnLoadFail = ProcessState::variable(false);
    /// A UI loader's remote image has arrived; it lifts the image viewer's veil.
    static inline bool& IsImageDisplay = ProcessState::variable(false);

    /// Uid or name of the card whose content is loading. No new search starts until it is empty.
    static inline QString& ModelName = ProcessState::variable<QString>("");
    /// Content videos and frame sequences play in a loop.
    static inline bool& IsARVideoLoop = ProcessState::variable(true);

    // The scanned image card, for the image viewer: name, description, address and start scale.
    static inline QString& ModelTipsName = ProcessState::variable<QString>("");
    static inline QString& ModelInfo = ProcessState::variable<QString>("");
    static inline QString& ModelUrl = ProcessState::variable<QString>("");
    static inline QVector2D& ImageStarScale = ProcessState::variable(QVector2D(1, 1));
    /// Asks the scan screen to open the image viewer.
    static inline bool& IsInfoScanitImagePanel = ProcessState::variable(false);
    /// Name of the background of the image viewer and the 3D preview.
    static inline QString& VRBackground = ProcessState::variable<QString>("");

    /// Number of the card that the 3D preview is to show.
    static inline QString& IsArImageNum = ProcessState::variable<QString>("");
    /// The 3D preview is open.
    static inline bool& IsShwoModelPanel = ProcessState::variable(false);

    // Raised by the confirmation dialogs, and lowered by the screen that acts on them.
    static inline bool& IsTipsPanel = ProcessState::variable(false);
    static inline bool& IsTipsSignCancelPanel = ProcessState::variable(false);

    /// The login was asked for over the scan screen, whose camera then pauses for it.
    static inline bool& IsTipsScanitPanel = ProcessState::variable(false);
    /// The album details were opened from the my page.
    static inline bool& IsTipsMyPagePanel = ProcessState::variable(false);
    /// The my page is on screen.
    static inline bool& IsMyPagePanel = ProcessState::variable(false);
    /// The login state, as the my page last saw it.
    static inline bool& IsLogin = ProcessState::variable(false);
    /// This version of the app is under the store's review.
    static inline bool& IsGoingSH = ProcessState::variable(false);
    /// Name of the analytics channel.
    static inline QString& IsHuaWeiPlatformName = ProcessState::variable<QString>("");

    // The update on offer: its version, address and release notes.
    static inline QString& IsNewVersion = ProcessState::variable<QString>("");
    static inline QString& IsUpdateUrl = ProcessState::variable<QString>("");
    static inline QString& IsUpdateText = ProcessState::variable<QString>("");

    /// `fileName` inside the data folder.
    [[nodiscard]] static QString GetPath(const QString& fileName);
    /// The folder that holds a platform's assets on a server; empty where there is none.
    [[nodiscard]] static QString GetPlatformPath(RuntimePlatform platform);
    [[nodiscard]] static bool GetNetworkState();
    [[nodiscard]] static bool IsPad();

    static void TDAA_CUSTOM(const QString& eventId, const QString& eventLabel);
    static void TDAA_PAGE_TrackPageBegin(const QString& page);
    static void TDAA_PAGE_TrackPageEnd(const QString& page);

    /// Deletes a folder of the data folder with all that is in it.
    static void DeleteFolder(const QString& folderName);
    /// Also deletes a read-only folder. False when there is none, or it could not be deleted.
    static bool DeletDirectory(const QString& path);
    /// Bytes in the files directly inside `path`.
    [[nodiscard]] static float GetDirectoryLength(const QString& path);

    /// Release notes as they are shown: "/n" becomes a line break, and letters upper case.
    [[nodiscard]] static QString RemoveSpecialCharacter(QString text);
    /// Unix time in whole seconds, truncated toward zero.
    [[nodiscard]] static qint64 DateTimeToLong(const QDateTime& time);
};

} // namespace orbicard
