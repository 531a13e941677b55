/*
 * Numbers the panels from 0 to 11, each value once; UIMananger keys its map by them, so two equal
 * values would share one entry.
 */
#pragma once

#include <cstdint>

namespace orbicard {

/// The full-screen panels of the registry.
enum class UIPanelType : std::int32_t {
    LoginPanel = 0,
    ScanitPanel = 1,
    ScanitPanelLoading = 2,
    MyPagePanel = 3,
    ListAtlasPanel = 4,
    ListAtlasDetailsPanel = 5,
    ListAtlasMyPanel = 6,
    ScreenShotImgPanel = 7,
    DownloadingPanel = 8,
    ScanitImagePanel = 9,
    ShowModelPanel = 10,
    LoginTips = 11
};

} // namespace orbicard
