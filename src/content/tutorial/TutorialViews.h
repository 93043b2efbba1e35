// The tutorial's props. Its lessons use no words: each shows what to do by a ring, a hand and a picture.
#pragma once

#include "content/kit/Kit.h"

class UITutorial;

namespace content {

struct LobbyStage;

// After the creator and the lane slots, which it points at.
void BuildTutorial(const LobbyStage& stage);
// The marker that warns when a drag has left the lobby.
void BuildDragGuide(const LobbyStage& stage);

// The parts of BuildTutorial.
void BuildLessonCards(kit::Node canvas, Ref<UITutorial> tutorial);
void BuildLockLesson(kit::Node canvas, UITutorial& tutorial);

}  // namespace content
