// The developers' hotkeys. The world has this component only with the `developer` setting; the keys are
// listed in docs/developer-keys.md.
#pragma once

#include <functional>
#include <vector>

#include "data/eInvent.h"
#include "engine/Engine.h"

class DeveloperCheat : public engine::Component {
 public:
  // For the merge calculator.
  int UnionCalcTargetGrade = 2;

  void OnStart() override;
  void OnUpdate() override;

 private:
  struct Hotkey {
    std::function<bool()> condition;
    Action action;
  };

  // A ring of things, of which one is selected.
  template <class T>
  struct Selection {
    std::vector<T> items;
    int index = 0;

    T Current() const { return items.at(index); }
    T Step(int by) {
      index = (index + by + std::ssize(items)) % std::ssize(items);
      return Current();
    }
  };

  void bind(std::function<bool()> condition, Action action);
  void bindAccount();
  void bindWallets();
  void bindCounters();
  void bindSpeed();
  void bindEquipment();
  void bindInventions();
  void bindPlay();

  // Summons and merges as fast as frames come. Starting it again lengthens the run.
  static engine::Routine FastUnionEvent();

  static inline bool underOverclock = false;
  static inline float overClockRemainTime = 10;

  std::vector<Hotkey> hotkeys;
  Selection<int> equipment;
  Selection<eInvent> inventions;
};
