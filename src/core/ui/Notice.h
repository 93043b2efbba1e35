// A popup that only tells the player something. The back key presses its one button too.
#pragma once

#include "core/App.h"
#include "core/ui/UIService.h"
#include "data/Localize.h"
#include "data/Words.h"

inline void ShowNotice(int titleWord, std::string content, int width, int height, Action onClose = [] {}) {
  App::Instance()->UI->ShowPopupWindow({.WidthSize = width,
                                        .HeightSize = height,
                                        .Title = Localize::Word(titleWord),
                                        .Content = std::move(content),
                                        .RBttnText = Localize::Word(word::kOk),
                                        .LBActive = false,
                                        .RBttnAction = onClose,
                                        .BackAction = onClose});
}
