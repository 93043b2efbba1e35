/*
 * Looks up the system's language in a list of replacement texts and, if it is there, swaps the
 * words and gives the button its action.
 */
#include "meta/shop/UIChangeInfoByCountry.h"

#include "core/ui/UIStringController.h"
#include "data/PhoneInfo.h"
#include "engine/net/Browser.h"
#include "engine/storage/Settings.h"

UIChangeInfoByCountry::UIChangeInfoByCountry()
    : SetList{
          {eLang::KR,
           "구매 후 7일이 경과되었거나 우편함에서 상품 수령,\n혹은 사용 시 청약철회가 불가능한 상품입니다.",
           "상세정보", [] { engine::OpenInBrowser(engine::Settings::Text("addresses/refundPolicy")); }}} {}

void UIChangeInfoByCountry::OnStart() {
  const auto set = std::ranges::find(SetList, PhoneInfo::SystemLanguage(), &InfoSet::Lang);
  // The constructor lists just one language, KR; under others the screen keeps its own words and
  // gets no action from here.
  if (set == SetList.end()) return;

  // A change of language must not bring the usual words back.
  if (const auto word = InfoText->Host()->Get<UIStringController>()) {
    word->ChangeStringID(UIStringController::kNoString);
  }
  InfoText->SetText(set->Text);
  InfoBttnText->SetText(set->BttnText);
  InfoButton->OnClick.Add(set->BttnAction);
}
