/*
 * Shows toasts as a stack that grows upward. A request joins a waiting list, and each late update
 * first places the stack clear of whatever lies under it, then shows the next toast if the base
 * spot is free and there is room above. A shown toast fades in, is held for its reading time and
 * goes back to the pool. Toasts' heights are relative to the stack, while the stack's place and
 * its ceiling are in its parent's space.
 */
#include "core/ui/UISplash.h"

#include <limits>

#include "core/App.h"
#include "core/FloorsAbove.h"
#include "data/Localize.h"
#include "engine/render/Camera.h"
#include "engine/text/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Between the stack and the window below it, or the screen's edge above it.
constexpr float kGap = 6;

// Forty signs of Korean give 2 seconds. Forty of English would give 0.8, so the minimum of 1
// second applies.
float ReadingSeconds(const std::string& text) {
  const eLang language = Localize::Current();
  const bool saysMuchInFewSigns = language == eLang::KR || language == eLang::JP ||
                                  language == eLang::ZhHans || language == eLang::ZhHant;
  return std::max(1.f, Utf16Length(text) * (saysMuchInFewSigns ? 0.05f : 0.02f));
}

}  // namespace

void UISplashElement::PushUp() {
  // Counted from the base and not from the present height, so pushes during a rise add up exactly:
  // two of them give the base plus 82. A running rise reads the new target on its next frame, so
  // only the first push starts a routine.
  targetHeight = BaseHeight + ++pushUpRequestCount * moveUnit;
  if (!std::exchange(isPushing, true) && IsLive()) StartRoutine(rise());
}

void UISplashElement::OnEnabled() {
  if (isPushing) StartRoutine(rise());
  Host()->SetSiblingIndex(Host()->Parent()->ChildCount());
}

// A pooled toast must start afresh. With a count of 3 left over, its next push would send it up
// 164 instead of 41.
void UISplashElement::OnDisabled() {
  isPushing = false;
  targetHeight = 0;
  pushUpRequestCount = 0;
}

Routine UISplashElement::rise() {
  constexpr float kSpeed = 500;

  for (Vec3 position = Host()->LocalPosition(); position.y < targetHeight;) {
    co_await NextFrame();
    co_await App::WhilePaused();
    // The cap lands it exactly on the target, so that showWaiting finds the base spot clear. One
    // push of 41 takes about 0.08 seconds.
    position.y = std::min(targetHeight, position.y + kSpeed * Clock::RealDelta());
    Host()->SetLocalPosition(position);
  }
  isPushing = false;
}

void UISplash::Initialize() {
  Host()->SetActive(true);
  RefSplashObj->Host()->SetActive(false);
  basePos = RefSplashObj->Host()->LocalPosition();
  restPos = Host()->LocalPosition();
  // A copy that is never shown, since the template itself may be half faded when the pool has to grow.
  const auto pattern = Clone(RefSplashObj, Host());
  splashPool = {5, 5, [pattern, stack = Host()] { return Clone(pattern, stack); }};
  splashPool.Push(RefSplashObj);
}

void UISplash::ShowSplash(const std::string& spText, const Sprite* icon) {
  if (std::ranges::any_of(activeList,
                          [&](const Showing& on) { return on.toast->Text->GetText() == spText; }) ||
      std::ranges::any_of(waiting, [&](const Waiting& next) { return next.text == spText; }))
    return;

  waiting.push_back({spText, icon});
  // A flood keeps its newest: there are never more in the stack, shown or waiting, than the screen may hold.
  if (activeList.size() + waiting.size() > activeLimit + 1) {
    if (activeList.empty()) {
      waiting.pop_front();
    } else {
      PushSplash(activeList.front().toast);
    }
  }
  // Placed first, since showWaiting measures its room by the stack's position and ceiling.
  placeStack();
  showWaiting();
}

void UISplash::OnLateUpdate() {
  placeStack();
  showWaiting();
}

// The next one waits until the older ones have risen from the base spot, and while the screen above the
// window on top has no room for it.
void UISplash::showWaiting() {
  constexpr float kStep = UISplashElement::moveUnit;

  while (!waiting.empty()) {
    float lowest = std::numeric_limits<float>::max(), highest = basePos.y - kStep;
    for (const Showing& on : activeList) {
      // Heights are compared only when all toasts have come to rest.
      if (on.toast->IsRising()) return;
      lowest = std::min(lowest, on.toast->Host()->LocalPosition().y);
      highest = std::max(highest, on.toast->Host()->LocalPosition().y);
    }
    // With the base at 0 and toasts at 0 and 41, the lowest is in the way, and the highest would
    // go to 82, so the room is measured there. With toasts at 41 and 82 the spot is free and
    // nobody moves.
    const bool mustMakeWay = lowest < basePos.y + kStep;
    if (const auto screen = Host()->Parent()->Get<RectTransform>()) {
      // The ceiling is in the parent's space, so the stack's own height is taken off to compare it
      // with the toasts'.
      const float top = ceiling.value_or(screen->LocalBox().max.y - kGap) - Host()->LocalPosition().y;
      if ((mustMakeWay ? highest + kStep : highest) + RefSplashObj->SelfRect->Size().y / 2 > top) return;
    }
    if (mustMakeWay) {
      for (const Showing& older : activeList) older.toast->PushUp();
      // The new toast stays in the waiting list until a later update finds the others risen.
      return;
    }
    show(waiting.front());
    waiting.pop_front();
  }
}

void UISplash::show(const Waiting& next) {
  constexpr float kFadeSpeed = 16;

  const auto toast = GetSplashObj();
  toast->Text->SetText(next.text);
  toast->Icon->Sprite = next.icon;
  toast->Icon->Host()->SetActive(next.icon != nullptr);
  // A reused toast still stands where it last rose to.
  toast->Host()->SetLocalPosition(basePos);

  App::PlayUISound("Lobby_WindowOpen");

  const FadeHandle fade = App::Instance()->UI->FadeInWindow(toast->Host(), kFadeSpeed, /*needBlock=*/false);
  activeList.push_back({toast, fade, StartRoutine(hold(toast, fade, ReadingSeconds(next.text)))});
}

void UISplash::placeStack() {
  // The lower edge of a toast at the base spot, with the stack unlifted. Every lift below is
  // measured from it.
  const float lowestEdge = restPos.y + basePos.y - RefSplashObj->SelfRect->Size().y / 2;
  float lift = 0;
  ceiling.reset();
  if (const auto top = topOfWindow()) lift = std::max(0.f, *top + kGap - lowestEdge);
  // The strip counts only if it asks for a higher place than the window does, and then it also
  // limits the stack from above.
  if (const auto strip = terraceOverPage(); strip && strip->first - lowestEdge > lift) {
    lift = strip->first - lowestEdge;
    ceiling = strip->second;
  }
  // Over the pen the creator may stand anywhere. Where it stands in the toasts' way they rise from the
  // meadow under it, up to its foot, or when there is no room for one there, from its top.
  if (const auto creator = lift == 0 && !ceiling ? creatorOnPen() : std::nullopt) {
    const float height = RefSplashObj->SelfRect->Size().y;
    const auto [lower, upper] = *creator;
    // True when a toast at the base spot would touch the creator or come within the gap. For a
    // height of 30 and a floor at 10, a creator whose foot is at 60 leaves room, since 60 - 6 - 30
    // is 24, and the ceiling becomes 54. With its foot at 40 only 4 is left, so the stack goes
    // above its top.
    if (lower < lowestEdge + height + kGap && upper + kGap > lowestEdge) {
      if (const float floor = floorOfPen(); lower - kGap - height >= floor) {
        lift = floor - lowestEdge;
        ceiling = lower - kGap;
      } else {
        lift = upper + kGap - lowestEdge;
      }
    }
  }
  if (const Vec3 at = restPos + Vec3(0, lift, 0); Host()->LocalPosition() != at) Host()->SetLocalPosition(at);
}

// The upper edge of the window on top, in the stack's parent.
std::optional<float> UISplash::topOfWindow() const {
  const auto frame = App::Instance()->UI->TopWindowTop();
  if (!frame || !frame->Host()->ActiveInHierarchy()) return std::nullopt;
  return inOwnParent(frame, frame->WorldBox().max.y);
}

std::optional<std::pair<float, float>> UISplash::terraceOverPage() const {
  const auto strip = core_above::Lobby ? core_above::Lobby->TerraceOverPage() : nullptr;
  if (!strip || !strip->Host()->ActiveInHierarchy()) return std::nullopt;
  const auto screen = Host()->Parent()->Get<RectTransform>();
  const Box box = strip->WorldBox();
  const auto lower = inOwnParent(strip, box.min.y), upper = inOwnParent(strip, box.max.y);
  // The tutorial slides the strip out of sight.
  if (!screen || !lower || !upper || *upper > screen->LocalBox().max.y + 1 ||
      *lower < screen->LocalBox().min.y)
    return std::nullopt;
  return std::pair{*lower, *upper};
}

std::optional<std::pair<float, float>> UISplash::creatorOnPen() const {
  const auto creator = core_above::Lobby ? core_above::Lobby->CreatorOnPen() : nullptr;
  if (!creator || !creator->Host()->ActiveInHierarchy()) return std::nullopt;
  const Box box = creator->WorldBox();
  const auto lower = inOwnParent(creator, box.min.y), upper = inOwnParent(creator, box.max.y);
  if (!lower || !upper) return std::nullopt;
  return std::pair{*lower, *upper};
}

float UISplash::floorOfPen() const {
  const auto menu = core_above::Lobby ? core_above::Lobby->MenuTop() : nullptr;
  const auto edge =
      menu && menu->Host()->ActiveInHierarchy() ? inOwnParent(menu, menu->WorldBox().max.y) : std::nullopt;
  const auto screen = Host()->Parent()->Get<RectTransform>();
  // Without a visible menu, the screen's lower edge is the floor.
  return edge.value_or(screen ? screen->LocalBox().min.y : 0) + kGap;
}

std::optional<float> UISplash::inOwnParent(Ref<RectTransform> frame, float worldY) const {
  const auto frameCanvas = frame->Host()->GetInParents<Canvas>();
  const auto ownCanvas = Host()->GetInParents<Canvas>();
  const auto frameCamera = frameCanvas ? frameCanvas->Viewer() : nullptr;
  const auto ownCamera = ownCanvas ? ownCanvas->Viewer() : nullptr;
  // Without both cameras the height cannot be converted, and the callers carry on as if that frame
  // were not there.
  if (!frameCamera || !ownCamera) return std::nullopt;
  const Box box = frame->WorldBox();
  const Vec2 screen = frameCamera->WorldToScreen(Vec3((box.min.x + box.max.x) / 2, worldY, 0));
  // The two canvases may have different cameras, so world heights do not compare directly. The
  // point goes to the screen through the frame's camera, back to the world through the stack's,
  // and then into the parent's space.
  return Host()->Parent()->World().Undo(ownCamera->ScreenToWorld(screen)).y;
}

Ref<UISplashElement> UISplash::GetSplashObj() {
  const auto toast = splashPool.Pop();
  toast->BaseHeight = basePos.y;
  return toast;
}

Routine UISplash::hold(Ref<UISplashElement> toast, FadeHandle fade, float seconds) {
  // The reading time starts only when the toast has fully faded in.
  co_await fade;
  co_await Seconds(seconds);
  PushSplash(toast);
}

// The toast must be on the active list. Both its routine and its fade are stopped before it is
// pooled, or they would act on it in its next use. Hiding it resets its push count.
void UISplash::PushSplash(Ref<UISplashElement> target) {
  const auto showing = std::ranges::find(activeList, target, &Showing::toast);
  showing->hold.Stop();
  showing->fade.Stop();
  activeList.erase(showing);
  target->Host()->SetActive(false);
  splashPool.Push(target);
}
