/*
 * Builds the book of beasts, in which each row pairs a beast with its mutant and has one candy
 * reward for knowing both. Initialize makes the rows, registers their cells and rewards by id,
 * fills them, and moves the reward buttons out of the rows into a shared container. ReloadInfo
 * refreshes it all from the player's records, also whenever UIBookBeastForceReloader is enabled.
 * Between reloads, each row checks every frame which of its models are in view and hides the
 * others.
 */
#include "meta/collections/UIBookBeast.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "core/SceneObjectCreator.h"
#include "core/assets/BeastElements.h"
#include "core/ui/UIStringController.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"
#include "engine/render/Figure.h"
#include "engine/text/Format.h"
#include "engine/ui/Ui.h"
#include "lobby/BeastSpirit.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"

using GameHost::GameDB;

namespace {

void MoveToFront(Ref<Object> object) { object->SetSiblingIndex(object->Parent()->ChildCount()); }

// The smallest beasts would be lost in their pictures.
float Magnification(int id) {
  constexpr float kModestSize = 72, kMost = 1.6f;
  const Vec2 size =
      engine::Figure::Bounds(engine::Format("Beast_{0}", id)).Size() * UIBookBeastItem::BeastSize;
  // A longer side of 60 is enlarged by 72 / 60 = 1.2. One of 30 would need 2.4 and gets 1.6, and
  // one of 100 stays at 1, as nothing is shrunk.
  return std::clamp(kModestSize / std::max(size.x, size.y), 1.f, kMost);
}

}  // namespace

// The book

void UIBookBeast::Initialize() {
  const Ref<Object> sample = LobbyRuler::LobbyBind()->BookBeastElement->Host();
  for (const int id : GameDB->BeastKeyIDList) {
    // Mutants get no row of their own: each is the right cell of its base beast's row.
    if (IsMutant(id)) continue;
    const auto row = SceneObjectCreator::MakeBro(sample, 1)->Get<UIBookBeastElement>();
    row->Host()->Name = engine::Format("Pair_{0}", id);
    row->Initialize();
    ItemDic.Add(id, row->ItemLeft);
    ItemDic.Add(MutantOf(id), row->ItemRight);
    RewardButtonDic.Add(id, row->Reward);
  }
  for (const auto& [id, cell] : ItemDic) cell->Initialize(id);
  // The ids ascend, and so do the buttons in their container.
  for (const auto& [id, reward] : RewardButtonDic) {
    reward->Initialize(id);
    reward->ChangeMaster();
  }
  sample->SetActive(false);
  ReloadInfo();
}

void UIBookBeast::ReloadInfo() {
  for (const auto& [id, cell] : ItemDic) cell->ReloadInfo(id);
  for (const auto& [id, reward] : RewardButtonDic) reward->ReloadInfo(id);
}

void UIBookBeastForceReloader::OnEnabled() { GameHost::LobbyRuler->BookBeast->ReloadInfo(); }

// Rows

void UIBookBeastElement::Initialize() {
  ItemLeft = ItemSample;
  // The copy has to be made while the sample cell is still empty. After the cell's own Initialize
  // it would carry a model along.
  ItemRight = SceneObjectCreator::MakeBro(ItemSample->Host(), 1)->Get<UIBookBeastItem>();
  MoveToFront(Reward->SetParent->Host());
}

void UIBookBeastElement::OnLateUpdate() {
  if (!ItemLeft) return;
  // Brings the layout up to date, so that the positions read below are this frame's.
  engine::Layout::Flush();
  cull(*ItemLeft, showLeft);
  cull(*ItemRight, showRight);
}

void UIBookBeastElement::cull(UIBookBeastItem& cell, bool& isShown) const {
  const float y = cell.BeastParent->Host()->Position().y;
  const bool isInView = y < ObjectHideGuide->Position().y && y >= bottomHidePos;
  // The cell is told only when the answer changes, not in every frame.
  if (std::exchange(isShown, isInView) != isInView) cell.SetInView(isInView);
}

// Cells

Vec2 UIBookBeastItem::GetPosition(int id) {
  constexpr int kFirstSpecies = 1000010;
  return {0, SpeciesOf(id) == kFirstSpecies ? 20 : 12};
}

void UIBookBeastItem::Initialize(int id) {
  const BeastElements& catalogue = *App::Instance()->BeastElements;
  Host()->Name = engine::Format("Cell_{0}", id);
  BeastParent->SetAnchoredPosition(GetPosition(id));
  // This scale and the model's BeastSize multiply, which is why Magnification measures the beast
  // with BeastSize already applied.
  BeastParent->Host()->SetLocalScale(Magnification(id));

  const auto model = catalogue.GetLobbyTemplate(id)->Clone(BeastParent->Host());
  model->SetLocalScale(BeastSize);
  model->SetLocalPosition(Vec3(0));
  const auto spirit = model->Add<BeastSpirit>();
  spirit->InitializeBookBeast();
  engine::RectMask::Include(*model);
  BeastAnim = spirit->Animator;
  // Whatever the game's speed, also when that changes while the book is open.
  BeastAnim->UsesRealTime = true;

  Name->ChangeStringID(id);
  Silhouette->Sprite = catalogue.GetLobbyBeastIconSprite(id);
  Backdrop->Color = GameDB->GetBeastGradeColor(id);
  MutantTrim->SetActive(IsMutant(id));
  initialized = true;
}

void UIBookBeastItem::ReloadInfo(int id) {
  if (!initialized) return;
  isKnown = UserProperty::BeastKnownDic.At(id);
  UnknownMask->SetActive(!isKnown);
  showModel();
  // Also undoes OnDisabled, which switches the animator off. A book that is opened again needs
  // this reload before its beasts move.
  BeastAnim->SetEnabled(isKnown);
  if (!isKnown) return;
  Level->SetText(std::to_string(UserProperty::BeastLevel.At(id)));
  if (BeastAnim->IsLive()) BeastAnim->Play("Beast_Idle");
}

void UIBookBeastItem::SetInView(bool inView) {
  isInView = inView;
  showModel();
}

// ReloadInfo sets one condition and SetInView the other. Both end here, so scrolling cannot reveal
// an unknown beast.
void UIBookBeastItem::showModel() { BeastParent->Host()->SetActive(isKnown && isInView); }

void UIBookBeastItem::OnDisabled() {
  if (BeastAnim) BeastAnim->SetEnabled(false);
}

// Rewards

void UIBookBeastReward::Initialize(int id) {
  const int candy = GameDB->BeastSetReward.At(id);
  SetParent->Host()->Name = engine::Format("Prize_{0}", id);
  showAmount(candy);
  // Each call adds another listener, so a reward must be initialized once only. The candy amount
  // is fixed at that moment.
  GetButton->OnClick.Add([id, candy] {
    pay(candy, UserProperty::BeastBookRewardPayRecord.At(id), LobbyRuler::LobbyBind()->RewardNoticeBook);
  });
}

void UIBookBeastReward::ReloadInfo(int id) {
  const auto& known = UserProperty::BeastKnownDic;
  // Offered only while it is unpaid and both the beast and its mutant are known; one of the two is
  // not enough.
  offer(!UserProperty::BeastBookRewardPayRecord.At(id) && known.At(id) && known.At(MutantOf(id)),
        LobbyRuler::LobbyBind()->RewardNoticeBook);
}

void UIBookBeastReward::ChangeMaster() {
  const Ref<Object> holder = SetParent->Host();
  // The holder leaves its row's layout for good, so the element that served it there goes too.
  engine::Destroy(holder->Get<engine::LayoutElement>());
  holder->SetParent(CandidMaster);
  holder->SetActive(true);
  // The rows were made after it, and would cover it.
  MoveToFront(CandidMaster);
}
