// The book of beasts, LobbyRuler::BookBeast: a row for each species, with its mutant beside it, and a prize
// for knowing both.
#pragma once

#include "engine/base/Dictionary.h"
#include "meta/collections/UICollectionReward.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

// One beast's cell: its model once it has been discovered, and until then a mask.
class UIBookBeastItem : public engine::Component {
 public:
  static constexpr float BeastSize = 130;

  Ref<engine::RectTransform> BeastParent;
  Ref<engine::Text> Level;
  Ref<UIStringController> Name;
  Ref<Object> UnknownMask;
  // The beast's shape on the mask, and the sky behind its model.
  Ref<engine::Image> Silhouette, Backdrop;
  // Shown in a mutant's cell only.
  Ref<Object> MutantTrim;

  Ref<engine::Animator> BeastAnim;

  static Vec2 GetPosition(int id);

  void Initialize(int id);
  void ReloadInfo(int id);
  // A model that has been scrolled away is switched off. An unknown beast's stays off wherever it is.
  void SetInView(bool inView);

  void OnDisabled() override;

 private:
  void showModel();

  bool initialized = false, isKnown = false, isInView = true;
};

class UIBookBeastReward : public UICollectionReward {
 public:
  // Holds the button, and moves with it into the container that all rows share.
  Ref<engine::RectTransform> SetParent;
  Ref<Object> CandidMaster;

  // These take the species' id.
  void Initialize(int id);
  void ReloadInfo(int id);

  void ChangeMaster();
};

class UIBookBeastRewardParent : public UIRewardFollower {};

// A row.
class UIBookBeastElement : public engine::Component {
 public:
  Ref<UIBookBeastItem> ItemSample;
  Ref<UIBookBeastReward> Reward;
  // Marks the list's top edge.
  Ref<Object> ObjectHideGuide;

  Ref<UIBookBeastItem> ItemLeft, ItemRight;

  void Initialize();

  void OnLateUpdate() override;

 private:
  // In the world, so far below the list that the tallest beast is out of sight.
  static constexpr float bottomHidePos = -10;

  void cull(UIBookBeastItem& cell, bool& isShown) const;

  bool showLeft = true, showRight = true;
};

// Brings the book up to date whenever its page is opened.
class UIBookBeastForceReloader : public engine::Component {
 public:
  void OnEnabled() override;
};

class UIBookBeast {
 public:
  Dictionary<int, Ref<UIBookBeastItem>> ItemDic;            // by beast id
  Dictionary<int, Ref<UIBookBeastReward>> RewardButtonDic;  // by species

  void Initialize();
  void ReloadInfo();
};
