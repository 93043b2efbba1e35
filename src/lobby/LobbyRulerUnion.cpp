// What the creator summons, and what two beasts become.
#include <fmt/format.h>

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/Layout.h"
#include "core/assets/UIElements.h"
#include "core/fx/DeactiveFXPool.h"
#include "core/ui/UIService.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/physics/Collider.h"
#include "engine/text/Format.h"
#include "lobby/BeastSpirit.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/UIBeastCreator.h"
#include "lobby/equip/UIEquip.h"

using engine::Format;
using engine::Random;

namespace {

constexpr int kMutantAppeared = 1000001, kGradeSkipped = 1000002;
constexpr int kNeedsMeat = 80000020, kHighestGrade = 80000021, kNeedsStage = 80000030;

// From one species' id to the next.
constexpr int kGradeStep = 10;

// A beast's id is also the string id of its name.
std::string ColoredName(int id) {
  // The colour tag is written with six hex digits, so anything that ColorCode puts after them is
  // cut off.
  const std::string rgb = UIEquip::ColorCode(GameHost::GameDB->GetBeastGradeColor(id)).substr(0, 6);
  return "<color=#" + rgb + ">" + Localize::Word(id) + "</color>";
}

// Takes the meat without checking that there is enough; RequestMenualUnion asks IsEnoughMeatUnion
// beforehand.
void PayForUnion(int beastID, Vec2 place) {
  constexpr float kFontSize = 0.6f, kRise = 2.75f;

  const int cost = GameHost::GameDB->GetBeastUnionCost(beastID);
  UserProperty::Meat.TakeOut(cost);
  App::Instance()->UI->ShowPopMsg(Format("-{0}", cost), ePopMsgMoveType::Up, layout::kLobbyLayer, kFontSize,
                                  GameHost::Bind->MeatColor, place + Vec2(0, kRise), /*lifeTime=*/1,
                                  /*moveSpeed=*/1, App::Instance()->UIElements->meatIcon);
}

}  // namespace

Ref<BeastSpirit> LobbyRuler::RequestBeastSummon(Vec2 pos) {
  const int id = GameHost::GameDB->NewbieID();
  // A summon does not go through onUnionMic, so the discovery steps that onUnion takes for a merge
  // are done here.
  if (UserProperty::SetBeastDiscovery(id)) {
    RequestReloadBeastList();
    EnqueueNewBeast(id);
    if (IsMutant(id)) onMutantMic.Say(id);
  }
  if (IsMutant(id)) ShowMutantAlarm(id);

  const auto baby = AddNewBeastSpirit(id, pos, 1, ePawnState::Lobby_Spawn);
  // Said only once the beast is in Babies, because the counter is redrawn from that list's size.
  onBeastCountChangeMic.Say();
  return baby;
}

void LobbyRuler::RequestMenualUnion(Ref<BeastSpirit> baby) {
  constexpr float kReach = 2;

  // Looked for first, so that putting a beast down on empty ground stays silent. After that the
  // stage is tested before the meat, and the player sees just the first reason that applies.
  const auto candid = FindSameSpirit(baby, kReach, /*showErrorSplash=*/true);
  if (!candid) return;

  const auto app = App::Instance();
  const GameData& db = *GameHost::GameDB;
  const int id = baby->ID();
  if (!IsStageUnionableBeastGrade(id)) {
    app->UI->ShowSplash(
        Format(Localize::Word(kNeedsStage), db.BeastDic.At(id).UnionableStage, ColoredName(id)));
  } else if (!IsEnoughMeatUnion(baby)) {
    app->UI->ShowSplash(Format(Localize::Word(kNeedsMeat), db.GetBeastUnionCost(id)),
                        app->UIElements->meatIcon);
  } else {
    RequestUnion(baby, candid, Vec3(Vec2(baby->Position()), 0), /*isMenual=*/true, /*spendMeat=*/true);
  }
}

// Takes the first match in order of creation, not the nearest. Ids are compared by species, so a
// mutant can pair with a plain beast. Only the partner is tested with IsFreeToMerge; the state of
// `baby` is the caller's concern.
Ref<BeastSpirit> LobbyRuler::FindSameSpirit(Ref<BeastSpirit> baby, float unionDist,
                                            bool showErrorSplash) const {
  const Vec2 center = baby->Coll2D()->Bounds().Center();
  const int species = SpeciesOf(baby->ID());

  const auto partner = std::ranges::find_if(Babies, [&](const Ref<BeastSpirit>& other) {
    return other != baby && SpeciesOf(other->ID()) == species && other->IsFreeToMerge() &&
           glm::distance(center, other->Coll2D()->Bounds().Center()) <= unionDist;
  });
  if (partner == Babies.end()) return nullptr;
  // The highest species has nothing to become, so it finds no partner. This is tested after the
  // search, so the splash appears only when a match really lay within reach.
  if (species < MaxUnionalbleBeast()) return *partner;

  if (showErrorSplash) App::Instance()->UI->ShowSplash(Localize::Word(kHighestGrade));
  return nullptr;
}

bool LobbyRuler::IsStageUnionableBeastGrade(int id) {
  return GameHost::GameDB->BeastDic.At(id).UnionableStage <= UserProperty::MaxClearStage;
}

bool LobbyRuler::IsEnoughMeatUnion(Ref<BeastSpirit> baby) {
  return UserProperty::Meat.Value() >= GameHost::GameDB->GetBeastUnionCost(baby->ID());
}

void LobbyRuler::RequestUnion(Ref<BeastSpirit> baby, Ref<BeastSpirit> candid, Vec3 bonePos, bool isMenual,
                              bool spendMeat) {
  // Born where a summoned beast would land: never on the fence itself.
  bonePos = Vec3(LobbyBind()->KeepInsideFence(bonePos, UIBeastCreator::kSummonMargin), bonePos.z);
  // The parent's id and both places are noted before the parents are removed, for the price and
  // the effects further down.
  const int parentID = baby->ID();
  const Vec2 babyPos = baby->Position(), candidPos = candid->Position();
  // The child inherits the parents' mean stamina as a share. With 30 and 50 out of a maximum of
  // 100 the rate is 0.4, and AddNewBeastSpirit applies it to the child's own maximum.
  const float staminaRate = (baby->SelfData->Stamina() + candid->SelfData->Stamina()) * 0.5f /
                            GameHost::GameDB->GetBeastMaxStamina(parentID);

  bool isOver = false;
  const int newID = getUnionBabyID(*baby->SelfData, *candid->SelfData, isOver);
  if (isOver) App::Instance()->UI->ShowSplash(Localize::Word(kGradeSkipped));
  if (IsMutant(newID)) ShowMutantAlarm(newID);
  // The child joins before the parents leave, so Babies is briefly one longer. From 10 beasts it
  // goes to 11, 10 and then 9, and the counter ends on 9.
  AddNewBeastSpirit(newID, bonePos, staminaRate, ePawnState::Lobby_Idle);
  RemoveBeastBaby(baby);
  RemoveBeastBaby(candid);

  GameHost::TryLootEquipItem(kLootByUnion);
  ++UserProperty::BeastUnionCount;
  // Calls onUnion, which handles the discovery and the new-beast window, so neither is done here.
  onUnionMic.Say(newID);
  if (spendMeat) PayForUnion(parentID, bonePos);

  App::PlayUISound(Format("Lobby_Union{0}", Random::Range(2, 5)));
  (IsMutant(newID) ? GameHost::UnionMutantFXPool : GameHost::UnionNormalFXPool)->PopObj(bonePos);
  if (IsMutant(newID)) onMutantMic.Say(newID);
  // Only an automatic merge draws from both parents' places to the child's; in a manual one the
  // player has already brought them together.
  if (!isMenual) GameHost::UnionAutoFXPool->PopObj(babyPos, candidPos, bonePos);
  if (isOver) {
    GameHost::UnionOverFXPool->PopObj(bonePos);
    App::PlayUISound("Lobby_UpgradeBonus");
  }
}

int LobbyRuler::getUnionBabyID(const BeastData& pickData, const BeastData& candidData, bool& isOver) {
  constexpr float kTwoMutantsBonus = 0.2f;

  const GameData& db = *GameHost::GameDB;
  // Two beasts of 1000030, mutant or not, give 1000040, and a skipped grade gives 1000050.
  int result = SpeciesOf(pickData.ID) + kGradeStep;

  // Luck may skip a grade, but never to one that the player has not earned.
  const int skipped = result + kGradeStep;
  // The skipped grade must pass all three limits: the highest known id, the highest species that
  // merging can make, and the cleared stage. If one fails, the child is simply the next grade.
  isOver = Random::Value() < db.UpgradeChance() && skipped <= UserProperty::BeastKnownMaxID &&
           skipped <= MaxUnionalbleBeast() && IsStageUnionableBeastGrade(skipped);
  if (isOver) result = skipped;

  // Applies only if both parents are mutants: a chance of 0.05 then becomes 0.25. The roll uses
  // the final grade, so a child that skipped one can be a mutant as well.
  const float bonus = IsMutant(pickData.ID) && IsMutant(candidData.ID) ? kTwoMutantsBonus : 0;
  if (Random::Value() < bonus + db.GetMutantChance(result)) result = MutantOf(result);
  return result;
}

// Creates no beast; it only tells the subscribers, and onUnion among them records the discovery.
void LobbyRuler::RequestAnnounceNewBeast(int beastID) {
  onUnionMic.Say(beastID);
  if (IsMutant(beastID)) onMutantMic.Say(beastID);
}

// The text names the plain species first and then the mutant, each looked up by its own id.
void LobbyRuler::ShowMutantAlarm(int mutantID) {
  App::Instance()->UI->ShowSplash(
      Format(Localize::Word(kMutantAppeared), Localize::Word(SpeciesOf(mutantID)), Localize::Word(mutantID)));
  App::PlayUISound("Lobby_Mutant");
}
