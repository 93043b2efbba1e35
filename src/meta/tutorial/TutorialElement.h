// Clickable copies of real buttons, for a lesson that shows one button above everything else.
#pragma once

#include "engine/Engine.h"

namespace engine {
class Button;
}

class TutorialElement : public engine::Component {
 public:
  class Link {
   public:
    Ref<engine::Button> Origin;
    // A part of the original that the copy is to lack.
    Ref<Object> HideObj;
    // Copied in place of the original, when there is one.
    Ref<engine::Button> Dummy;

    // The copy's button.
    Ref<engine::Button> Target;

    // Makes the copy, hidden. A click on it clicks the original while `condition` holds; without one, never.
    void PrepareDummy(Ref<Object> parent, std::function<bool()> condition = {});
    // Both return the copy's world position.
    Vec3 ShowDummy();
    Vec3 ShowDummyWithSize();
    void ClearDummy();

   private:
    void moveOverOriginal();

    Ref<Object> dummyObj;
  };

  Link NewbieButton, NewbieButtonDummy, NewZombiePopup;
  Link ResearchButton, LevelUpButton, ResearchBackButton;
  Link SelectStageButton, Stage1Button;
  Link AccountLvUpWindow, ProductTab;
  Link DispatchButton, DispatchSelectZombie, DispatchSlider, DispatchSendButton;
  Link GameExit;
};
