#include "content/lobby/ListRow.h"
#include "content/lobby/LobbyLayout.h"
#include "content/lobby/UpgradePages.h"
#include "core/ui/UIStringController.h"
#include "engine/ui/ScrollView.h"
#include "lobby/SubScene_Lobby.h"
#include "meta/quests/UIQuestItem.h"

namespace content {
namespace {

// The quests that can be collected stand at the top of the list, so the list opens there, however far it
// was scrolled when it was last seen.
class OpensAtTheTop : public engine::Component {
 public:
  void OnEnabled() override {
    if (const auto list = Host()->Get<engine::ScrollView>()) list->ScrollTo(0);
  }
};

}  // namespace

void BuildQuestPage(const LobbyStage& stage) {
  using namespace list_row;
  constexpr int kCollect = 50600001, kFinished = 50600002;

  auto list = List(stage.questPage, "Quests");
  list->Host()->Add<OpensAtTheTop>();
  auto item = kit::Group(list->Content, "Sample", {.size = {0, 64}})->Add<UIQuestItem>();
  auto body = Body(item);
  item->Icon = Portrait(body, 52);
  item->Name = kit::WordOf(Line(body, "Name", Band(4, 32), {13, kit::kInk}));
  item->Progress = kit::Gauge(body, "Progress", {.size = {0, 17}, .text = "-"});
  kit::Put(item->Progress, Band(38, 17));
  item->ProceedText = kit::CaptionOf(item->Progress);
  item->HelpButton =
      kit::IconButton(
          body, "Help",
          {.at = {54, 14}, .size = {24, 24}, .anchor = kit::kBottomLeft, .icon = "Icon_Help", .bare = true})
          ->Host();

  item->GetButton = PriceButton(body, "Get", {{-52, 0}, {94, 46}, kit::kRight}, kCollect);
  item->Reward = kit::PriceOf(item->GetButton);
  item->RewardIcon = kit::IconOf(item->GetButton);
  RepeatWhileHeld(item->GetButton);

  // A finished quest has no goal to name, so this covers all but its portrait.
  auto finished = kit::Hidden(kit::Tile(
      body, "NoQuestMask", {.at = {kTextLeft / 2 - 3, 0}, .size = {-kTextLeft, -6}, .color = kit::kPlum}));
  kit::Picture(finished, "Icon", {{28, 0}, {32, 32}, kit::kLeft, "Icon_Trophy"});
  kit::Label(finished, "Caption",
             {.at = {20, 0}, .size = {-64, -8}, .word = kFinished, .style = kit::kCaption});
  item->NoQuestMask = finished->Host();
  item->EmphasisObj = Flash(body, "Emphasis");
  stage.lobby.QuestItem = item;
}

}  // namespace content
