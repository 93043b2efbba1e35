/*
 * Lends out icons cloned from Sample, which itself stays hidden. Initialize must run before Pop,
 * since it sets both the sprite source and the pool.
 */
#include "lobby/lanes/UILaneESCPool.h"

#include "core/App.h"
#include "core/SceneObjectCreator.h"
#include "core/assets/BeastElements.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"

void UILaneESCPool::Initialize() {
  constexpr int kFirstCount = 8, kGrowth = 1;

  db = App::Instance()->BeastElements;
  Sample->Host()->SetActive(false);
  pool = {kFirstCount, kGrowth, [sample = Sample] {
            return SceneObjectCreator::MakeBro(sample->Host(), 1)->Get<UILaneESCElement>();
          }};
}

Ref<UILaneESCElement> UILaneESCPool::Pop(int beastID) {
  const auto element = pool.Pop();
  element->Icon->Sprite = db->GetLobbyBeastIconSprite(beastID);
  element->Host()->SetActive(true);
  // A reused icon still has its old place among its siblings, so it is moved behind them all.
  element->Host()->SetSiblingIndex(element->Host()->Parent()->ChildCount());
  return element;
}

void UILaneESCPool::Push(Ref<UILaneESCElement> target) {
  target->Host()->SetActive(false);
  pool.Push(target);
}

// Reads the queue itself, because UILane plays no state on a row that is not live.
void UILaneESCAnimation::OnEnabled() {
  ESCAnim->Play(UserProperty::BeastEscQueue.empty() ? "HideIdle" : "ShowIdle");
}
