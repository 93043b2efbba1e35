/*
 * Moves and zooms the battle camera by the reports that actors send. The director weighs reports
 * by score and runs one routine at a time, which eases the camera's x towards the chosen target
 * without losing the rearmost fighter. The zoom looks only at a report's state and switches
 * between two sizes. A stage change stops the routines of both and puts them back at their start.
 * The rest runs once, to fit the lens to wide screens and to place the side boundaries.
 */
#include "battle/stage/beasts/BattleCamera.h"

#include <optional>

#include "battle/actors/Beast.h"
#include "battle/stage/beasts/BattleBeastGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "core/GameScreen.h"
#include "data/PhoneInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

using engine::Clock;
using enum eBehaviorState;

namespace {

// How far inside the view's left edge the rearmost beast still stands, so that a big one is seen whole.
constexpr float kRearMargin = 5;

// The rightmost x for the camera that still shows the rearmost beast that fights; none without one.
std::optional<float> KeepingTheTeam(const engine::Camera& lens) {
  std::optional<float> rearmost;
  if (!GameHost::BattleBeastGenerator) return std::nullopt;
  for (const auto& beast : GameHost::BattleBeastGenerator->GenerateBeasts) {
    // Beasts that are hidden, spawning, leaving or dying do not hold the camera back.
    if (!beast || !beast->Host()->ActiveInHierarchy()) continue;
    const ePawnState state = beast->CurrentState();
    if (state == ePawnState::Battle_Spawn || state == ePawnState::Battle_Escape ||
        state == ePawnState::Battle_Destroying || state == ePawnState::Battle_Death)
      continue;
    rearmost = std::min(rearmost.value_or(beast->Position().x), beast->Position().x);
  }
  if (!rearmost) return std::nullopt;
  // With the rearmost at x 10 and a view 20 wide, the limit is 10 + 10 - 5 = 15. The view's left
  // edge is then at 5, which leaves the beast 5 inside it.
  return *rearmost + lens.WorldBox().Size().x / 2 - kRearMargin;
}

}  // namespace

void BattleCameraDirector::ListenToBehaviorState(const ScorePeriod& scorePeriod) {
  const eBehaviorState state = scorePeriod.State;
  if (state == ToZoom_Move || state == ToZoom_Attack || state == ToZoomOut_Boss) return;
  // Scores matter only during a move: a march at 50 is dropped while an attack at 92 is followed,
  // but heard once the camera rests.
  if (scorePeriod.Score < curBehaviorScore && isMoving) return;

  // A march is reported every frame, and the camera keeps its speed. Anything else starts it afresh.
  const bool isMarch =
      state == ToMove_CloseMove || state == ToMove_LongMove || state == ToMove_Skill_Rush_Doing;
  if (!isMarch) moveSpeed = accel = 0;

  // Of several that march, it follows the one in front.
  const bool isAhead = currentVector > 0 && scorePeriod.Position.x > Host()->Position().x;
  if (!isMarch || scorePeriod.Score != curBehaviorScore || isAhead) {
    targetPosition = scorePeriod.Position;
    curBehaviorScore = scorePeriod.Score;
  }
  // A running routine needs no restart, since it reads targetPosition anew each frame.
  if (!isMoving) StartRoutine(moveCam());
}

engine::Routine BattleCameraDirector::moveCam() {
  constexpr float kTopSpeed = 2.5f;
  constexpr float kJerk = 0.15f;

  isMoving = true;
  float distance = std::abs(targetPosition.x - Host()->Position().x);
  // This tells whether there is any distance to cover, not its direction: a target on the left
  // gives 1 too.
  currentVector = distance == 0 ? -1 : 1;
  const float topSpeed = kTopSpeed * Clock::TimeScale;

  // The camera goes where the best report calls it, but never so far ahead that the team falls out of view
  // behind it.
  const auto goal = [this] {
    const auto lens = Host()->Get<engine::Camera>();
    const auto keep = lens ? KeepingTheTeam(*lens) : std::nullopt;
    return keep ? std::min(targetPosition.x, *keep) : targetPosition.x;
  };
  while (distance > Clock::Delta() * Clock::TimeScale) {
    // Speed grows by a growing step, for a soft start. From rest, with frames of 0.02 s, accel
    // gains 0.003 each time and the speed goes 0.003, 0.009, 0.018, up to the cap.
    accel += Clock::Delta() * kJerk;
    moveSpeed = std::min(topSpeed, moveSpeed + accel);
    const float x = engine::Lerp(Host()->Position().x, goal(), Clock::Delta() * moveSpeed);
    // The camera does not go left of the stage's start. isMoving has to be cleared on this way out
    // too, or no later report could start a routine.
    if (x < GetStageStartPositionX()) {
      isMoving = false;
      co_return;
    }
    setX(x);
    distance = std::abs(goal() - x);
    co_await engine::NextFrame();
  }
  moveSpeed = accel = 0;
  isMoving = false;
}

void BattleCameraDirector::ListenToStageChangeEvent() {
  moveSpeed = 0;
  targetPosition = {0, 0, Host()->Position().z};
  // No score in the tables is -1, so the first march of the new stage is taken as the target.
  curBehaviorScore = -1;
  setPositionAtStageStart();
  StopAllRoutines();
  // A stopped routine never reaches its own last lines, so the flag is cleared by hand.
  isMoving = false;
}

void BattleCameraDirector::setPositionAtStageStart() { setX(GetStageStartPositionX()); }

void BattleCameraDirector::setX(float x) {
  const Vec3 position = Host()->Position();
  Host()->SetPosition({x, position.y, position.z});
}

void BattleCameraZoomInOut::Initialize() {
  cameraScript = Host()->Get<engine::Camera>();
  zoomState = eZoomState::ZoomIn;
  // Every zoom-in returns to the size found here, so fitting the lens to the screen has to come
  // before.
  originCamSize = cameraScript->OrthographicSize;
  limitZoomOutCamSize = originCamSize + limitZoomOutCamSizeFactor;
  originPosY = Host()->Position().y;
}

// The state is compared first, so that a repeated report does not restart a zoom that is under way
// or done.
void BattleCameraZoomInOut::ListenToBehaviorState(const ScorePeriod& scorePeriod) {
  switch (scorePeriod.State) {
    case ToZoom_Attack:
    case ToZoomOut_Boss:
    case ToZoomOut_Skill_Lethal_Slash:
    case ToZoomOut_Skill_Conqueror_Whim:
      if (zoomState != eZoomState::ZoomOut) StartZoomOut();
      break;
    case ToZoom_Move:
      if (zoomState != eZoomState::ZoomIn) StartZoomIn();
      break;
    default:
      break;
  }
}

void BattleCameraZoomInOut::StartZoomOut() {
  // Stops the opposite zoom, as the two would otherwise pull against each other each frame.
  StopAllRoutines();
  StartRoutine(zoomOut());
  zoomState = eZoomState::ZoomOut;
}

void BattleCameraZoomInOut::StartZoomIn() {
  StopAllRoutines();
  StartRoutine(zoomIn());
  zoomState = eZoomState::ZoomIn;
}

engine::Routine BattleCameraZoomInOut::zoomOut() {
  // The last step may carry the size a little past the limit, as it is tested only between steps.
  while (cameraScript->OrthographicSize < limitZoomOutCamSize) {
    widen(zoomVal());
    co_await engine::NextFrame();
  }
}

engine::Routine BattleCameraZoomInOut::zoomIn() {
  while (cameraScript->OrthographicSize > originCamSize) {
    widen(-zoomVal());
    co_await engine::NextFrame();
  }
}

// An orthographic size is half the view's height, so rising by the same amount keeps the lower
// edge where it is.
void BattleCameraZoomInOut::widen(float amount) {
  cameraScript->OrthographicSize += amount;
  Host()->Translate({0, amount, 0});
}

void BattleCameraZoomInOut::ListenToStageChangeEvent() {
  StopAllRoutines();
  const Vec3 position = Host()->Position();
  // Height and size are restored together because widen() changes them together; x is left to the
  // director.
  Host()->SetPosition({position.x, originPosY, position.z});
  cameraScript->OrthographicSize = originCamSize;
  zoomState = eZoomState::ZoomIn;
}

void BattleCameraSizeInitializer::Initialize() {
  constexpr float kUsualRatio = 9.f / 16;

  if (PhoneInfo::ScreenType != eScreenType::Wide18_9) return;
  // Keeps the width of view on a narrower screen: at a ratio of 0.5 the size grows by 0.5625 / 0.5
  // = 1.125.
  Host()->Get<engine::Camera>()->OrthographicSize *= kUsualRatio / PhoneInfo::ScreenRatio;
  // Comes after the new size is set, so that the battle space can be worked out from it.
  GameHost::GameScreen->InitializeBattleSpace();
}

void SideBoundaryInfo::OnStart() {
  // The mesh needs at least one vertex, as there is no minimum or maximum of none.
  const auto [left, right] = std::ranges::minmax(Host()->Get<engine::MeshRenderer>()->Vertices, {},
                                                 [](const Vec3& vertex) { return vertex.x; });
  const Vec2 mapCorner = mapObj->Get<engine::SpriteRenderer>()->Sprite->Bounds.max;
  const Vec3 mapScale = mapObj->LocalScale();

  // Half the boundary's width plus the map's scaled half width, so that the two meet edge to edge.
  // A mesh from -3 to 3 beside a map with corner 4 and scale 2 gives 3 + 8 = 11.
  const float reach = (right.x - left.x) / 2 + mapScale.x * mapCorner.x;
  const float x = cityRootObj->Position().x + (isLeftSide ? -reach : reach);
  Host()->SetPosition({x, mapScale.y * mapCorner.y, mapScale.z});
  // Removes only this component, whose work is done; the boundary object itself stays.
  engine::Destroy(this);
}
