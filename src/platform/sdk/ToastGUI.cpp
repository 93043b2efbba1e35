/*
 * Draws one toast at a time on an overlay canvas. Instance builds the object on first use,
 * ShowToast fits the text and restarts the timer, and OnUpdate hides the background, with the text
 * as its child, once the duration has passed.
 */
#include "platform/sdk/ToastGUI.h"

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "platform/sdk/NimbraSdk.h"

namespace Nimbra {

Ref<ToastGUI> ToastGUI::Instance() {
  if (!_instance) _instance = Object::Create("NIMBRA_TOAST_GUI")->Add<ToastGUI>();
  return _instance;
}

void ToastGUI::OnCreated() {
  constexpr int kOverEverything = 30000;

  auto canvas = Host()->Add<engine::Canvas>(engine::Canvas::Mode::Overlay);
  canvas->Layer = engine::SortingLayer::Overlay;
  canvas->Order = kOverEverything;
  TextureBg = Object::Create("Background", Host())->Add<engine::Image>();
  TextureBg->Color = engine::kBlack.WithAlpha(0.75f);
  TxtContent = Object::Create("Text", TextureBg->Host())->Add<engine::Text>();
  TxtContent->Style.wrap = false;
}

int ToastGUI::ShowToast(Text text, float duration) {
  constexpr float kShare = 0.8f, kPadding = 44;

  // A screen 1000 wide gives a box of 800; one 500 wide would give 400 and is raised to 600.
  float width = std::clamp(kShare * engine::kScreenSize.x, 600.f, 1920.f);
  Vec2 textSize{0};
  // Tries sizes from large to small and stops at the first that fits. In a box of 800 the text
  // must be narrower than 640. If none fits, the last size, 24, stays.
  for (float size : FontSizeOptions) {
    TxtContent->Style.size = size;
    textSize = engine::TextLayout::Measure(text, TxtContent->Style, {0, 0}).size;
    if (textSize.x < kShare * width) break;
  }
  TxtContent->SetText(text);
  TxtContent->Rect()->SetSize(textSize);
  TextureBg->Rect()->SetSize({width, textSize.y + kPadding});
  TextureBg->Host()->SetActive(true);

  PlayingTime = 0;
  Duration = duration;
  IsPlaying = true;
  return ++PopUpID;
}

void ToastGUI::OnUpdate() {
  if (IsPlaying) PlayingTime += engine::Clock::RealDelta();
  IsPlaying = IsPlaying && PlayingTime <= Duration;
  TextureBg->Host()->SetActive(IsPlaying);
}

int SdkToast::Toast(Text text, bool blocksRaycasts, float duration) {
  return NimbraSdk::Instance()->ShowToast(text, blocksRaycasts, duration);
}

}  // namespace Nimbra
