// One popup. Hand it to UIService::ShowPopupWindow:
//
//   ui->ShowPopupWindow({.Title = title, .Content = text, .RBttnText = ok, .LBActive = false,
//                        .RBttnAction = [] {}});
#pragma once

#include <string>

#include "engine/base/Action.h"

namespace engine {
struct Sprite;
}

struct UIWindowInfo {
  bool IsQuitGameWindow = false;
  // The panel, on a canvas 180 wide.
  int WidthSize = 150;
  int HeightSize = 100;

  std::string Title;
  std::string Content;
  // Stands beside the content, which should then be short.
  const engine::Sprite* Picture = nullptr;
  std::string LBttnText;
  std::string MBttnText;
  std::string RBttnText;
  // Empty for the usual label, which offers the gift for free.
  std::string AdttnText;

  // The amount line shows the first of these that is set.
  bool ShowGold = false;
  bool ShowCandy = false;
  bool ShowMeat = false;
  double ResourceAmount = 0;

  // Which of the left, middle, right and advert buttons are shown.
  bool LBActive = true;
  bool MBActive = false;
  bool RBActive = true;
  bool AdActive = false;

  // A gap at this place in the row of buttons.
  bool UseMargin = false;
  int MarginPos = 1;

  // A button without an action leaves the popup open, so one that only closes it needs `[] {}`.
  Action LBttnAction;
  Action MBttnAction;
  Action RBttnAction;
  Action BackAction;
  Action AdAction;

  // A popup that only tells the player something, with one OK button that the back key presses too.
  static UIWindowInfo Notice(std::string title, std::string content, int height, Action onOkay);
};
