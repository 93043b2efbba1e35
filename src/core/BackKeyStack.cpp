/*
 * Keeps the back actions in a vector whose end is the top.
 */
#include "core/BackKeyStack.h"

void BackKeyStack::Push(Owner owner, Action back) {
  Remove(owner);
  entries.push_back({owner, std::move(back)});
}

void BackKeyStack::Remove(Owner owner) {
  std::erase_if(entries, [owner](const Entry& entry) { return entry.owner == owner; });
}

bool BackKeyStack::RunTop() {
  if (entries.empty()) return false;
  // Moved out and popped before the call, so that the action may itself push or remove entries.
  Action back = std::move(entries.back().back);
  entries.pop_back();
  engine::Call(back);
  return true;
}
