// The screen that sells the lobby's functions for candy.
#pragma once

#include "data/Broadcaster.h"
#include "data/eLobbyStatus.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Ref.h"

class UILevelCreateItem;

class UILevelCreate {
 public:
  Dictionary<eLobbyStatus, Ref<UILevelCreateItem>> ItemDic;

  // Said for every level that is bought.
  static Broadcaster<eLobbyStatus>& OnLevelUpCreateBroadcaster() { return onLevelUpCreateMic.Broadcaster(); }
  static void RequestSayLevelUp(eLobbyStatus type) { onLevelUpCreateMic.Say(type); }

  void Initialize();
  void ReloadInfo();

 private:
  static inline Broadcaster<eLobbyStatus>::MIC onLevelUpCreateMic;
};
