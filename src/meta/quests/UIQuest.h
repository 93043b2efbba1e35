// The list of quests. Each compares one of the player's numbers with a goal, and moves on to a higher goal
// when its reward is collected.
#pragma once

#include "data/eQuest.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Ref.h"

class UIQuestItem;

class UIQuest {
 public:
  Dictionary<eQuest, Ref<UIQuestItem>> ItemDic;

  void Initialize();
  void ReloadInfo();
};
