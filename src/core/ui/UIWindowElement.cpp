/*
 * Copies a popup's description onto the shared view and keeps the button actions for later. As the
 * same view serves one popup after another, SetText() sets or hides each part, so that nothing of
 * the last popup stays visible.
 */
#include "core/ui/UIWindowElement.h"

#include "data/Localize.h"
#include "data/Words.h"
#include "engine/scene/Object.h"
#include "engine/ui/Controls.h"

using namespace engine;

void UIWindowElement::SetText(const UIWindowInfo& info) {
  Target->SetSize(Vec2(info.WidthSize, info.HeightSize));
  Title->SetText(info.Title);
  Content->SetText(info.Content);
  Picture->Sprite = info.Picture;
  Picture->Host()->SetActive(info.Picture != nullptr);

  auto setButton = [](Ref<Button> button, Ref<Text> label, bool shown, const std::string& text,
                      Action action) {
    button->Host()->SetActive(shown);
    label->SetText(text);
    // The action of a hidden button is dropped, even if the description supplies one.
    return shown ? action : nullptr;
  };
  LBttnAction = setButton(LButton, LBttnText, info.LBActive, info.LBttnText, info.LBttnAction);
  MBttnAction = setButton(MButton, MBttnText, info.MBActive, info.MBttnText, info.MBttnAction);
  RBttnAction = setButton(RButton, RBttnText, info.RBActive, info.RBttnText, info.RBttnAction);
  // Only when shown, as the data-check popup has no words to look up.
  const std::string adText =
      info.AdActive && info.AdttnText.empty() ? Localize::Word(word::kGetItFree) : info.AdttnText;
  AdAction = setButton(AdButton, AdttnText, info.AdActive, adText, info.AdAction);

  if (info.UseMargin) Margin->SetSiblingIndex(info.MarginPos);
  Margin->SetActive(info.UseMargin);

  auto setAmount = [&](Ref<Object> icon, Ref<Text> amount, bool shown) {
    icon->SetActive(shown);
    // Only when shown: a large amount needs the tables, and the data-check popup must do without them.
    if (shown) amount->SetText(Localize::Gold(info.ResourceAmount));
  };
  // At most one icon shows, in the order gold, candy, meat: with ShowGold and ShowCandy both set,
  // only the gold amount appears.
  setAmount(GoldIcon, GoldAmount, info.ShowGold);
  setAmount(CandyIcon, CandyAmount, info.ShowCandy && !info.ShowGold);
  setAmount(MeatIcon, MeatAmount, info.ShowMeat && !info.ShowGold && !info.ShowCandy);
}
