// Copying the save to the store's cloud and back, by hand. The game is paused from the start of a transfer
// until its last popup is closed.
#pragma once

#include "engine/scene/Component.h"

// The questions before a transfer: two for an upload, three for a download.
struct UIOptionCloudPopup {
  static constexpr int kCloudName = 82000940;

  static void ShowPopupFirstCloudUpload();
  static void ShowPopupSecondCloudUpload();
  static void ShowPopupFirstCloudDownload();
  static void ShowPopupSecondCloudDownload();
  static void ShowPopupThirdCloudDownload();
};

class UICloudService : public engine::Component {
 public:
  void UploadCloudData() { StartRoutine(upload()); }
  void DownloadCloudData() { StartRoutine(download()); }

 private:
  engine::Routine upload();
  engine::Routine download();
  engine::Routine reachStore();
};
