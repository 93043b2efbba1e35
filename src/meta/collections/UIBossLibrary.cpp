/*
 * Fills the library page with one entry per id in GameDB->BossKeyIDList and shows each according
 * to the player's clear records. Initialize first fits the camera, then copies the lobby's sample
 * entry, registers the copies and their rewards by id, and sets them up. ReloadInfo then carries
 * changes to the page: it runs down the entries, and each passes its cleared state on to its own
 * reward. The clear records are looked up by stage, the pay records by boss id.
 */
#include "meta/collections/UIBossLibrary.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/GameScreen.h"
#include "core/SceneObjectCreator.h"
#include "core/ui/UIService.h"
#include "core/ui/UIStringController.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/text/Format.h"
#include "engine/ui/Ui.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "meta/collections/UIBossLibraryModel.h"
#include "meta/collections/UIBossLibraryStoryWindow.h"

using GameHost::GameDB;

namespace {

struct Exhibit {
  int id, stage;
  Vec2 position;
  float scale;
};

// In order: the boss's id, the stage whose clear record counts for it, the anchored position of
// its model and the model's scale. The first row puts boss 4101301 at (10, 5), scaled by 120, and
// ties it to stage 200.
constexpr Exhibit kExhibits[] = {{4101301, 200, {10, 5}, 120},    {4102301, 400, {5, 5}, 120},
                                 {4103301, 600, {-15, 3}, 110},   {4104301, 800, {10, 5}, 110},
                                 {4105301, 1000, {-20, 10}, 120}, {4106301, 1200, {-25, 5}, 140},
                                 {4107301, 1400, {-15, 10}, 130}, {4108301, 1600, {-55, 5}, 100},
                                 {4109301, 1800, {-60, 5}, 100},  {4100301, 2000, {-25, -3}, 70}};

Exhibit ExhibitOf(int id) {
  const auto found = std::ranges::find(kExhibits, id, &Exhibit::id);
  return found != std::end(kExhibits) ? *found : Exhibit{id, -1, {0, 5}, -1};
}

// The first boss is still under construction.
bool HasMotions(int id) { return id != kExhibits[0].id; }

// Integer division drops the last three digits before 999 is added, so 4101301 becomes 4101000 and
// then 4101999.
int StoryOf(int id) { return id / 1000 * 1000 + 999; }

}  // namespace

// The library

void UIBossLibrary::Initialize() {
  const auto lobby = LobbyRuler::LobbyBind();
  lobby->BossLibraryCamera->Initialize();

  const Ref<Object> sample = lobby->BossLibraryElement->Host();
  for (const int id : GameDB->BossKeyIDList) {
    const auto entry = SceneObjectCreator::MakeBro(sample, 1)->Get<UIBossLibraryItem>();
    entry->Host()->Name = engine::Format("Entry_{0}", id);
    ItemDic.Add(id, entry);
    RewardButtonDic.Add(id, entry->BossReward);
  }
  for (const auto& [id, entry] : ItemDic) entry->Initialize(id);
  for (const auto& [id, reward] : RewardButtonDic) reward->Initialize(id);
  sample->SetActive(false);
  ReloadInfo();
}

void UIBossLibrary::ReloadInfo() {
  for (const auto& [id, entry] : ItemDic) entry->ReloadInfo(id);
}

void UIBossLibraryForceReloader::OnEnabled() { GameHost::LobbyRuler->BossLibrary->ReloadInfo(); }

void UIBossLibraryCamera::Initialize() {
  const GameScreen& screen = *GameHost::GameScreen;
  const auto lobbyCamera = App::Instance()->LobbyCamera;
  // Heights are measured from LobbyOffsetBottom up to the top edge of the lobby camera's view, so
  // heightShare gives 0 at the former and 1 at the latter, which is the scale the viewport is
  // written in.
  const float viewHeight =
      lobbyCamera->Host()->Position().y + lobbyCamera->OrthographicSize - screen.LobbyOffsetBottom;
  const auto heightShare = [&](Ref<Object> anchor) {
    return (anchor->Position().y - screen.LobbyOffsetBottom) / viewHeight;
  };
  // The share of the width to the left of the list. The right margin is taken to be the same, so
  // the list must be centred: an offset of -5, an anchor at x -4 and a width of 10 give 0.1, and a
  // viewport from 0.1 to 0.9.
  const float side =
      (std::abs(screen.LobbyOffsetLeft) - std::abs(AnchorLeftTop->Position().x)) / screen.LobbyWorldWidth;

  LibCamera->Viewport = {{side, heightShare(AnchorBottom)}, {1 - side, heightShare(AnchorLeftTop)}};
  // A world unit then covers as many pixels as it does in the lobby.
  LibCamera->OrthographicSize = LibCamera->Viewport.Size().y * screen.LobbyScreenSize;
  Host()->Translate({0, -Host()->Position().y, 0});
}

// Entries

Vec2 UIBossLibraryItem::GetPosition(int id) { return ExhibitOf(id).position; }

float UIBossLibraryItem::GetBossSize(int id) { return ExhibitOf(id).scale; }

int UIBossLibraryItem::GetBossStage(int id) { return ExhibitOf(id).stage; }

const engine::Sprite* UIBossLibraryItem::GetPortrait(int id) {
  return engine::Sprite::Get(engine::Format("Boss_{0}_Icon", id));
}

void UIBossLibraryItem::Initialize(int id) {
  BossParent->SetAnchoredPosition(GetPosition(id));
  const auto boss = GameDB->BossDic.At(id)->Clone(BossParent->Host());
  boss->SetLocalPosition(Vec3(0));
  boss->SetLocalScale(GetBossSize(id));
  const auto model = boss->Add<UIBossLibraryModel>();
  model->Initialize();
  engine::RectMask::Include(*boss);
  BossAnim = model->Animator;
  // Whatever the game's speed, also when that changes while the library is open.
  BossAnim->UsesRealTime = true;

  Name->ChangeStringID(id);
  BossStage = GetBossStage(id);
  StageText->SetText(std::to_string(BossStage));
  Silhouette->Sprite = GetPortrait(id);
  Backdrop->Color = BackdropColors.At(BossStage);
  // A zoom is optional. It scales the parent and so multiplies the size given to the clone above:
  // 120 with a zoom of 1.5 shows as 180.
  if (ModelZooms.Contains(BossStage)) BossParent->Host()->SetLocalScale(ModelZooms.At(BossStage));

  StoryPopupButton->OnClick.Add(
      [id] { LobbyRuler::LobbyBind()->BossLibraryWindow->ShowWindow(id, StoryOf(id)); });
  MotionButton->Interactable = HasMotions(id);
  if (HasMotions(id)) {
    MotionButton->OnClick.Add([animator = BossAnim] {
      animator->SetLayerWeight(animator->LayerIndex("Library"), 1);
      animator->Play("Lib_Attack");
    });
  }
  initialized = true;
}

bool UIBossLibraryItem::IsClearedBoss() const {
  bool isClear = false;
  // The loop runs to the end: if a stage has several records the last one decides, and with none
  // the boss counts as not beaten.
  for (const BossClear& record : UserProperty::BossClearInfos) {
    if (record.Stage == BossStage) isClear = record.IsClear;
  }
  return isClear;
}

void UIBossLibraryItem::ReloadInfo(int id) {
  // BossStage and BossAnim are set by Initialize, so an earlier reload has nothing to work on.
  if (!initialized) return;
  const bool isCleared = IsClearedBoss();
  BossParent->Host()->SetActive(isCleared);
  UnknownMask->SetActive(!isCleared);
  // OnDisabled switches the animator off, so a reload has to switch it on again before it plays
  // Lib_Idle.
  BossAnim->SetEnabled(isCleared);
  if (isCleared && HasMotions(id)) BossAnim->Play("Lib_Idle");
  BossReward->ReloadInfo(id, isCleared);
}

void UIBossLibraryItem::OnDisabled() {
  if (BossAnim) BossAnim->SetEnabled(false);
}

// Rewards

void UIBookBossReward::Initialize(int id) {
  constexpr int kCandyReceived = 50730010;

  const int candy = GameDB->BossReward.At(id);
  showAmount(candy);
  // The pay record is looked up at the click and handed over by reference, so that pay can mark
  // it.
  GetButton->OnClick.Add([id, candy] {
    pay(candy, UserProperty::BossRewardPayRecord.At(id), LobbyRuler::LobbyBind()->RewardNoticeBoss);
    App::Instance()->UI->ShowSplash(engine::Format(Localize::Word(kCandyReceived), candy),
                                    GameHost::Bind->CandySprite);
  });
}

void UIBookBossReward::ReloadInfo(int id, bool isCleared) {
  offer(isCleared && !UserProperty::BossRewardPayRecord.At(id), LobbyRuler::LobbyBind()->RewardNoticeBoss);
}
