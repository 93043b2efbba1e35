// Whatever stands and acts: beasts, buildings, troops and bosses. A pawn is a state machine with an animator,
// a collider and a gauge. A subclass runs Initialize, fills StateList and enters its first state.
#pragma once

#include <vector>

#include "battle/actors/ePawnState.h"
#include "core/FSMState.h"
#include "data/Broadcaster.h"
#include "engine/Engine.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

class GaugeBar;

class Pawn : public engine::Component {
 public:
  FSMStateList StateList;
  Ref<engine::Animator> Animator;
  float StateDuration = 0.45f;

  // Finds the pawn's parts and makes its gauge.
  virtual void Initialize();
  // The light added to every sprite: the time of day, or the flash of a hit.
  virtual void SetSpriteColor(Color color);
  virtual void SetFaceDir(Vec3 dir) { faceDir = dir; }
  virtual void OnFinishAniState(ePawnState state) { onFinishAnimeMIC.Say(state); }
  // Makes the pawn a picture for a window.
  virtual void SetIconMode(bool addSortOrder);

  // States

  ePawnState CurrentState() const { return currentState; }
  // The first state: nothing is left before it.
  void InitializeState(ePawnState state);
  // Only force moves a dead pawn. The new state may at once hand over to another, so return straight after.
  void SetCurrentState(ePawnState state, bool forced = false);
  Broadcaster<ePawnState>& OnChangeState() { return onChangeStageMIC.Broadcaster(); }
  Broadcaster<ePawnState>& OnFinishAnimeState() { return onFinishAnimeMIC.Broadcaster(); }

  // Parts

  Ref<GaugeBar> MainGauge() const { return mainGauge; }
  void InitializeMainGauge();
  void SetActiveMainGaugeBar(bool isActive);

  Ref<engine::Collider> Coll2D() const { return coll; }
  void SetColl2D();
  void SetColl2D(Ref<engine::Collider> col) { coll = col; }

  const std::vector<Ref<engine::SpriteRenderer>>& SpriteRenderers() const { return spriteRenderers; }
  // Adds every sprite below `target`, hidden ones too.
  void FindSpriteRenders(Ref<Object> target);

  // The first such component down the chain of first children.
  template <class T>
  static Ref<T> FindComponent(Ref<Object> target) {
    if (target->ChildCount() == 0) return nullptr;
    const Ref<T> found = target->Child(0)->Get<T>();
    return found ? found : FindComponent<T>(target->Child(0));
  }

  // Place

  Vec3 Position() const { return Host()->Position(); }
  Vec3 FaceDir() const { return faceDir; }
  // Where its shadow lies.
  Vec3 BottomPos();
  Vec3 PosWithOffset() const { return Position() + colliderOffset; }

  // All but stops the animator. The returned action lets it go on, unless the pawn has died.
  Action SetFreeze();
  // `canceler` runs when the pawn is destroyed.
  void RegistSubscribeCanceler(Action canceler) { cancelSubscribeList.push_back(std::move(canceler)); }

  // A subclass that overrides one of these calls it too.
  void OnUpdate() override { engine::Call(stateDoing); }
  void OnMessage(const engine::Message& message) override;
  void OnDestroyed() override;

 protected:
  ePawnState currentState = ePawnState::Battle_Spawn;
  std::vector<Ref<engine::SpriteRenderer>> spriteRenderers;
  Ref<engine::Collider> coll;
  Vec3 colliderOffset{0};

 private:
  Broadcaster<ePawnState>::MIC onChangeStageMIC, onFinishAnimeMIC;
  Action stateDoing;
  engine::NotCloned<std::vector<Action>> cancelSubscribeList;
  Ref<GaugeBar> mainGauge;
  Ref<Object> bottomShadow;
  Vec3 bottomPosAdjust{0};
  Vec3 faceDir{0};
};
