/*
 * Turns the measured screen into the pen's geometry and answers questions about places in it.
 * Initialize sets the share of the screen that the lobby takes, and LateInitialize then works out
 * the fence and divides it into the grid before it starts the creator, the lane slots and the
 * ruler. The order matters, because cell sizes come from the fence. The position methods read
 * these stored results and mean nothing before LateInitialize has run.
 */
#include "lobby/SubScene_Lobby.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "core/GameScreen.h"
#include "core/SceneObjectCreator.h"
#include "core/ui/UILockButton.h"
#include "data/PhoneInfo.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "lobby/LobbyRuler.h"
#include "lobby/UIBeastCreator.h"
#include "lobby/lanes/UIBeastLaneSlot.h"

void SubScene_Lobby::Initialize(float screenRate, float bottom) {
  LobbyAreaRect->SetAnchors({0, bottom}, {1, screenRate});
  SetUIRatio();
}

void SubScene_Lobby::LateInitialize() {
  SetLobbyFence();
  InitializeGrid();
  BeastCreator->Initialize();
  InitializeLaneSlots();
  GameHost::LobbyRuler->Initialize();
}

// Must run only once, because the extra margin is added to the member itself. On the squarish
// screen {5, -4, 1, -4.5} becomes {10.5, -9.5, 1, -5}, and a second run would narrow the pen
// again.
void SubScene_Lobby::SetLobbyFence() {
  // A squarish screen would spread the beasts too far apart.
  if (PhoneInfo::ScreenType == eScreenType::Wide3_4) lobbyFenceMargin += glm::vec4(5.5f, -5.5f, 0, -0.5f);

  // The margins are added on all sides, so the right and top ones are negative to point inwards. A
  // world 40 wide gives a fence from -20 + 5 = -15 to 20 - 4 = 16.
  const float halfWidth = GameHost::GameScreen->LobbyWorldWidth / 2;
  LobbyFence = {{-halfWidth + lobbyFenceMargin.x, MainMenuTop->Position().y + lobbyFenceMargin.z},
                {halfWidth + lobbyFenceMargin.y, Floor->Position().y + lobbyFenceMargin.w}};
  LobbyCenter = {App::Instance()->LobbyCamera->Host()->Position().x, LobbyFence.Center().y};
}

void SubScene_Lobby::InitializeGrid() {
  // A fence 31 wide has cells 3.1 wide. Width and height are divided separately, so cells need not
  // be square.
  GridSpaceX = LobbyFence.Size().x / CellCount;
  GridSpaceY = LobbyFence.Size().y / CellCount;
}

void SubScene_Lobby::InitializeLaneSlots() {
  for (int id = 0; id < kLaneSlotCount; ++id) {
    const auto slot = id == 0
                          ? LaneSlotSample
                          : SceneObjectCreator::MakeBro(LaneSlotSample->Host(), 1)->Get<UIBeastLaneSlot>();
    slot->Initiailize(id);
    LaneSlots.Add(id, slot);
  }
  for (const RoleColor& entry : EquipRoleColors) RoleColorDic.Add(entry.Role, entry.Color);
}

void SubScene_Lobby::ActiveLockButton() {
  for (const auto& lock : LockButtons) lock->Initialize();
}

Vec2 SubScene_Lobby::CreatorPos() const {
  return Vec2(BeastCreator->Host()->Position()) + Vec2(0, UIBeastCreator::PositionCorrectY);
}

float SubScene_Lobby::CreatorRadius() const { return UIBeastCreator::Radius; }

// Beasts stop 5 below the lobby's top and icons 3 below, so an icon can go 2 higher than a beast.
float SubScene_Lobby::BeastRenderLimitY() const { return GameHost::GameScreen->LobbyOffsetTop - 5; }
float SubScene_Lobby::SpiritIconRenderLimitY() const { return GameHost::GameScreen->LobbyOffsetTop - 3; }

// The pen is far larger than the creator's circle, so this ends soon.
Vec2 SubScene_Lobby::GetRandomPosInsideFence(float margin) const {
  // The margin comes off both ends: 3 off a fence from -15 to 16 leaves -12 to 13. It has to be
  // less than half the shorter side, or the range turns inside out.
  const Vec2 min = LobbyFence.min + margin, max = LobbyFence.max - margin;
  while (true) {
    const Vec2 pos{engine::Random::Range(min.x, max.x), engine::Random::Range(min.y, max.y)};
    if (IsOutsideCreator(pos)) return pos;
  }
}

float SubScene_Lobby::GetGridXPos(int offsetX) const {
  // The half moves from the cell's edge to its middle. In a fence from -15 with cells of 3.1, cell
  // 0 is at -13.45 and cell 9 at 14.45.
  return LobbyFence.min.x + GridSpaceX * (offsetX + 0.5f);
}
float SubScene_Lobby::GetGridYPos(int offsetY) const {
  return LobbyFence.min.y + GridSpaceY * (offsetY + 0.5f);
}

int SubScene_Lobby::GetGridXFromPos(float xPos) const {
  // Undoes GetGridXPos: -13.45 lies 1.55 from the edge, which is 0.5 of a cell and so in cell 0.
  return engine::Saturate<int>((xPos - LobbyFence.min.x) / GridSpaceX);
}

int SubScene_Lobby::GetGridYFromPos(float yPos) const {
  return engine::Saturate<int>((yPos - LobbyFence.min.y) / GridSpaceY);
}
