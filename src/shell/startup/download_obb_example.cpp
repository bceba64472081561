/*
 * Starts a delayed load of the next scene and, independently, asks the device's downloader for the
 * main file if it is missing.
 */
#include "shell/startup/download_obb_example.h"

#include "platform/device.h"
#include "platform/scene.h"

namespace quib {
namespace {

constexpr float kPreloadDelay = 0.5f;  ///< s.

}  // namespace

void DownloadObbExample::Start() {
    // Started ahead of the checks, so that the scene is loaded whichever way they turn out.
    StartRoutine(LoadNextScene());

    ExpansionDownloader* const downloader = Device::expansionDownloader.get();
    if (!downloader) {
        Log::Error("The expansion-file downloader is not available on this device");
    } else if (!downloader->Folder()) {
        Log::Error("The expansion-file downloader cannot tell its folder");
    } else if (!downloader->HasMainFile()) {
        downloader->Fetch();
    }
}

Routine DownloadObbExample::LoadNextScene() {
    Log::Error("LoadNextScene Start");
    co_await Seconds(kPreloadDelay);
    // Additive loading keeps the present scene beside the new one.
    Scenes::Load("Preload", LoadMode::Additive);
    Log::Error("LoadNextScene End");
}

}  // namespace quib
