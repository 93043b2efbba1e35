// What the prizes of the book of beasts and of the boss library share: a button that exists only while there
// is candy to collect.
#pragma once

#include "meta/quests/UIRewardItem.h"

namespace engine {
class RectTransform;
}

class UICollectionReward : public UIRewardItem {
 public:
  Ref<Object> EmphasisFX;

  void SetEnableButton() override;
  void SetDisableButton() override;

 protected:
  void showAmount(int candy);
  // Lights the tab's notice and the main menu's when there is something to collect. It never hides them.
  void offer(bool isCollectable, Ref<Object> ownNotice);
  // Pays, and notes it in `isPaid`. The next save stores both.
  static void pay(int candy, bool& isPaid, Ref<Object> ownNotice);
};

// Keeps a reward's button where its placeholder is. Both must hang from the same anchor.
class UIRewardFollower : public engine::Component {
 public:
  Ref<engine::RectTransform> Redirect, Self;

  void OnLateUpdate() override;
};
