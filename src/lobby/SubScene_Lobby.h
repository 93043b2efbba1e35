// The root of the lobby: every object of it that code reaches, and the geometry in which its beasts live. It
// is GameHost::Bind->Lobby. It only names what it holds: include the header of what you use.
#pragma once

#include <vector>

#include "core/pages/SubScene.h"
#include "data/eBeastRole.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Gradient.h"

namespace engine {
class Animator;
class Button;
class EventRelay;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

class FirstIAPWindow;
class GrowthIAPWindow;
class LobbyIAP;
class UIAnimationEvent;
class UIAutoCreator;
class UIAutoUnion;
class UIBeastCreateSelector;
class UIBeastCreator;
class UIBeastCreatorSelectorTutorial;
class UIBeastInfoWindow;
class UIBeastLaneSlot;
class UIBeastTrash;
class UIBookBeastElement;
class UIBossLibraryCamera;
class UIBossLibraryItem;
class UIBossLibraryStoryWindow;
class UICloudService;
class UIEquipEmergencySlot;
class UIEquipGuideCircle;
class UIEquipInventorySlot;
class UIEquipItemInfo;
class UIEquipMicrowaveButton;
class UIEquipMicrowaveSlot;
class UIEquipSetSlot;
class UIEquipTrashSlot;
class UIHelpWindow;
class UILaneESCPool;
class UILevelAccountWindow;
class UILevelBattleItem;
class UILevelBeastTab;
class UILevelCreateItem;
class UILevelInventBind;
class UILockButton;
class UIMutantMachine;
class UINewBeastWindow;
class UINoneTouchGuide;
class UIOptionWindow;
class UIQuestItem;
class UIShopADPartItem;
class UIShopBookTypeElement;
class UIShopGamePartMeatEggItem;
class UIShopGamePartMeatGoldItem;
class UIShopGamePartSpeedItem;
class UIShopIAPPartGrowthItem;
class UIShopIAPPartPackItem;
class UIShopMargin;
class UITabMenu;
class UITutorial;
class UIUnlockEmphasis;
class UIWindowForCloud;

class SubScene_Lobby : public SubScene {
 public:
  struct RoleColor {
    eBeastRole Role;
    engine::Color Color;
  };

  // Cells along each side of the grid in which the beasts' places are saved.
  static constexpr int CellCount = 10;
  static constexpr int kLaneSlotCount = 5;

  // The frame. The heights of LobbyTop, Floor and MainMenuTop measure the lobby.
  Ref<engine::RectTransform> LobbyAreaRect;
  Ref<Object> LobbyTop;
  Ref<Object> BeastParent;
  Ref<Object> Floor;
  Ref<Object> FloorMesh;
  Ref<Object> MainMenuTop;
  // The lanes' strip between the battle band and the pen or a page.
  Ref<engine::RectTransform> Terrace;
  Ref<engine::Text> Gold, Candy, Meat, Level;
  Ref<engine::Text> BeastCount, BeastMaxCount;
  Ref<engine::Button> Option;
  Ref<engine::Image> EndingCurtainWhite, EndingCurtainBlack;

  // The main menu
  Ref<UITabMenu> MainMenu;
  std::vector<Ref<UILockButton>> LockButtons;
  Ref<UIUnlockEmphasis> UnlockEmphasis, EquipEmphasis, QuestEmphasis;
  Ref<Object> RewardNoticeMain, RewardNoticeQuest, RewardNoticeBook, RewardNoticeBoss;

  // The pen
  Ref<UIBeastCreator> BeastCreator;
  Ref<UIBeastCreateSelector> BeastCreateSelector;
  Ref<UIAutoUnion> AutoUnion;
  Ref<UIAutoCreator> AutoCreator;
  Ref<UIBeastTrash> BeastTrash;
  Ref<UIMutantMachine> MutantMachine;
  Ref<UINoneTouchGuide> NoneTouchGuide;
  // From the screen's sides, the main menu and the floor to the fence: left, right, bottom, top.
  glm::vec4 lobbyFenceMargin{5, -4, 1, -4.5f};

  // The lanes. The sample is slot 0.
  Ref<UIBeastLaneSlot> LaneSlotSample;
  Ref<engine::Animator> BeastESCAnim;
  Ref<UILaneESCPool> BeastESCPool;

  // Upgrades
  Ref<UILevelBeastTab> LevelBeastTab;
  engine::Gradient BeastGradeColors;
  Ref<UILevelCreateItem> LevelCreateItemCandy, LevelCreateItemCreatorUpgrade, LevelCreateItemOverclock;
  Ref<UILevelBattleItem> LevelBattleItemCandy;
  Ref<UILevelInventBind> LevelInventBind;
  Ref<engine::ParticleSystem> LevelUpFX;

  // Equipment
  Ref<UIEquipSetSlot> EquipSetSlotSample;
  Ref<UIEquipInventorySlot> EquipInvenSlotSample;
  std::vector<Ref<UIEquipMicrowaveSlot>> EquipMicrowaveSlots;
  Ref<UIEquipMicrowaveButton> EquipMicrowaveButton;
  Ref<UIEquipEmergencySlot> EquipEmergencySlot;
  Ref<UIEquipTrashSlot> EquipTrashSlot;
  Ref<engine::Image> EquipFakePickItem;
  Ref<UIEquipItemInfo> EquipItemInfo;
  std::vector<RoleColor> EquipRoleColors;
  std::vector<Color> EquipGradeColors;
  engine::Gradient EquipLevelColors;
  Ref<Object> EquipGuide;
  Ref<UIEquipGuideCircle> EquipGuideCircle;

  // Rewards
  Ref<UIQuestItem> QuestItem;
  Ref<UIBookBeastElement> BookBeastElement;
  Ref<UIBossLibraryItem> BossLibraryElement;
  Ref<UIBossLibraryCamera> BossLibraryCamera;

  // The shop and the store's services
  Ref<UIShopBookTypeElement> ShopIAPElement;
  Ref<UIShopMargin> ShopIAPMargin;
  Ref<UIShopIAPPartPackItem> ShopIAPPackageElement;
  Ref<UIShopIAPPartGrowthItem> ShopIAPGrowthElement;
  std::vector<Color> ShopIAPGrowthPackColors;
  Ref<UIShopGamePartSpeedItem> ShopGameSpeedItem;
  Ref<UIShopGamePartMeatGoldItem> ShopGameMeatGoldItem;
  Ref<UIShopGamePartMeatEggItem> ShopGameMeatEggItem;
  Ref<UIShopADPartItem> ShopADItem;
  Ref<FirstIAPWindow> firstIAPWindow;
  Ref<GrowthIAPWindow> growthIAPWindow;
  Ref<LobbyIAP> lobbyIAP;
  Ref<engine::EventRelay> GSLeaderBoard, GSAchievement;
  Ref<UIAnimationEvent> GSLeaderBoardEvent, GSAchievementEvent;

  // Windows and lessons
  Ref<UILevelAccountWindow> AccountLevelUp;
  Ref<UINewBeastWindow> NewBeast;
  Ref<UIHelpWindow> HelpWindow;
  Ref<UIOptionWindow> OptionWindow;
  Ref<UIBossLibraryStoryWindow> BossLibraryWindow;
  Ref<UIBeastInfoWindow> BeastInfo;
  Ref<UIWindowForCloud> CloudCheckWindow;
  Ref<UICloudService> CloudExecuter;
  Ref<UITutorial> Tutorial;
  Ref<UIBeastCreatorSelectorTutorial> TutorialCreatorSelector;

  // Worked out once, by LateInitialize.
  Dictionary<int, Ref<UIBeastLaneSlot>> LaneSlots;
  Dictionary<eBeastRole, Color> RoleColorDic;
  // Where beasts may stand.
  engine::Box LobbyFence;
  // How far above its feet a beast's middle is.
  static constexpr float kBeastMiddle = 1.26f;
  Vec2 LobbyCenter{0};
  float GridSpaceX = 0, GridSpaceY = 0;

  // The lobby's area lies between these two shares of the screen's height.
  void Initialize(float screenRate, float bottom);
  // Once the screen has been measured.
  void LateInitialize();
  void ActiveLockButton();

  // The circle that beasts keep out of.
  Vec2 CreatorPos() const;
  float CreatorRadius() const;
  // How high a beast, and a lane slot's icon, can be dragged.
  float BeastRenderLimitY() const;
  float SpiritIconRenderLimitY() const;

  bool IsInLobbyFence(Vec2 pos) const { return LobbyFence.Contains(pos); }
  // A beast stands at its feet, and keeps its middle out of the circle: standing just below it with its
  // feet outside, it would cover the creator's count and gauge.
  bool IsOutsideCreator(Vec2 pos) const {
    return glm::distance(CreatorPos(), pos + Vec2(0, kBeastMiddle)) > CreatorRadius();
  }
  // At least `margin` inside the fence, and off the creator.
  Vec2 GetRandomPosInsideFence(float margin) const;
  // The nearest point at least `margin` inside the fence.
  Vec2 KeepInsideFence(Vec2 pos, float margin) const {
    return glm::clamp(pos, LobbyFence.min + margin, LobbyFence.max - margin);
  }

  // The middle of a cell.
  float GetGridXPos(int offsetX) const;
  float GetGridYPos(int offsetY) const;
  Vec2 GetLobbyPosByGrid(int x, int y) const { return {GetGridXPos(x), GetGridYPos(y)}; }
  // Outside the fence these give a cell that does not exist.
  int GetGridXFromPos(float xPos) const;
  int GetGridYFromPos(float yPos) const;

 private:
  void SetLobbyFence();
  void InitializeGrid();
  void InitializeLaneSlots();
};
