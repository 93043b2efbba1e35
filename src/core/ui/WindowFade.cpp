/*
 * Fades a window by moving its graphics' colours a step each frame, between transparent and the
 * colours recorded at construction. Both routines loop on approach() and finish with
 * RestoreColors(), which also settles texts that were still on their way. Graphics destroyed
 * during the fade are skipped.
 */
#include "core/ui/WindowFade.h"

#include "engine/ui/Graphic.h"

using namespace engine;

WindowFade::WindowFade(Ref<Object> window, float speed) : window(window), speed(speed) {
  for (const auto& graphic : window->GetAllInChildren<Graphic>()) {
    // Build the fade while the window has its true colours, since whatever is found here is what
    // it ends on.
    entries.push_back({graphic, graphic->Color, static_cast<bool>(graphic.As<Image>())});
  }
}

void WindowFade::RestoreColors() const {
  for (const Entry& entry : entries) {
    if (entry.graphic) entry.graphic->Color = entry.color;
  }
}

void WindowFade::announce(std::string_view message) const {
  for (const Entry& entry : entries) {
    if (entry.graphic) entry.graphic->Host()->Broadcast({message});
  }
}

void WindowFade::makeTransparent() const {
  for (const Entry& entry : entries) {
    if (entry.graphic) entry.graphic->Color = entry.color.WithAlpha(0);
  }
}

bool WindowFade::approach(bool opaque) const {
  bool arrived = true;
  for (const Entry& entry : entries) {
    if (!entry.graphic) continue;
    const Color target = opaque ? entry.color : entry.color.WithAlpha(0);
    Color& color = entry.graphic->Color;
    // Covers a share of what is left, so the fade slows towards its end: at speed 8, a frame of
    // 0.02 s covers 16%.
    color = Lerp(color, target, Clock::RealDelta() * speed);
    const float remaining = opaque ? target.a - color.a : color.a - target.a;
    // The tolerance is the frame's length: at 0.02 s, an image bound for alpha 1 has arrived at
    // 0.98.
    if (entry.isImage && remaining > Clock::RealDelta()) arrived = false;
  }
  return arrived;
}

FadeInWindow::FadeInWindow(Ref<Object> window, float speed) : WindowFade(window, speed) {
  announce("StartOpenUI");
}

Routine FadeInWindow::UIPlayFadeIn() {
  window->SetActive(true);
  makeTransparent();
  for (bool arrived = false; !arrived;) {
    arrived = approach(/*opaque=*/true);
    co_await NextFrame();
  }
  ApplyFinalColor();
}

void FadeInWindow::ApplyFinalColor() const {
  RestoreColors();
  announce("FinishOpenUI");
}

Routine FadeOutWindow::UIPlayFadeOut() {
  announce("StartCloseUI");
  for (bool arrived = false; !arrived;) {
    arrived = approach(/*opaque=*/false);
    co_await NextFrame();
  }
  RestoreColors();
  announce("FinishCloseUI");
  // No frame passes between restoring the colours and hiding, so the window does not flash back.
  if (window) window->SetActive(false);
}
