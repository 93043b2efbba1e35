/*
 * Takes short texts from a pool, finds each a place clear of the others on its layer, and plays it
 * until it goes back. A caller gets an element from ShowPopMsg, sets its size, scale, layer, speed
 * and life, and then hands it to Animate, which plans from them the area it will cover. Later
 * elements are tested against that area, the course, so it has to move along with the element. One
 * without a free place goes straight back to the pool.
 */
#include "core/ui/UIPopMsg.h"

#include "core/App.h"
#include "core/Layout.h"
#include "core/assets/UIElements.h"
#include "core/ui/WindowFade.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <optional>

using namespace engine;

namespace {

// World units of letter height at a font size of 1.
constexpr float kLetterHeight = 1.65f;
constexpr float kOutlineShare = 0.12f;

}  // namespace

const std::string& UIPopupMsgElement::Text() const { return PopText->Text; }

void UIPopupMsgElement::SetText(const std::string& text) { PopText->Text = ShadowText->Text = text; }

float UIPopupMsgElement::FontSize() const { return PopText->Style.size / kLetterHeight; }

// Size is in the caller's units: 1 gives a style size of 1.65 and an outline of 0.198. FontSize
// divides by the same factor, so the two must change together.
void UIPopupMsgElement::SetFontSize(float size) {
  for (const auto& mesh : {PopText, ShadowText}) {
    mesh->Style.size = size * kLetterHeight;
    mesh->Style.outline = mesh->Style.size * kOutlineShare;
  }
}

Color UIPopupMsgElement::FontColor() const { return PopText->Style.color; }

void UIPopupMsgElement::SetFontColor(Color color) { PopText->Style.color = color; }

bool UIPopupMsgElement::ActiveShadow() const { return ShadowText->Host()->ActiveSelf(); }

void UIPopupMsgElement::SetActiveShadow(bool active) { ShadowText->Host()->SetActive(active); }

Routine UIPopupMsgElement::TextShowEvent(ePopMsgMoveType moveType) {
  co_await popSize();
  // Only now does it drift, so that it swells where room was made for its swell.
  if (!drift.empty()) {
    if (const auto animator = Host()->Get<Animator>()) animator->Play(drift);
  }
  if (LifeTime > 0) co_await move(moveType);
}

Routine UIPopupMsgElement::popSize() {
  constexpr float kSettleTime = 0.09f, kHoldTime = 0.2f;

  // Growth adds to this scale and does not multiply it; makeRoom counts on the same sum.
  const Vec3 rest = Host()->LocalScale();
  for (float elapsed = 0; elapsed < kGrowTime;) {
    elapsed += App::UnpausedDelta();
    // A slow frame does not swell it past the room that was made for it.
    Host()->SetLocalScale(rest + std::min(kGrowTime, elapsed) * kGrowSpeed);
    co_await NextFrame();
  }
  for (float elapsed = 0; elapsed < kSettleTime;) {
    if (const float delta = App::UnpausedDelta(); delta > 0) {
      Host()->SetLocalScale(Lerp(Host()->LocalScale(), rest, elapsed / kSettleTime));
      elapsed += delta;
    }
    co_await NextFrame();
  }
  // The factor above stays below 1, so the exact scale is set here.
  Host()->SetLocalScale(rest);
  for (float elapsed = 0; elapsed < kHoldTime;) {
    elapsed += App::UnpausedDelta();
    co_await NextFrame();
  }
}

Routine UIPopupMsgElement::move(ePopMsgMoveType moveType) {
  const bool stands = moveType == ePopMsgMoveType::Stop;
  const Vec3 direction(0, stands ? 0 : moveType == ePopMsgMoveType::Up ? 1 : -1, 0);

  for (float elapsed = 0; elapsed < LifeTime;) {
    const float delta = stands ? Clock::RealDelta() : App::UnpausedDelta();
    elapsed += delta;
    Host()->SetLocalPosition(Host()->LocalPosition() + direction * MoveSpeed * delta);
    co_await NextFrame();
  }
}

void UIPopMsg::Initialize() {
  Host()->SetActive(true);
  msgPool = {30, 2, [original = App::Instance()->UIElements->popMsgElement, pool = Host()] {
               auto number = Clone(original, pool);
               number->SetDisable();
               return number;
             }};
}

void UIPopupMsgElement::OnLateUpdate() {
  if (!followed) return;
  const Vec3 at = followed->Host()->Position(), moved = at - followedAt;
  followedAt = at;
  if (moved == Vec3(0)) return;
  Host()->Translate(moved);
  // The reserved area goes along, or makeRoom would test newcomers against where this one used to
  // be.
  course = {course.min + Vec2(moved), course.max + Vec2(moved)};
}

Ref<UIPopupMsgElement> UIPopMsg::ShowPopMsg(const std::string& spText) {
  const auto number = msgPool.Pop();
  // Cleared until makeRoom finds a camera, so a reused element does not keep following its last
  // one.
  number->followed = nullptr;
  number->SetText(spText);
  // Undoes what shrink did in its last life.
  for (const auto& mesh : {number->PopText, number->ShadowText}) mesh->Host()->SetLocalScale(1);
  number->SetActiveShadow(ActiveCount() <= kCrowded);
  number->Host()->SetActive(true);
  // Back from the pool, it still stands where its last drift left it until it is posed again.
  if (const auto animator = number->Host()->Get<Animator>()) animator->Pose();
  return number;
}

void UIPopupMsgElement::shrink() {
  constexpr float kStep = 0.9f, kSmallest = 0.55f;
  // From 1 it goes to 0.9, 0.81, 0.729 and so on, and the sixth call stops at 0.55 instead of
  // 0.53.
  const float scale = std::max(kSmallest, PopText->Host()->LocalScale().x * kStep);
  for (const auto& mesh : {PopText, ShadowText}) mesh->Host()->SetLocalScale(scale);
}

void UIPopupMsgElement::SetIcon(const Sprite* sprite) {
  constexpr float kGap = 0.15f;

  Icon->Host()->SetActive(sprite != nullptr);
  if (!sprite) return;
  Icon->Sprite = sprite;
  // The text and its style size must be set before this, as both decide the icon's scale and
  // place.
  const float height = PopText->Style.size;
  Icon->Host()->SetLocalScale(height / std::max(sprite->DrawnSize.y, 1e-3f));
  const float width = height * sprite->DrawnSize.x / std::max(sprite->DrawnSize.y, 1e-3f);
  const float textWidth = TextLayout::Measure(PopText->Text, PopText->Style, Vec2(0)).size.x;
  // Puts the icon's right edge kGap to the left of a centred text. With a text 3 wide and an icon
  // 2 wide the icon's centre goes to -2.65, so the icon ends at -1.65 and the text begins at -1.5.
  Icon->Host()->SetLocalPosition({-(textWidth + width) / 2 - kGap, 0, 0});
}

Box UIPopupMsgElement::TextBox() const {
  const Object& text = *PopText->Host();
  // Relies on textSize, which makeRoom measures just before it asks for this box.
  Box box = Box::Around(Vec2(text.Position()), textSize * Vec2(text.WorldScale()));
  if (Icon && Icon->Host()->ActiveSelf()) {
    const Box icon = Icon->WorldBounds();
    box = {glm::min(box.min, icon.min), glm::max(box.max, icon.max)};
  }
  return box;
}

void UIPopMsg::KeepClearOf(int layer, Ref<RectTransform> rect) { keepClear.emplace_back(layer, rect); }

namespace {

Box Shifted(const Box& box, Vec2 shift) { return {box.min + shift, box.max + shift}; }
Box Union(const Box& a, const Box& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
Box Padded(const Box& box, float margin) { return {box.min - margin, box.max + margin}; }
constexpr float kCourseMargin = 0.05f, kBlockedMargin = 0.4f;

// What a number must keep to: its camera's view, and the rectangles that it must not cover.
struct Room {
  Box view;
  std::vector<Box> blocked;

  // The shift that brings a number's whole course inside the view and, where it can, out of the way.
  Vec2 Fit(const Box& course) const {
    constexpr float kMargin = 0.2f;
    const auto into = [&](Box box) {
      Vec2 shift{0};
      for (int axis = 0; axis < 2; ++axis) {
        const float low = view.min[axis] + kMargin - box.min[axis];
        const float high = view.max[axis] - kMargin - box.max[axis];
        // Too low moves up by low; too high moves back by high, but not past the lower edge, so a
        // box larger than the view lines up there. With a view of 0 to 10, a box from 8 to 11 has
        // high = -1.2 and ends up at 6.8 to 9.8.
        shift[axis] = low > 0 ? low : high < 0 ? std::max(high, low) : 0;
      }
      return shift;
    };
    Vec2 shift = into(course);
    for (const Box& other : blocked) {
      const Box now = Shifted(course, shift);
      if (!now.Overlaps(other)) continue;
      // Aside, towards the middle of the view, or else below.
      const bool toLeft = other.Center().x > view.Center().x;
      const float aside = toLeft ? other.min.x - kMargin - now.max.x : other.max.x + kMargin - now.min.x;
      const Box moved = Shifted(now, {aside, 0});
      if (moved.min.x >= view.min.x && moved.max.x <= view.max.x) {
        shift.x += aside;
      } else {
        shift.y += other.min.y - kMargin - now.max.y;
      }
    }
    // Stepping aside may have left the view, so this pulls the course back in, perhaps over a
    // rectangle again; makeRoom therefore checks the result with IsClear.
    return shift + into(Shifted(course, shift));
  }

  bool IsClear(const Box& course) const {
    return std::ranges::none_of(blocked, [&](const Box& other) { return other.Overlaps(course); });
  }
};

Ref<Camera> CameraOf(int layer) {
  const Ref<App> app = App::Instance();
  if (!app) return nullptr;
  // Other layers get no camera, and makeRoom then tests only against the other numbers.
  return layer == layout::kLobbyLayer    ? app->LobbyCamera
         : layer == layout::kBattleLayer ? app->BattleCamera
                                         : nullptr;
}

// A rectangle of a canvas that another camera may show, in the world of this one.
Box InWorldOf(const Camera& camera, const RectTransform& rect) {
  const Box box = rect.WorldBox();
  const auto canvas = rect.Host()->GetInParents<Canvas>();
  const auto viewer = canvas ? canvas->Viewer() : nullptr;
  if (!viewer || &*viewer == &camera) return box;
  // The two cameras have only the screen in common, so the corners go through it and are sorted
  // again afterwards.
  const Vec2 a(camera.ScreenToWorld(viewer->WorldToScreen({box.min, 0})));
  const Vec2 b(camera.ScreenToWorld(viewer->WorldToScreen({box.max, 0})));
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

bool UIPopMsg::makeRoom(UIPopupMsgElement& number, ePopMsgMoveType moveType) {
  // In steps of the text's size around the hit, nearest first, and above before below.
  static const std::vector<Vec2> kPlaces = [] {
    std::vector<Vec2> places;
    for (int row = -3; row <= 6; ++row) {
      for (int column = -4; column <= 4; ++column) places.emplace_back(column, row);
    }
    // Below counts half as far again: the place straight below, at 1.5, comes after the upper
    // diagonals at about 1.41. The stable sort keeps equal ones in row and column order.
    const auto distance = [](Vec2 place) { return glm::length(place * Vec2(1, place.y < 0 ? 1.5f : 1)); };
    std::ranges::stable_sort(places, {}, distance);
    return places;
  }();

  const auto& text = *number.PopText;
  number.textSize = TextLayout::Measure(text.Text, text.Style, Vec2(0)).size;
  // The older ones step back as the newer come, and so leave more room.
  std::vector<Box> others;
  for (const auto& other : Host()->GetAllInChildren<UIPopupMsgElement>()) {
    if (&*other == &number || other->Layer() != number.Layer()) continue;
    // Only the drawn text gets smaller; course keeps the area that was reserved when that number
    // was placed.
    other->shrink();
    others.push_back(other->course);
  }

  std::optional<Room> room;
  if (const auto camera = CameraOf(number.Layer()); camera && camera->Enabled()) {
    number.followed = camera;
    number.followedAt = camera->Host()->Position();
    room = Room{.view = camera->WorldBox()};
    for (const auto& [layer, rect] : keepClear) {
      if (layer != number.Layer() || !rect || !rect->Host()->ActiveInHierarchy()) continue;
      // With room to spare, for the camera may zoom while the number lives.
      room->blocked.push_back(Padded(InWorldOf(*camera, *rect), kBlockedMargin));
    }
  }

  const Box own = number.TextBox();
  const Vec2 middle(number.Host()->Position());
  const float scale = number.Host()->WorldScale().x;
  // popSize adds a fixed 0.65 to the scale, so the factor depends on that scale: a local scale of
  // 1 gives 1.65, and 2.5 gives 1.26.
  const float swell = 1 + UIPopupMsgElement::kGrowTime * UIPopupMsgElement::kGrowSpeed /
                              std::max(number.Host()->LocalScale().x, 1e-3f);
  const Box swollen{middle + (own.min - middle) * swell, middle + (own.max - middle) * swell};
  const bool stands = moveType == ePopMsgMoveType::Stop;
  // The same way that move will take it, for example 0.2 up at a speed of 1 and a life of 0.2.
  const Vec2 rise{0, stands                              ? 0
                     : moveType == ePopMsgMoveType::Down ? -number.MoveSpeed * number.LifeTime
                                                         : number.MoveSpeed * number.LifeTime};
  // Where it may drift, and last of all standing where it is.
  std::vector<std::pair<std::string, Vec2>> drifts;
  if (!stands && !number.Drifts.empty()) {
    drifts = number.Drifts;
    // Successive numbers begin with a different way: with three ways, the second number starts at
    // the second and tries the first last.
    std::rotate(drifts.begin(), drifts.begin() + static_cast<std::ptrdiff_t>(driftTurn++ % drifts.size()),
                drifts.end());
  }
  drifts.emplace_back("", Vec2(0));

  // A little more, so that neighbours do not touch.
  const Vec2 step = (own.max - own.min) * 1.05f;
  for (const Vec2 place : kPlaces) {
    // Each way is tried at one place before the next place, so staying near the hit counts for
    // more than drifting.
    for (const auto& [way, end] : drifts) {
      const Vec2 travel = end * scale + rise;
      const auto courseAt = [&](Vec2 at) {
        // The swell is over before the drift begins, so the end needs only the plain size. One box
        // around start and end also covers a straight way between them.
        return Union(Shifted(swollen, at), Shifted(Shifted(own, at), travel));
      };
      Vec2 shift = place * step;
      if (room) shift += room->Fit(courseAt(shift));
      // With a little more, for the last frame of its rise.
      const Box course = Padded(courseAt(shift), kCourseMargin);
      // Fit may not succeed, so its answer counts only when the padded course is clear and wholly
      // in view.
      if (room &&
          !(room->IsClear(course) && room->view.Contains(course.min) && room->view.Contains(course.max)))
        continue;
      if (std::ranges::any_of(others, [&](const Box& other) { return course.Overlaps(other); })) continue;
      number.Host()->Translate(Vec3(shift, 0));
      number.course = course;
      number.drift = way;
      return true;
    }
  }
  return false;
}

void UIPopMsg::Animate(Ref<UIPopupMsgElement> number, ePopMsgMoveType moveType) {
  // Decided before makeRoom, so that the area reserved has no rise or drift in it.
  if (ActiveCount() > kCrowded) moveType = ePopMsgMoveType::Stop;
  if (!makeRoom(*number, moveType)) return PushPopMsg(number);
  StartRoutine(live(number, moveType));
}

Routine UIPopMsg::live(Ref<UIPopupMsgElement> number, ePopMsgMoveType moveType) {
  constexpr float kFadeSpeed = 36;

  co_await number->TextShowEvent(moveType);
  // When busy the fade is skipped, which frees the element sooner.
  if (!isBusy()) {
    // Not through the service, whose fades hold the back key: in a battle some number is always fading.
    FadeOutWindow fade(number->Host(), kFadeSpeed);
    co_await fade.UIPlayFadeOut();
  }
  PushPopMsg(number);
}

void UIPopMsg::PushPopMsg(Ref<UIPopupMsgElement> target) {
  target->SetDisable();
  msgPool.Push(target);
}
