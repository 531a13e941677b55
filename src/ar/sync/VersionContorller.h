#pragma once

#include "ar/sync/AssetConfig.h"
#include "platform/core/Callback.h"
#include "platform/core/ProcessState.h"

namespace orbicard {
class Routine;
}

namespace orbicard::inline VersionContrller {

enum class UpdateMode {
    /// Download what the local list lacks.
    CompareVersionConfig = 0,
    /// Also download listed assets whose file is missing.
    Repair = 1
};

/// Keeps a local folder of assets in step with a server's. It compares the server's list with the
/// local copy of it, downloads what is missing one by one, and then stores the server's list.
///
/// A run spans frames, and its entry point returns at once. One that failed at an asset goes on
/// from there when it is started again with the same arguments. Starting a run ends any other, and
/// the callbacks may do so. Main thread only.
class VersionContorller {
public:
    /// Gets (0, n) once n assets are known to be due, (i, n − 1) after asset i, or (1, 1) when
    /// nothing is due. The downloads are over when the two are equal.
    using Progress = Callback<int, int>;
    /// Gets the reason when an asset fails.
    using Failure = Callback<const QString&>;
    using Assets = std::vector<AssetItem>;

    VersionContorller() = delete;

    /// The whole folder of this platform.
    static void Start(UpdateMode mode, const QString& serverRoot, const QString& localRoot,
                      Progress progress, Failure error);
    /// The folder of one map.
    static void ARMainStart(UpdateMode mode, const QString& serverRoot, const QString& mapName,
                            const QString& localRoot, Progress progress, Failure error);
    /// Like `Start`, but downloads only the assets whose `HashName` is `assetName`.
    static void OneByOneStart(UpdateMode mode, const QString& serverRoot, const QString& localRoot,
                              const QString& assetName, Progress progress, Failure error);

    /// The server's assets that the local list lacks; none when it is another platform's list.
    [[nodiscard]] static Assets CompareVersionConfig(const std::optional<AssetConfig>& local,
                                                     const AssetConfig& server);
    /// Those, and the ones whose file is missing below the local root of the last run.
    [[nodiscard]] static Assets Repair(const std::optional<AssetConfig>& local,
                                       const AssetConfig& server);
    [[nodiscard]] static Assets RepairModel(const std::optional<AssetConfig>& local,
                                            const AssetConfig& server, const QString& mapName);

private:
    /// The arguments of a run.
    struct Job {
        UpdateMode mode;
        QString serverRoot;
        QString localRoot;
        std::optional<QString> mapName;
        std::optional<QString> assetName;

        /// Both end in "/".
        [[nodiscard]] QString serverFolder() const;
        [[nodiscard]] QString localFolder() const;

        bool operator==(const Job&) const = default;
    };

    static void start(const Job& job, Progress progress, Failure error);
    static Routine run(Job job, Progress progress, Failure error);
    static Routine listAssets(Job job, Progress progress);
    static Routine downloadAssets(Job job, Progress progress, Failure error);
    /// Stores the list of a run that has all its assets; false when that fails.
    static bool finishRun(const Job& job, const Failure& error);
    static void forgetRun();

    /// None between runs, unless one was interrupted.
    static inline auto& curDownloadList = ProcessState::variable<std::optional<Assets>>();
    static inline int& curDonloadIndex = ProcessState::variable(0);
    static inline QByteArray& serverConfig = ProcessState::variable<QByteArray>();
    static inline QString& localConfigRootPath = ProcessState::variable<QString>();
    /// The run that the list belongs to.
    static inline auto& lastJob = ProcessState::variable<std::optional<Job>>();
};

} // namespace orbicard::inline VersionContrller
