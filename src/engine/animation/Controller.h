// Animation data: state machines over keyframed clips. A controller is shared by every rig that uses it.
//
//   State{.name = "Hit",
//         .clip = {.length = 0.3f,
//                  .tracks = {{"Head", Channel::Rotation, {{0, 0}, {0.1f, -20}, {0.3f, 0}}}},
//                  .events = {{0.1f, "OnHit"}}},
//         .transitions = {{.to = "Idle", .atEnd = true}}}
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Animator;

// Values are relative to the rest pose, so one clip suits rigs of any shape. X, Y and Rotation are added to
// it and the scales multiply it. The colour channels set the object's Tint. Visible shows the object from 0.5
// up.
enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Scale, Red, Green, Blue, Alpha, Visible };

// How a value travels from the key before to this one.
enum class Ease { Smooth, Linear, In, Out, Back, Step };

struct Key {
  float time, value;
  Ease ease = Ease::Smooth;
};

// Holds the first and last values outside the keys.
float Evaluate(const std::vector<Key>& keys, float time);

// Swings between two values, `beats` times in `length`.
std::vector<Key> Swing(float from, float to, float length, int beats);

struct Track {
  // The first descendant of that name, or the animator's own object when empty. A rig may lack it.
  std::string target;
  Channel channel;
  std::vector<Key> keys;
};

// Sent as a Message to the animator's own object.
struct ClipEvent {
  float time;
  std::string name;
  int value = 0;
};

struct Clip {
  float length = 1;
  bool loop = false;
  std::vector<Track> tracks;
  // In order of time.
  std::vector<ClipEvent> events;
};

struct Condition {
  // A trigger counts as on until a transition that tests it is taken.
  enum Test { On, Off, Above, Below };

  std::string parameter;
  Test test = On;
  float threshold = 0;
};

struct Transition {
  std::string to;
  std::vector<Condition> when;
  // Only once the clip has ended, or as a loop comes round.
  bool atEnd = false;
  // Seconds over which the pose eases across. The state itself changes at once.
  float blend = 0.08f;
};

struct State {
  using Hook = std::function<void(Animator&)>;

  std::string name;
  Clip clip;
  // The first that holds is taken.
  std::vector<Transition> transitions;
  // `onExit` also runs when the state is interrupted. Hooks may set parameters and play states.
  Hook onEnter, onUpdate, onExit;
  // Keeps the layer's `fromAny` transitions waiting until this state has been left.
  bool uninterruptible = false;
};

// Layers play side by side, and their motions add up by weight.
struct AnimatorLayer {
  std::string name;
  float weight = 1;
  // It starts in the first.
  std::vector<State> states;
  // Tried before a state's own. One without a trigger never re-enters the state it leads to.
  std::vector<Transition> fromAny;
};

}  // namespace engine
