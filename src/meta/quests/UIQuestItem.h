// One quest. It listens for its own number to change, also while its page is closed.
#pragma once

#include "data/eQuest.h"
#include "meta/quests/UIRewardItem.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

class UIQuestItem : public UIRewardItem {
 public:
  Ref<engine::Image> Icon;
  Ref<engine::Text> ProceedText;
  Ref<engine::Slider> Progress;
  Ref<Object> HelpButton;
  // Shown when the quest has no goal left.
  Ref<Object> NoQuestMask;
  // A flash, which hides itself.
  Ref<Object> EmphasisObj;
  Ref<engine::Image> RewardIcon;

  eQuest Type = eQuest::NewBeast;
  // Otherwise it pays meat.
  bool IsCandy = true;
  // The account has reached the level from which it is listed.
  bool IsActiveQuest = false;
  bool IsQuestCompleted = false;

  // The number that the quest counts. Inventions count in thousandths.
  static int GetQuestValue(eQuest type);

  void Initialize(eQuest type);
  void ReloadInfo();
  void SetQuestComplete();
  void SetEnableButton() override;

 private:
  Action subscribe();
  void showProgress(int value);
  void claim();

  Action canceler = [] {};
  int cachedGoal = 0;
};

// Explains how the lobby is made larger.
class UIQuestHelpBeastSpace : public engine::Component {
 public:
  Ref<engine::Button> SelfButton;

  void OnStart() override;
};
