/*
 * Builds the bar of main tabs and the screens it switches, and fills the stage's view and pages
 * for the builders that follow. There are two levels: a main tab shows a whole screen, and on some
 * screens a second row of tabs shows one of several pages. TabBar adds tabs to a UITabMenu, Page
 * makes a sheet and lists it in the PanelReport on the screens' parent, and TabbedScreen joins the
 * two. Whatever a tab shows is switched off as the tab is added, and it is then up to the menu to
 * show it.
 */
#include "content/lobby/MainMenu.h"

#include "content/effects/Presets.h"
#include "content/kit/Motion.h"
#include "core/Layout.h"
#include "core/ui/UILockButton.h"
#include "core/ui/UITabMenu.h"
#include "core/ui/UIUnlockEmphasis.h"
#include "engine/particles/ParticleSystem.h"
#include "lobby/MainMenuTabs.h"
#include "lobby/SubScene_Lobby.h"
#include "platform/PanelReport.h"

namespace content {
namespace {

using engine::Channel;
using Panel = AdManager::SceneName;

// kOverThePen leaves 56 units under the pages for this bar, so the two have to change together.
constexpr float kMenuHeight = layout::kMainMenuTop * 10, kSubTabHeight = 32, kGap = 4;
constexpr Color kLockedTab = Color::Hex(0x3f2d55);

// These need no level of their own.
constexpr Feature kLobbyTab{40000100, 0}, kBeastTab{40000101, 0};
constexpr Feature kQuestTab{40000110, 0}, kBookTab{40000111, 0}, kBossTab{40000112, 0};
constexpr Feature kGiftTab{40000113, 0}, kPaidTab{40000114, 0}, kMarketTab{40000115, 0};
// Opens at the level of its first page, Create. That page's own tab is therefore given level 0
// below, and gets no second lock.
constexpr Feature kUpgradeTab{40000103, kCreateTab.level};

Ref<UIUnlockEmphasis> Emphasis(kit::Node parent) {
  auto object = kit::Hidden(kit::Group(parent, "Emphasis", {.size = {1, 1}}));
  const fx::Look look =
      fx::Ring(fx::kYellow, 9, 0.5f) + fx::Stars(fx::kYellow, 7, 8) + fx::Sparkles(fx::kSnow, 6);
  auto emphasis = object->Add<UIUnlockEmphasis>();
  // With playsOnEnable off, showing the object does not by itself start the burst, which is left
  // to the UIUnlockEmphasis that holds it.
  emphasis->FX = fx::Attach(object, look.Times(3, 0.5f).Scaled(10),
                            {.layer = engine::SortingLayer::UI, .playsOnEnable = false});
  return emphasis;
}

// One row of tabs in the making.
class TabBar {
 public:
  TabBar(SubScene_Lobby& lobby, Ref<Object> row, float height) : lobby(lobby), row(row), height(height) {
    Menu = row->Add<UITabMenu>();
    Menu->SelectedColor = kit::kTabChosen;
    Menu->NoSelectedColor = kit::kTabIdle;
  }

  Ref<UITabMenu> Menu;

  // Returns the tab's button.
  Ref<Object> Add(const std::string& name, Feature feature, std::string_view icon, Ref<Object> page) {
    // A lock keeps its tab's place in the row, whereas a tab that is simply hidden gives it up.
    const bool hasLock = feature.level > 0;
    const Vec2 size{50, height};
    // A tab with a lock gets a wrapper that stays in the row while the button inside it is hidden.
    // The wrapper then has the width of 50 and the flex, and the button's width of 0 makes it fill
    // the wrapper.
    const auto parent = hasLock ? kit::Group(row, name + "Place", {.size = size}) : row;
    auto button = kit::Tab(parent, name + "Tab",
                           {.size = {hasLock ? 0 : size.x, height}, .word = feature.word, .icon = icon});
    kit::Flex(hasLock ? parent : button->Host());
    if (hasLock) addLock(parent, button->Host(), feature.level);

    Menu->TabElements.push_back(
        {.Button = button,
         .ActiveObjs = {page},
         .CameraInfo = {.NearPlane = layout::kNearClipCropped, .FarPlane = layout::kFarClip},
         .OnActiveSoundName = "Lobby_MenuClick"});
    page->SetActive(false);
    return button->Host();
  }

 private:
  void addLock(Ref<Object> place, Ref<Object> button, int level) {
    auto plate = kit::Hidden(kit::Well(place, "Lock", {.size = {-1, -3}, .color = kLockedTab}));
    // The tall tabs of the main menu put the lock's icon above the star and the level. The tabs
    // within a screen are just 32 high, so there they stand side by side.
    const bool isStacked = height > kSubTabHeight;
    const kit::LabelStyle style{11, Color::Hex(0xcdbfe3)};
    const Vec2 at = isStacked ? Vec2(2, -14) : Vec2(12, 0);

    kit::Picture(plate, "Icon",
                 {.at = isStacked ? Vec2(0, 7) : Vec2(-20, 0), .size = {21, 21}, .sprite = "Icon_Lock"});
    kit::Picture(plate, "Star", {.at = at - Vec2(9, 0), .size = {13, 13}, .sprite = "Icon_Exp"});
    auto lock = plate->Host()->Add<UILockButton>();
    lock->UnlockGuide = kit::Label(
        plate, "Level", {.at = at + Vec2(10, 0), .size = {22, 15}, .style = style, .align = kit::kStart});
    lock->UnlockFactor = level;
    // The button and the plate share one place, so the button has to go while the plate shows.
    lock->HideObjOnLock = {button};
    lobby.LockButtons.push_back(lock);
  }

  SubScene_Lobby& lobby;
  Ref<Object> row;
  float height;
};

// Covers the pen.
Ref<Object> Screen(Ref<Object> screens, std::string name) {
  // Touchable, so that no tap goes through to the pen behind it.
  return kit::Picture(screens, std::move(name), {.color = kit::kPlum, .touchable = true})->Host();
}

// A cream sheet, which settles into place as it is shown, under `top` units of something else.
Ref<Object> Page(Ref<Object> screen, std::string name, Panel panel, float top) {
  static const engine::Controller settle = engine::MakeController(engine::Clip{
      .length = 0.14f, .tracks = {{"", Channel::Alpha, {{0, 0.4f}, {0.14f, 1, engine::Ease::Out}}}}});

  // Leaves 6 free at the sides and 5 above and below, besides `top`. On a screen of 360 x 296, top
  // = 36 gives 348 x 250, moved down by 18: the page starts 41 below the upper edge, 4 under the
  // tabs, which end at 37.
  auto page = kit::Tile(screen, std::move(name),
                        {.at = {0, -top / 2}, .size = {-12, -10 - top}, .color = kit::kCream});
  // The screen must be a direct child of the group with the PanelReport, which BuildMainMenu adds
  // before it makes the first page.
  screen->Parent()->Get<PanelReport>()->allPanels.push_back({page->Host(), panel});
  kit::Animate(page, settle);
  return page->Host();
}

// A screen of several pages under tabs of its own.
class TabbedScreen {
 public:
  TabbedScreen(SubScene_Lobby& lobby, Ref<Object> screens, std::string name)
      : Root(Screen(screens, std::move(name))),
        Tabs(lobby,
             kit::Row(Root, "Tabs", {{0, -5 - kSubTabHeight / 2}, {-12, kSubTabHeight}, kit::kTop, kGap}),
             kSubTabHeight) {}

  // Has to be declared before Tabs: members are initialised in this order, and the row of tabs
  // hangs on Root.
  Ref<Object> Root;
  TabBar Tabs;

  // Returns the tab's button.
  Ref<Object> Add(Ref<Object>& page, const std::string& name, Feature feature, std::string_view icon,
                  Panel panel) {
    // Writes the new page into the caller's field of the stage, where the page's builder will look
    // for it.
    page = Page(Root, name + "Page", panel, kSubTabHeight + kGap);
    return Tabs.Add(name, feature, icon, page);
  }
};

}  // namespace

void BuildMainMenu(Ref<Object> area, LobbyStage& stage) {
  SubScene_Lobby& lobby = stage.lobby;
  const kit::Place overThePen = lobby_place::kOverThePen;

  stage.lobbyView = kit::Group(area, "LobbyView", overThePen);
  // The view is not made by Page and so has no entry in the report; it carries a tag instead.
  stage.lobbyView->Add<PanelTag>(Panel::main);
  auto screens = kit::Group(area, "Screens", overThePen);
  screens->Add<PanelReport>();

  auto equip = Screen(screens, "Equip");
  stage.equipPage = Page(equip, "EquipPage", Panel::adandon_panel, 0);
  auto beasts = Screen(screens, "Beasts");
  stage.beastPage = Page(beasts, "BeastPage", Panel::monster_study, 0);

  TabbedScreen upgrades(lobby, screens, "Upgrades");
  upgrades.Add(stage.createPage, "Create", {kCreateTab.word, 0}, "Icon_TabCreate", Panel::produce_study);
  upgrades.Add(stage.battlePage, "Battle", kBattleTab, "Icon_TabBattle", Panel::fight_study);
  upgrades.Add(stage.inventPage, "Invent", kInventTab, "Icon_TabInvent", Panel::invention);

  TabbedScreen rewards(lobby, screens, "Rewards");
  auto questTab = rewards.Add(stage.questPage, "Quest", kQuestTab, "Icon_TabQuest", Panel::task);
  auto bookTab = rewards.Add(stage.bookPage, "Book", kBookTab, "Icon_TabBook", Panel::monster_illustrated);
  auto bossTab = rewards.Add(stage.bossPage, "Boss", kBossTab, "Icon_TabBoss", Panel::enemy_illustrated);

  TabbedScreen shop(lobby, screens, "Shop");
  shop.Tabs.Menu->IsShopTab = true;
  shop.Add(stage.shopAdPage, "Gifts", kGiftTab, "Icon_Video", Panel::ad_panel);
  shop.Add(stage.shopPaidPage, "Packs", kPaidTab, "Icon_Candy", Panel::shop_panel);
  shop.Add(stage.shopGamePage, "Market", kMarketTab, "Icon_Meat", Panel::resources_panel);

  auto bar = kit::Picture(area, "MainMenu",
                          {.at = {0, kMenuHeight / 2},
                           .size = {0, kMenuHeight},
                           .anchor = kit::kBottom,
                           .color = kit::kInk,
                           .touchable = true});
  lobby.MainMenuTop = kit::Group(bar, "Top", {.size = {1, 1}, .anchor = kit::kTop});
  TabBar tabs(lobby, kit::Row(bar, "Tabs", {.size = {-6, 0}, .spacing = 2}), kMenuHeight - 6);
  lobby.MainMenu = tabs.Menu;

  // The back key and the tutorial rely on the places of the lobby's tab and the beasts'.
  tabs.Add("Lobby", kLobbyTab, "Icon_TabLobby", stage.lobbyView);
  auto equipTab = tabs.Add("Equip", kEquipTab, "Icon_TabEquip", equip);
  tabs.Add("Beast", kBeastTab, "Icon_TabBeast", beasts);
  tabs.Add("Upgrade", kUpgradeTab, "Icon_TabUpgrade", upgrades.Root);
  auto rewardsTab = tabs.Add("Rewards", kRewardsTab, "Icon_TabQuest", rewards.Root);
  tabs.Add("Shop", kShopTab, "Icon_TabShop", shop.Root);
  // The front element is the lobby's own tab, since it was added first. The other tabs crop the
  // near plane to hide the beasts, but here the pen has to stay in view.
  tabs.Menu->TabElements.front().CameraInfo.CutPlane = false;

  // The badges hang on the tabs' buttons, so a lock that hides a button hides its badge too.
  lobby.RewardNoticeMain = kit::Badge(rewardsTab, "Notice", {-8, -6});
  lobby.RewardNoticeQuest = kit::Badge(questTab, "Notice", {-8, -6});
  lobby.RewardNoticeBook = kit::Badge(bookTab, "Notice", {-8, -6});
  lobby.RewardNoticeBoss = kit::Badge(bossTab, "Notice", {-8, -6});
  lobby.UnlockEmphasis = Emphasis(bar);
  lobby.EquipEmphasis = Emphasis(equipTab);
  lobby.QuestEmphasis = Emphasis(rewardsTab);
}

}  // namespace content
