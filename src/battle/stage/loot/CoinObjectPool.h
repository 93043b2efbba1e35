// The pools of loot. Whatever is popped is credited exactly once: when it has lain out its time, when the
// forty-first piece pushes it out, or when the stage changes. Set a piece's amount right after popping it.
#pragma once

#include <algorithm>
#include <vector>

#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/loot/CoinItem.h"
#include "core/SceneObjectPool.h"

template <class T>
class CoinObjectPool : public engine::Component {
 public:
  void Initialize(Ref<T> original, int firstCount, int growthCount) {
    positionObjectPool = ObjectPool<Ref<T>>(firstCount, growthCount, [original, pool = Host()] {
      return ClonePoolStock(original->Host(), pool)->template Get<T>();
    });
    GameHost::OnStageClearBroadcaster().Subscribe(
        [self = Ref<CoinObjectPool>(this)] { self->OnStageClear(); });
  }

  virtual Ref<T> PopObj(Vec2 spawnPos) {
    Ref<T> item = take(spawnPos);
    item->StartDrop();
    return item;
  }

  virtual void PushObj(Ref<T> item) {
    item->Host()->SetActive(false);
    std::erase(currentActiveItems, item);
    positionObjectPool.Push(item);
  }

  void PushFirstOne() {
    if (!currentActiveItems.empty()) currentActiveItems.front()->RequestPush();
  }

  void OnStageClear() {
    for (const auto items = currentActiveItems; const auto& item : items) {
      if (!item->IsDead()) item->RequestPush();
    }
  }

  int AllCount() const { return positionObjectPool.AllCount(); }
  int ActiveCount() const { return positionObjectPool.ActiveCount(); }

  void OnUpdate() override {
    // A copy, as collected items leave the list.
    for (const auto items = currentActiveItems; const auto& item : items) item->ExternalUpdate();
  }

 protected:
  // Shown and counted, but not yet thrown.
  Ref<T> take(Vec2 spawnPos) {
    if (std::ssize(currentActiveItems) >= activeMaxLimit) PushFirstOne();

    Ref<T> item = positionObjectPool.Pop();
    item->Host()->SetPosition(Vec3(spawnPos, 0));
    item->Host()->SetActive(true);
    item->OnFinish = [self = Ref<CoinObjectPool>(this), item] { self->PushObj(item); };
    currentActiveItems.push_back(item);
    return item;
  }

 private:
  static constexpr int activeMaxLimit = 40;

  engine::NotCloned<ObjectPool<Ref<T>>> positionObjectPool;
  // Oldest first.
  std::vector<Ref<T>> currentActiveItems;
};

class GoldCoinPool : public CoinObjectPool<ItemGoldCoin> {
 public:
  Ref<ItemGoldCoin> PopObj(Vec2 spawnPos) override { return toss(spawnPos, {-2, 0.5f}, {2, 2}); }
  // Thrown higher, and back towards the beasts.
  Ref<ItemGoldCoin> PopObjHitWreck(Vec2 spawnPos) { return toss(spawnPos, {-4, 2}, {-1, 4}); }

 private:
  Ref<ItemGoldCoin> toss(Vec2 spawnPos, Vec2 spreadMin, Vec2 spreadMax) {
    Ref<ItemGoldCoin> coin = take(spawnPos);
    coin->SetSpreadMinMax(spreadMin, spreadMax);
    coin->StartDrop();
    return coin;
  }
};

class CandyPool : public CoinObjectPool<ItemCandy> {};
class MeatPool : public CoinObjectPool<ItemMeat> {};
