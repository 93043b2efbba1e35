// The boss library, LobbyRuler::BossLibrary: an entry for each land's boss. A beaten one performs, tells its
// story and pays a prize.
#pragma once

#include <vector>

#include "engine/base/Dictionary.h"
#include "meta/collections/UICollectionReward.h"

namespace engine {
class Animator;
class Camera;
class Image;
struct Sprite;
}  // namespace engine

class UIBookBossReward : public UICollectionReward {
 public:
  void Initialize(int id);
  void ReloadInfo(int id, bool isCleared);
};

class UIBookBossRewardParent : public UIRewardFollower {};

class UIBossLibraryItem : public engine::Component {
 public:
  Ref<engine::RectTransform> BossParent;
  Ref<engine::Button> MotionButton, StoryPopupButton;
  Ref<UIBookBossReward> BossReward;
  Ref<UIStringController> Name;
  Ref<engine::Text> StageText;
  Ref<Object> UnknownMask;
  // The boss's shape on the mask, and the sky behind its model, which takes its colour by the boss's stage.
  Ref<engine::Image> Silhouette, Backdrop;
  Dictionary<int, Color> BackdropColors;
  // By stage too, for the models that need a closer look.
  Dictionary<int, float> ModelZooms;

  Ref<engine::Animator> BossAnim;
  int BossStage = 0;

  // For an id that is no land's boss the size and the stage are -1.
  static Vec2 GetPosition(int id);
  static float GetBossSize(int id);
  static int GetBossStage(int id);
  static const engine::Sprite* GetPortrait(int id);

  void Initialize(int id);
  void ReloadInfo(int id);
  bool IsClearedBoss() const;

  void OnDisabled() override;

 private:
  bool initialized = false;
};

// Fits the camera that draws the bosses to the list, whose edges thus cut them off.
class UIBossLibraryCamera : public engine::Component {
 public:
  // A child of this object, which ends up at the height of the world's origin.
  Ref<engine::Camera> LibCamera;
  Ref<Object> AnchorLeftTop, AnchorBottom;

  void Initialize();
};

// Brings the library up to date whenever its page is opened.
class UIBossLibraryForceReloader : public engine::Component {
 public:
  void OnEnabled() override;
};

class UIBossLibrary {
 public:
  // By boss id.
  Dictionary<int, Ref<UIBossLibraryItem>> ItemDic;
  Dictionary<int, Ref<UIBookBossReward>> RewardButtonDic;

  void Initialize();
  void ReloadInfo();
};
