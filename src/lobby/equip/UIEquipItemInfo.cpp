/*
 * Fills, places and sizes the tooltip of an item, then hides it after a few seconds. ShowItemInfo
 * sets the texts while all colours are clear and starts ShowEvent, which gives the layout two
 * frames, fits the frame to the screen and only then paints it. The texts' size is not known
 * before that, so fitting any earlier would measure stale values.
 */
#include "lobby/equip/UIEquipItemInfo.h"

#include "core/App.h"
#include "core/GameHost.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/equip/UIEquip.h"

using namespace engine;

// The inner Format puts the stat-and-value pattern into the sentence, the outer one fills in
// colours, name and number. A stat value of 0.125 is shown as 12.5.
std::string UIEquipItemInfo::GetItemDescript(int id, int level) {
  constexpr int kSentence = 1900000, kStatAndValue = 1900001;
  constexpr Color kStatColor{1, 0.8f, 0.7f, 1}, kValueColor{0.8f, 0.8f, 1, 1};

  const EquipItemDB& row = GameHost::GameDB->EquipItemDic.At(id);
  eStat stat;
  const float percent = row.GetStatValue(level, stat) * 100;
  return Format(Format(Localize::Word(kSentence), Localize::Word(kStatAndValue)),
                UIEquip::ColorCode(kStatColor), Localize::Word(row.GetStatNameID()),
                UIEquip::ColorCode(kValueColor), Format("{0:#,##0.##}", percent));
}

void UIEquipItemInfo::ShowItemInfo(float x, float y, int id, int level) {
  constexpr float kPageMiddle = 21, kFromSlot = 1.3f, kScreenMargin = 5;

  // It grows towards the middle of the page.
  isLeftPivot = x <= 0;
  // Above the page's middle the tooltip hangs below the slot with its pivot at the top; otherwise
  // it stands above the slot and grows upwards.
  const bool hangs = y > kPageMiddle;
  InfoRect->SetPivot({isLeftPivot ? 0 : 1, hangs ? 1 : 0});
  Host()->SetPosition({x, hangs ? y - kFromSlot : y + kFromSlot, Host()->Parent()->Position().z});
  // A canvas 364 wide gives 182 - 5 - 4 = 173.
  boarder = LobbyRuler::LobbyBind()->CanvasRect->Size().x / 2 - kScreenMargin - margin.x;

  makeUnseen();
  DescriptRect->SetSize({1, descLineHeight});
  ItemName->SetText(UIEquip::GetItemFullNameSet(id, level));
  ItemDescript->SetText(GetItemDescript(id, level));
  DescriptFitter->SetFitsWidth(true);
  nameColor = UIEquip::GetLevelColor(level);

  // Ends the routine of an earlier tooltip, whose timer would otherwise close this one too soon.
  StopAllRoutines();
  Host()->SetActive(true);
  StartRoutine(ShowEvent());
}

Routine UIEquipItemInfo::ShowEvent() {
  constexpr float kLifetime = 3.5f;

  co_await NextFrame();
  // The fitter has had a frame to give the text its natural width. It is switched off before
  // fitToScreen, which sets a width of its own.
  DescriptFitter->SetFitsWidth(false);
  co_await NextFrame();
  fitToScreen();
  paint(PanelColor, nameColor, DescriptColor, OutlineColor);

  for (float shown = 0; shown < kLifetime; shown += Clock::RealDelta()) {
    co_await NextFrame();
    co_await App::WhilePaused();
  }
  Host()->SetActive(false);
}

// What would reach past the border is wrapped onto further lines.
void UIEquipItemInfo::fitToScreen() {
  // For a right pivot the sign of the start is turned, so one formula serves both sides. Example:
  // start 100, width 200 and border 173 give over = 100 + 4 + 200 - 173 = 131. That leaves a width
  // of 69 and trunc(131 / 69) + 2 = 3 lines, 52.5 high.
  const float width = DescriptRect->Size().x, start = InfoRect->AnchoredPosition().x;
  const float over = (isLeftPivot ? start : -start) + margin.x + width - boarder;
  if (over > 0)
    DescriptRect->SetSize({width - over, (std::trunc(over / (width - over)) + 2) * descLineHeight});

  // The frame takes its size from the text after wrapping: a margin on both sides, and the text's
  // offset from the top plus a margin below.
  const Vec2 text = DescriptRect->Size();
  InfoRect->SetSize(
      {text.x + 2 * margin.x, std::abs(DescriptRect->AnchoredPosition().y) + text.y + margin.y});
}

void UIEquipItemInfo::paint(Color panel, Color name, Color descript, Color outline) {
  Panel->Color = panel;
  ItemName->Color = name;
  ItemDescript->Color = descript;
  ItemName->Style.outlineColor = ItemDescript->Style.outlineColor = outline;
}

// While the layout settles.
void UIEquipItemInfo::makeUnseen() {
  constexpr Color startColor = kClear;
  paint(startColor, startColor, startColor, startColor);
}

void UIEquipItemInfo::OnDisabled() { makeUnseen(); }
