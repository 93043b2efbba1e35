/*
 * Blends the clips of all layers into one departure from rest for each object, then applies it to
 * the rig. The first Pose() finds the objects by name and records how they stand. Later poses
 * start from that record and not from the last pose, so nothing builds up between calls.
 * `targets`, `rest` and the departures share the controller's target indices.
 */
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/animation/CompiledController.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// How far one object stands from its rest pose.
struct Departure {
  Vec2 offset{0}, scale{1};
  float rotation = 0;
  Color tint;
  std::optional<bool> visible;

  void Add(Channel channel, float value, float weight) {
    // Scales and colours fade towards 1, their neutral factor: a value of 3 at weight 0.5
    // multiplies by 2.
    float factor = 1 + (value - 1) * weight;
    switch (channel) {
      case Channel::X:
        offset.x += value * weight;
        break;
      case Channel::Y:
        offset.y += value * weight;
        break;
      case Channel::Rotation:
        rotation += value * weight;
        break;
      case Channel::ScaleX:
        scale.x *= factor;
        break;
      case Channel::ScaleY:
        scale.y *= factor;
        break;
      case Channel::Scale:
        scale *= factor;
        break;
      case Channel::Red:
        tint.r *= factor;
        break;
      case Channel::Green:
        tint.g *= factor;
        break;
      case Channel::Blue:
        tint.b *= factor;
        break;
      case Channel::Alpha:
        tint.a *= factor;
        break;
      case Channel::Visible:
        // Visibility cannot be mixed, so the last sample with at least half the weight decides.
        if (weight >= 0.5f) visible = value >= 0.5f;
        break;
    }
  }
};

void sample(const CompiledController::Node& node, float time, float weight,
            std::vector<Departure>& departures) {
  if (weight <= 0) return;
  const auto& tracks = node.source->clip.tracks;
  for (size_t i = 0; i < tracks.size(); ++i) {
    departures[node.targets[i]].Add(tracks[i].channel, Evaluate(tracks[i].keys, time), weight);
  }
}

}  // namespace

void Animator::bindRig() {
  for (const auto& target : controller->targets) {
    // An object the rig lacks still takes a place in both lists, which keeps the indices aligned.
    auto object = target.name.empty() ? Host() : Host()->FindDeep(target.name);
    targets.push_back(object);
    rest.push_back(object ? Rest{object->LocalPosition(), object->LocalScale(), object->LocalRotation(),
                                 object->Tint, object->ActiveSelf()}
                          : Rest{});
  }
}

void Animator::Pose() {
  if (targets.empty()) bindRig();

  std::vector<Departure> departures(targets.size());
  for (size_t layer = 0; layer < playheads.size(); ++layer) {
    const Playhead& head = playheads[layer];
    const auto& nodes = controller->layers[layer].nodes;
    // With 0.02 of a 0.08 second fade done, the old state gets 0.75 of the layer's weight and the
    // new one 0.25. A fade length of 0 gives 1 without dividing.
    float arrived = head.faded < head.fadeLength ? head.faded / head.fadeLength : 1;
    sample(nodes[head.fadingState], head.fadingTime, head.weight * (1 - arrived), departures);
    sample(nodes[head.state], static_cast<float>(head.time), head.weight * arrived, departures);
  }

  for (size_t i = 0; i < targets.size(); ++i) {
    if (!targets[i]) continue;
    Object& object = *targets[i];
    const Departure& departure = departures[i];
    // Asks about the channels that any clip of the controller moves, not just those playing, so an
    // object returns to rest when the current clips leave it alone.
    auto moves = [&](auto... channels) { return (controller->targets[i].Moves(channels) || ...); };

    if (moves(Channel::X, Channel::Y)) {
      // Starts from the present position, so z and an axis that no clip moves keep what the game
      // gave them.
      Vec3 position = object.LocalPosition();
      if (moves(Channel::X)) position.x = rest[i].position.x + departure.offset.x;
      if (moves(Channel::Y)) position.y = rest[i].position.y + departure.offset.y;
      object.SetLocalPosition(position);
    }
    if (moves(Channel::Rotation)) object.SetLocalRotation(rest[i].rotation + departure.rotation);
    if (moves(Channel::ScaleX, Channel::ScaleY, Channel::Scale)) {
      object.SetLocalScale(rest[i].scale * Vec3(departure.scale, 1));
    }
    if (moves(Channel::Red, Channel::Green, Channel::Blue, Channel::Alpha))
      object.Tint = rest[i].tint * departure.tint;
    if (moves(Channel::Visible)) object.SetActive(departure.visible.value_or(rest[i].visible));
  }
}

}  // namespace engine
