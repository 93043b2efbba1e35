// The base of a service component that is made at first use and outlasts every scene.
#pragma once

#include "core/TypeName.h"
#include "engine/scene/Object.h"

namespace KestruneTools {

template <class T>
class ManagedSingleton : public engine::Component {
 public:
  static Ref<T> Instance() {
    if (!_instance) _instance = Object::Create(FullTypeName(typeid(T)) + "_Singleton")->template Add<T>();
    return _instance;
  }

  virtual void Init() {}

  // An override calls this first. A later instance simply takes the earlier one's place.
  void OnCreated() override { _instance = static_cast<T*>(this); }

 private:
  static inline Ref<T> _instance;
};

}  // namespace KestruneTools
