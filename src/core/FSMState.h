// One state of an actor, and the list from which the actor picks them.
//
// An owner changes state so: Exit of the old state, note the new id, Enter of the new state, and then say its
// state channel with whatever id is current by then, for Enter may itself have asked for another change.
// Every frame it calls Doing of the current state; before the first state is set it does nothing.
#pragma once

#include <memory>

#include "engine/base/Dictionary.h"
#include "engine/scene/Ref.h"

class Pawn;
namespace engine {
class Collider;
}

class FSMState {
 public:
  virtual ~FSMState() = default;

  virtual void Enter() = 0;
  virtual void Doing() = 0;
  virtual void Exit() = 0;
  virtual void OnContact(engine::Collider& /*col*/) {}

 protected:
  // The states of a support unit have no pawn.
  FSMState() = default;
  explicit FSMState(Ref<Pawn> pawn) : owner(pawn) {}

  Ref<Pawn> owner;
};

// Keyed by the owner's own enumeration. A copy is empty: a cloned actor makes states of its own.
class FSMStateList {
 public:
  FSMStateList() = default;
  FSMStateList(const FSMStateList&) {}
  FSMStateList& operator=(const FSMStateList&) = delete;

  // Throws when the id has a state already.
  void Add(auto eState, std::unique_ptr<FSMState> kState) {
    m_dicStateList.Add(static_cast<int>(eState), std::move(kState));
  }
  // Throws when it has none.
  FSMState& operator[](auto eState) const { return *m_dicStateList.At(static_cast<int>(eState)); }
  bool Contains(auto eState) const { return m_dicStateList.Contains(static_cast<int>(eState)); }

 private:
  Dictionary<int, std::shared_ptr<FSMState>> m_dicStateList;
};
