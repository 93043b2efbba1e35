/*
 * Clones a button, lays the clone over the original and passes its clicks on. PrepareDummy must
 * run first, since the other methods use the clone it makes.
 */
#include "meta/tutorial/TutorialElement.h"

#include "engine/ui/Controls.h"

using namespace engine;

void TutorialElement::Link::PrepareDummy(Ref<Object> parent, std::function<bool()> condition) {
  const bool hidesPart = !Dummy && HideObj;
  // The part is off just while the clone is made, so the clone gets it switched off and the
  // original keeps it.
  if (hidesPart) HideObj->SetActive(false);
  dummyObj = (Dummy ? Dummy : Origin)->Host()->Clone(parent);
  if (hidesPart) HideObj->SetActive(true);

  dummyObj->SetLocalScale(1);
  moveOverOriginal();
  Target = dummyObj->Get<Button>();
  if (condition) {
    Target->OnClick.Add([origin = Origin, condition = std::move(condition)] {
      // The original is checked at click time, as it may have gone since.
      if (condition() && origin) origin->OnClick.Raise();
    });
  }
  dummyObj->SetActive(false);
}

void TutorialElement::Link::moveOverOriginal() {
  dummyObj->SetPosition((Origin ? Origin : Dummy)->Host()->Position());
}

Vec3 TutorialElement::Link::ShowDummy() {
  moveOverOriginal();
  dummyObj->SetActive(true);
  return dummyObj->Position();
}

Vec3 TutorialElement::Link::ShowDummyWithSize() {
  Target->Rect()->SetSizeDelta(Origin->Rect()->SizeDelta());
  return ShowDummy();
}

void TutorialElement::Link::ClearDummy() {
  dummyObj->SetActive(false);
  Destroy(dummyObj);
}
