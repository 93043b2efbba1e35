#include "core/AppScreenSide.h"

#include <utility>

#include "core/App.h"
#include "core/ui/UIService.h"

void AppScreenSide::ShowPopupWindow(UIWindowInfo popupInfo) {
  App::Instance()->UI->ShowPopupWindow(std::move(popupInfo));
}

void AppScreenSide::ShowSplash(const std::string& text) { App::Instance()->UI->ShowSplash(text); }

void AppScreenSide::RequestResumeGame() { App::Instance()->RequestResumeGame(); }
