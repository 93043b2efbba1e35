/*
 * Turns the names and points that scripts use into places where a touch lands, and objects back
 * into names and rectangles. A target is read as a point or else matched against the active
 * objects; screenBoxOf cuts the object's box down to what masks and cameras show, and
 * reachablePoint probes that box with the engine's own pickers. Scripts count y from the top of a
 * fixed screen, the engine from the bottom of its logical one, and only parsePoint and RectangleOf
 * convert between them. Nothing is cached, so a result holds only until the scene changes.
 */
#include "drive/Targets.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/input/ColliderTouch.h"
#include "engine/text/Strings.h"
#include "engine/ui/Ui.h"

namespace drive {
namespace {

using namespace engine;

constexpr Vec2 kScriptScreen{540, 960};

std::string withoutTags(std::string text) {
  text = Replace(text, "</color>", "");
  for (size_t at; (at = text.find("<color=")) != text.npos;) {
    // An opening tag without its closing bracket takes the rest of the text with it. Each pass
    // removes something, so the loop ends.
    size_t end = text.find('>', at);
    text.erase(at, end == text.npos ? end : end + 1 - at);
  }
  return text;
}

// The part of a box in the world that the camera shows.
std::optional<Box> onScreen(const Camera& camera, const Box& world) {
  Box view = camera.WorldBox();
  if (!world.Overlaps(view)) return std::nullopt;
  return Box{camera.WorldToScreen({glm::max(world.min, view.min), 0}),
             camera.WorldToScreen({glm::min(world.max, view.max), 0})};
}

std::optional<Box> screenBoxOf(const Object& object) {
  auto rect = object.Get<RectTransform>();
  if (auto canvas = object.GetInParents<Canvas>(); canvas && rect) {
    auto camera = canvas->Viewer();
    Box world = rect->WorldBox();
    // Begins with the object itself and narrows the box by each mask up to the root; if a mask
    // leaves nothing of it, the object is not on the screen.
    for (const Object* at = &object; at; at = at->RawParent()) {
      auto mask = at->Get<RectMask>();
      if (!mask) continue;
      Box clip = mask->Rect()->WorldBox();
      if (!clip.Overlaps(world)) return std::nullopt;
      world = {glm::max(world.min, clip.min), glm::min(world.max, clip.max)};
    }
    return camera ? onScreen(*camera, world) : std::nullopt;
  }
  auto collider = object.Get<Collider>();
  // Without a collider the box has no size and marks just the object's position.
  Box world = collider ? collider->Bounds() : Box::Around(object.Position(), Vec2(0));
  std::optional<Box> box;
  for (const auto& camera : Camera::All()) {
    // A later camera that sees the object replaces the box of an earlier one.
    if (auto seen = onScreen(*camera, world); seen && camera->Sees(object)) box = seen;
  }
  return box;
}

// An object counts only when it is its own listener, not when another hears for it.
bool hearsTouches(Ref<Object> object) {
  return std::ranges::any_of(std::array{Pointer::Down, Pointer::Click, Pointer::Drag, Pointer::Enter},
                             [&](Pointer event) { return PointerRouter::Listener(object, event) == object; });
}

bool reaches(Vec2 point, Ref<Object> object) {
  if (auto collider = object->Get<Collider>()) return ColliderTouch::Pick(point) == collider;
  auto hit = PointerRouter::Pick(point);
  if (!hit || !hit->IsInside(*object)) return false;
  // A hit on a button's icon still clicks the button. But a close button inside a panel takes the
  // click for itself, so that point does not reach the panel.
  auto clicked = PointerRouter::Listener(hit, Pointer::Click);
  return clicked == object || !clicked || !clicked->IsInside(*object);
}

std::optional<Vec2> reachablePoint(Ref<Object> object, const Box& box) {
  // Centre first, then further out, up to 25 points. In a box 100 wide, x is tried at 50, 25, 75,
  // 3 and 97, so a narrow free strip at the edge can still be found.
  constexpr float kShares[] = {0.5f, 0.25f, 0.75f, 0.03f, 0.97f};
  for (float x : kShares) {
    for (float y : kShares) {
      Vec2 point = box.min + box.Size() * Vec2(x, y);
      if (reaches(point, object)) return point;
    }
  }
  return std::nullopt;
}

void collectMatches(Ref<Object> object, std::string_view lastName, const std::string& tail,
                    std::vector<Ref<Object>>& matches) {
  if (!object->ActiveSelf()) return;
  // The slash in front makes the tail match whole names: tons/Right does not fit Buttons/Right.
  if (object->Name == lastName && ("/" + PathOf(*object)).ends_with(tail)) matches.push_back(object);
  for (Object* child : object->RawChildren()) collectMatches(child, lastName, tail, matches);
}

// Objects off the screen count only when there is no other.
std::vector<Ref<Object>> matching(const std::string& target) {
  std::string_view lastName = Split(Split(target, '/').back(), '#').front();
  std::vector<Ref<Object>> matches;
  for (const auto& root : Object::Roots()) collectMatches(root, lastName, "/" + target, matches);
  for (const auto& match : matches) {
    // A full path wins even if it is also the tail of a longer one.
    if (PathOf(*match) == target) return {match};
  }
  auto shown = matches;
  std::erase_if(shown, [](const auto& match) { return !screenBoxOf(*match); });
  return shown.empty() ? matches : shown;
}

std::optional<Vec2> parsePoint(const std::string& target) {
  auto halves = Split(target, ',');
  if (halves.size() != 2) return std::nullopt;
  auto x = ParseNumber<float>(halves[0]), y = ParseNumber<float>(halves[1]);
  if (!x || !y) return std::nullopt;
  if (!Box{Vec2(0), kScriptScreen}.Contains({*x, *y})) throw std::out_of_range(target + " is off the screen");
  // Flips y and scales: 270,240 is half the width across and 720 of 960 up.
  return Vec2(*x, kScriptScreen.y - *y) * kScreenSize / kScriptScreen;
}

}  // namespace

std::vector<Sighting> VisibleTexts() {
  std::vector<Sighting> texts;
  auto note = [&](Ref<Object> object, const std::string& text, float alpha) {
    if (text.empty() || alpha * object->WorldTint().a <= 0) return;
    if (auto box = screenBoxOf(*object)) texts.push_back({object, *box, withoutTags(text)});
  };
  for (const auto& canvas : Canvas::AllShown()) {
    canvas->ForEachGraphic([&](Graphic& graphic, const Box&) {
      if (auto* text = dynamic_cast<Text*>(&graphic)) note(text->Host(), text->GetText(), text->Color.a);
    });
  }
  for (const auto& mesh : Object::FindAll<TextMesh>()) {
    if (mesh->IsLive()) note(mesh->Host(), mesh->Text, mesh->Style.color.a);
  }
  return texts;
}

std::vector<Sighting> Touchables() {
  std::vector<Sighting> touchables;
  auto note = [&](Ref<Object> object) {
    if (auto box = screenBoxOf(*object); box && reachablePoint(object, *box))
      touchables.push_back({object, *box});
  };
  for (const auto& rect : Object::FindAll<RectTransform>()) {
    if (hearsTouches(rect->Host())) note(rect->Host());
  }
  for (const auto& collider : Object::FindAll<Collider>()) {
    if (collider->IsLive()) note(collider->Host());
  }
  return touchables;
}

std::optional<Vec2> PointOnAnyWidget(RandomSource& luck, Ref<Object> within) {
  std::vector<Ref<Object>> untried;
  for (const auto& canvas : Canvas::AllShown()) {
    canvas->ForEachGraphic([&](Graphic& graphic, const Box&) {
      if (graphic.Touchable && (!within || graphic.Host()->IsInside(*within)))
        untried.push_back(graphic.Host());
    });
  }
  for (; !untried.empty(); untried.pop_back()) {
    // The chosen one goes to the back, where the loop's pop_back removes it, so none is drawn
    // twice.
    std::swap(untried[luck.Bits() % untried.size()], untried.back());
    const auto object = untried.back();
    const bool isHeard = hearsTouches(object) || PointerRouter::Listener(object, Pointer::Click);
    const auto box = isHeard ? screenBoxOf(*object) : std::nullopt;
    if (!box) continue;
    const Vec2 point = box->min + box->Size() * Vec2{luck.Value(), luck.Value()};
    // One pick for each candidate instead of up to 25, at the price of passing over some that are
    // partly covered.
    if (PointerRouter::Pick(point) == object) return point;
  }
  return std::nullopt;
}

std::string PathOf(const Object& object) {
  auto parent = object.Parent();
  int number = 1;
  for (const auto& sibling : parent ? parent->Children() : Object::Roots()) {
    if (&*sibling == &object) break;
    // Hidden siblings are not counted, so a path can change when one is shown or hidden.
    number += sibling->ActiveSelf() && sibling->Name == object.Name;
  }
  return (parent ? PathOf(*parent) + "/" : "") + object.Name + (number > 1 ? fmt::format("#{}", number) : "");
}

Json RectangleOf(const Box& box) {
  Vec2 scale = kScriptScreen / kScreenSize, size = box.Size() * scale;
  // max.y is the upper edge: at three quarters of the height it becomes top 240 (960 - 720).
  return {RoundToInt(box.min.x * scale.x), RoundToInt(kScriptScreen.y - box.max.y * scale.y),
          RoundToInt(size.x), RoundToInt(size.y)};
}

Ref<Object> FindObject(const std::string& target) {
  auto matches = matching(target);
  if (matches.empty()) throw std::runtime_error("No active object is called " + target);
  if (matches.size() > 1) {
    throw std::runtime_error(fmt::format("{} fits {} objects, such as {} and {}", target, matches.size(),
                                         PathOf(*matches[0]), PathOf(*matches[1])));
  }
  return matches.front();
}

Vec2 Locate(const std::string& target) {
  auto point = parsePoint(target);
  return point ? *point : Locate(FindObject(target));
}

Vec2 Locate(Ref<Object> object) {
  auto box = screenBoxOf(*object);
  if (!box) throw std::runtime_error(PathOf(*object) + " is not on the screen");
  // The centre is given even if it is covered; Reach is the one that tells.
  return reachablePoint(object, *box).value_or(box->Center());
}

std::optional<Vec2> Reach(Ref<Object> object) {
  // screenBoxOf does not look at activity, so that is asked first.
  auto box = object->ActiveInHierarchy() ? screenBoxOf(*object) : std::nullopt;
  return box ? reachablePoint(object, *box) : std::nullopt;
}

bool IsReady(const std::string& target) {
  if (matching(target).empty()) return false;
  // Throws if the target fits several; only a missing one gives false.
  auto object = FindObject(target);
  auto box = screenBoxOf(*object);
  bool takesTouches = object->Get<Collider>() || hearsTouches(object);
  return box && (!takesTouches || reachablePoint(object, *box));
}

}  // namespace drive
