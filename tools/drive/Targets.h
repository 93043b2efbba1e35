// What is on the screen, and how scripts name it.
//
// A target is "x,y" on a 540 x 960 screen from the top left, or the path of an active object, or any tail of
// a path that fits only one. Among active siblings of one name the second is "Name#2", and so on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"

namespace drive {

struct Sighting {
  Ref<Object> object;
  // On the engine's logical screen.
  engine::Box box;
  // Without colour tags.
  std::string text;
};

// Texts that are drawn, also those that something is drawn over.
std::vector<Sighting> VisibleTexts();
// Widgets and colliders that a touch can reach.
std::vector<Sighting> Touchables();
// A point on one of those widgets, each about as likely as the next. It is much cheaper than listing them.
std::optional<Vec2> PointOnAnyWidget(engine::RandomSource& luck, Ref<Object> within = nullptr);

std::string PathOf(const Object& object);
// [left, top, width, height] on the scripts' screen.
Json RectangleOf(const engine::Box& box);

// These throw when the target is missing or ambiguous.
Ref<Object> FindObject(const std::string& target);
// A point of the target on the logical screen: one where a touch reaches it, if there is any.
Vec2 Locate(const std::string& target);
Vec2 Locate(Ref<Object> object);
// Nothing when it is hidden, off the screen or covered.
std::optional<Vec2> Reach(Ref<Object> object);

// It is there and on the screen and, if it takes touches, nothing is in their way.
bool IsReady(const std::string& target);

}  // namespace drive
