/*
 * Sets the downloaded save beside the running game's and lets the player choose one.
 * OfferCloudSave raises the blocker and then shows either the failure popup or the comparison, and
 * each of them lifts it again. Choosing the server's save writes it to the device and leaves
 * quitting as the way on; choosing the local one, or closing the failure popup, goes through
 * UserProperty::OnCancelCloudDownload.
 */
#include "meta/options/UIWindowForCloud.h"

#include "battle/stage/flow/GameHostBattle.h"
#include "core/App.h"
#include "core/ui/UIService.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "data/Words.h"
#include "engine/Application.h"
#include "engine/text/Format.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"

using engine::Format;

namespace {

using save::CloudSummary;

constexpr int kLoadedTitle = 82000971;
constexpr int kServerInfoText = 82000973;
constexpr int kRestartText = 82000977;
constexpr int kFailedTitle = 82000980;
constexpr int kFailedText = 82000982;

void ShowFailure() {
  auto close = [] {
    App::Instance()->UI->DismissBlocker();
    UserProperty::OnCancelCloudDownload();
  };
  App::Instance()->UI->ShowOneButtonPopup(Localize::Word(kFailedTitle), Localize::Word(kFailedText),
                                          Localize::Word(word::kOk), close, false, 165, 130);
}

// The local side shows the game's values in memory, not those last written. Both sides use the
// same formats, so the figures compare at a glance: 1234567 meat reads 1,234,567 on either.
void FillComparison(UIWindowForCloud& window, const CloudSummary& summary) {
  const save::CloudFigures server = save::FiguresOf(summary);
  window.ServerInfo->SetText(
      Format(Localize::Word(kServerInfoText), summary.At("Device"), Localize::DateLocalize(server.time)));
  window.ServerLevel->SetText(Format("{0:##0}", server.level));
  window.ServerStage->SetText(Format("{0:##0}", server.stage));
  window.ServerMeat->SetText(Format("{0:#,##0}", server.meat));
  window.ServerCandy->SetText(Format("{0:#,##0}", server.candy));
  window.ServerGold->SetText(Localize::Gold(server.gold, true));

  window.LocalLevel->SetText(Format("{0:##0}", UserProperty::AccountLevel));
  window.LocalStage->SetText(Format("{0:##0}", UserProperty::CurrentStage));
  window.LocalMeat->SetText(Format("{0:#,##0}", UserProperty::Meat.Value()));
  window.LocalCandy->SetText(Format("{0:#,##0}", UserProperty::Candy.Value()));
  window.LocalGold->SetText(Localize::Gold(UserProperty::Gold.Value(), true));
}

// The next start loads the new save. Saving stays off until then, or this game would overwrite it.
void ChooseServer(Ref<UIWindowForCloud> window) {
  if (UserProperty::SaveCloudDataToLocal()) {
    // From here the popup's button quits the game, and the back key must not lead back into play.
    App::Instance()->HoldBackKey();
    App::Instance()->UI->ShowOneButtonPopup(Localize::Word(kLoadedTitle), Localize::Word(kRestartText),
                                            Localize::Word(word::kExitGame), engine::Application::Quit, false,
                                            165, 125);
  } else {
    ShowFailure();
  }
  // Hidden after a failure as well; the popup then takes over.
  window->Host()->SetActive(false);
}

void ChooseLocal(Ref<UIWindowForCloud> window) {
  UserProperty::OnCancelCloudDownload();
  window->Host()->SetActive(false);
}

void OpenComparison(Ref<UIWindowForCloud> window, const CloudSummary& summary) {
  constexpr float kFadeSpeed = 16;

  FillComparison(*window, summary);
  // The window is reused, so callbacks from an earlier offer would run beside the new ones. They
  // are cleared before the fade and added after it, so a click in between does nothing.
  window->SelectServer->OnClick.Clear();
  window->SelectLocal->OnClick.Clear();
  App::Instance()->UI->FadeInWindow(window->Host(), kFadeSpeed, true, [window] {
    // The blocker from OfferCloudSave covers the fade and is lifted once the window can be used.
    App::Instance()->UI->DismissBlocker();
    window->SelectServer->OnClick.Add([window] { ChooseServer(window); });
    window->SelectLocal->OnClick.Add([window] { ChooseLocal(window); });
  });
}

}  // namespace

void CloudWindowSide::OfferCloudSave(const CloudSummary* downloaded) {
  App::Instance()->UI->CallBlocker(true);
  // A null summary means there is nothing to compare; the failure popup's button lifts the blocker
  // raised above.
  if (!downloaded) return ShowFailure();

  // The summary is read before this call returns and the callbacks keep just the window, so the
  // pointer need not live longer.
  OpenComparison(GameHost::Bind->Lobby->CloudCheckWindow, *downloaded);
}
