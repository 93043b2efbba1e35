// The numbers that pop out of hits, heals and merges. The more there are, the plainer they get.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/ObjectPool.h"
#include "core/ui/UIService.h"

namespace engine {
class Camera;
class RectTransform;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

class UIPopupMsgElement : public engine::Component {
 public:
  Ref<engine::TextMesh> PopText, ShadowText;
  // Before the text, for a number that stands for something: the meat a merge costs.
  Ref<engine::SpriteRenderer> Icon;
  // The ways that it may drift off, each an animator state and where it ends, at a scale of 1.
  std::vector<std::pair<std::string, Vec2>> Drifts;

  // World units a second, for that many real seconds.
  float MoveSpeed = 1;
  float LifeTime = 1;

  const std::string& Text() const;
  void SetText(const std::string& text);
  int Layer() const { return Host()->Layer; }
  void SetLayer(int layer) { Host()->SetLayerDeep(layer); }
  float FontSize() const;
  void SetFontSize(float size);
  Color FontColor() const;
  void SetFontColor(Color color);
  bool ActiveShadow() const;
  void SetActiveShadow(bool active);
  void SetDisable() { Host()->SetActive(false); }
  void SetIcon(const engine::Sprite* sprite);
  // The box of its text, and of its icon if it has one, in the world, where it is now.
  engine::Box TextBox() const;

  // Swells, settles and then moves.
  engine::Routine TextShowEvent(ePopMsgMoveType moveType);

  // How long and how fast it swells as it appears, which it does about its middle.
  static constexpr float kGrowTime = 0.065f, kGrowSpeed = 10;

  // Goes along with the camera, so that the battle's panning carries no number under a button.
  void OnLateUpdate() override;

 private:
  engine::Routine popSize();
  engine::Routine move(ePopMsgMoveType moveType);

  friend class UIPopMsg;
  // Draws the text smaller, down to a floor.
  void shrink();
  // Of the text, at a scale of 1: measured once it is shown.
  Vec2 textSize{0};
  // All that it will cover from now until it is gone: its swell, and its way to the end of its drift.
  engine::Box course;
  // The animator state that it drifts off by, once swollen; none for a number that stands.
  std::string drift;
  Ref<engine::Camera> followed;
  Vec3 followedAt{0};
};

class UIPopMsg : public engine::Component {
 public:
  // Above this many, numbers lose their shadows and stand still.
  static constexpr int kCrowded = 20;

  void Initialize();

  // Those on screen, fading ones included.
  int ActiveCount() const { return msgPool.ActiveCount(); }
  bool isBusy() const { return ActiveCount() > 30; }

  Ref<UIPopupMsgElement> ShowPopMsg(const std::string& spText);
  // Sees the number through to its return to the pool. Hits come thick and fast on one spot, so a number
  // first moves to the nearest place where, through all its life, it covers none of the others nor what
  // it must keep clear of; where there is none, it is not shown.
  void Animate(Ref<UIPopupMsgElement> number, ePopMsgMoveType moveType);
  void PushPopMsg(Ref<UIPopupMsgElement> target);
  // Numbers of that layer stay out of the rectangle, as well as inside what the layer's camera sees.
  void KeepClearOf(int layer, Ref<engine::RectTransform> rect);

 private:
  engine::Routine live(Ref<UIPopupMsgElement> number, ePopMsgMoveType moveType);
  // False when there is no room for it: a number that covers another, or a button, cannot be read.
  bool makeRoom(UIPopupMsgElement& number, ePopMsgMoveType moveType);

  ObjectPool<Ref<UIPopupMsgElement>> msgPool;
  std::vector<std::pair<int, Ref<engine::RectTransform>>> keepClear;
  size_t driftTurn = 0;
};
