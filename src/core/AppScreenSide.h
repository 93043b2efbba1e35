// The application as the game data sees it: the UI service's popups and toasts, and the pause.
#pragma once

#include "data/FloorsAbove.h"

class AppScreenSide : public ScreenSide {
 public:
  void ShowPopupWindow(UIWindowInfo popupInfo) override;
  void ShowSplash(const std::string& text) override;
  void RequestResumeGame() override;
};
