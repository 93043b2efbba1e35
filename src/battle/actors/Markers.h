// Tags on the children of an actor's template, by which code finds them.
#pragma once

#include "engine/scene/Component.h"

// The part of a wreck, troop or boss that sinks or vanishes when it is destroyed.
class PivotMarker : public engine::Component {};
// What is left of it afterwards.
class DebrisMarker : public engine::Component {};
// A muzzle.
class FireSpawnMarker : public engine::Component {};
// A beast's shadow, which stays on the lane under a flyer.
class ShadowMarker : public engine::Component {};
// Where a beast's blows land and its shots start.
class ContactorMarker : public engine::Component {};
