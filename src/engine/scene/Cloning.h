// Deep copies without reflection: every new handle is allotted first, and then components are
// copy-constructed while copies of a Ref look up their counterpart.
#pragma once

#include "engine/scene/Ref.h"

namespace engine {

struct Cloning {
  // The copy is not yet in the scene graph, and no hook has run.
  static Object* Copy(const Object& original);

 private:
  static void allot(const Object& original);
  static Object* construct(const Object& original);
};

}  // namespace engine
