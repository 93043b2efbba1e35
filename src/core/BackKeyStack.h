// What the back key closes, newest on top. Every entry has an owner, so that a window which closes under
// another one takes away its own entry and no other:
//
//   App::Instance()->BackKeyExecute.Push(this, [self] { self->Close(); });   // when it opens
//   App::Instance()->BackKeyExecute.Remove(this);                            // however it closes
#pragma once

#include <vector>

#include "engine/base/Action.h"

class BackKeyStack {
 public:
  // Only compared, never followed.
  using Owner = const void*;

  // An owner has one entry at most: pushing again moves it to the top.
  void Push(Owner owner, Action back);
  // Does nothing when the owner has no entry, as after the back key has run it.
  void Remove(Owner owner);
  // Takes the top entry off and then runs it. False when there is none.
  bool RunTop();
  int Count() const { return static_cast<int>(entries.size()); }

 private:
  struct Entry {
    Owner owner;
    Action back;
  };

  std::vector<Entry> entries;
};
