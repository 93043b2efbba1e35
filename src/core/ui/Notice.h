// A popup that only tells the player something. The back key presses its one button too.
#pragma once

#include "core/App.h"
#include "core/ui/UIService.h"
#include "data/Localize.h"

inline void ShowNotice(int titleWord, std::string content, int width, int height, Action onClose = [] {}) {
  UIWindowInfo notice =
      UIWindowInfo::Notice(Localize::Word(titleWord), std::move(content), height, std::move(onClose));
  notice.WidthSize = width;
  App::Instance()->UI->ShowPopupWindow(std::move(notice));
}
