/*
 * Creates or clones objects, then parents them, then places them. The order matters, because a
 * local position is measured from the parent held at that moment.
 */
#include "core/SceneObjectCreator.h"

#include "core/GameHost.h"
#include "data/GameData.h"

Ref<Object> SceneObjectCreator::MakeEmptySceneObject(std::string name, Ref<Object> parent,
                                                     Vec3 localPosition) {
  auto object = Object::Create(std::move(name));
  if (parent) object->SetParent(parent);
  object->SetLocalPosition(localPosition);
  // Set after parenting, so the scale is 1 relative to the parent, whatever the parent's own
  // scale.
  object->SetLocalScale(1);
  return object;
}

Ref<Object> SceneObjectCreator::Instantiate(Ref<Object> templateObject, Vec3 localPosition,
                                            Ref<Object> parent, const std::string& name) {
  auto clone = templateObject->Clone();
  if (!name.empty()) clone->Name = name;
  if (parent) clone->SetParent(parent);
  clone->SetLocalPosition(localPosition);
  return clone;
}

Ref<Object> SceneObjectCreator::InstantiateBeast(int beastID, Vec3 localPosition, Ref<Object> parent,
                                                 const std::string& name) {
  // An unknown beast id throws here, before anything is cloned.
  return Instantiate(GameHost::GameDB->BeastDic.At(beastID).BattleTemplate, localPosition, parent, name);
}

Ref<Object> SceneObjectCreator::MakeBro(Ref<Object> object, float size) {
  // Only the parent is taken from the object, not its position, and the size replaces the
  // template's scale instead of multiplying it.
  auto clone = Instantiate(object, Vec3(0), object->Parent());
  clone->SetLocalScale(size);
  return clone;
}
