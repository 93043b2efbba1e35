// Short ways to clone a template or make an object and put it in its place.
#pragma once

#include <string>

#include "core/TypeName.h"
#include "engine/scene/Object.h"

struct SceneObjectCreator {
  static Ref<Object> MakeEmptySceneObject(std::string name, Ref<Object> parent, Vec3 localPosition);

  // The clone wakes first and then moves under `parent`, keeping its size and rotation in the world. Without
  // a parent the position is a world position; without a name it keeps the template's.
  static Ref<Object> Instantiate(Ref<Object> templateObject, Vec3 localPosition, Ref<Object> parent = nullptr,
                                 const std::string& name = "");
  template <class T>
  static Ref<T> Instantiate(Ref<Object> templateObject, Vec3 localPosition, Ref<Object> parent = nullptr,
                            const std::string& name = "") {
    return Instantiate(templateObject, localPosition, parent, name)->template Get<T>();
  }

  // A clone of that beast's battle template.
  static Ref<Object> InstantiateBeast(int beastID, Vec3 localPosition, Ref<Object> parent = nullptr,
                                      const std::string& name = "");

  // A clone beside the object, at the parent's origin.
  static Ref<Object> MakeBro(Ref<Object> object, float size);
};

struct EngineExtensions {
  // A new object at the world's origin that carries one component.
  template <class T>
  static Ref<T> CreateSimple(std::string name, Ref<Object> parent = nullptr) {
    auto object = Object::Create(std::move(name));
    Ref<T> component = object->template Add<T>();
    if (parent) object->SetParent(parent);
    return component;
  }
  // Named after the component's class.
  template <class T>
  static Ref<T> CreateSimple(Ref<Object> parent = nullptr) {
    return CreateSimple<T>(ShortTypeName(typeid(T)), parent);
  }
};
