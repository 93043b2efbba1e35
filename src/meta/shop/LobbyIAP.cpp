/*
 * Gives two of the lobby's offer buttons a handler that opens their pack window, then hides all
 * four; the handlers hold the windows themselves, not this component.
 */
#include "meta/shop/LobbyIAP.h"

#include "meta/shop/PackWindows.h"
#include "platform/AdManager.h"

void LobbyIAP::Refresh() { firstIAPBtn->Host()->SetActive(false); }

void LobbyIAP::OnCreated() {
  firstIAPBtn->OnClick.Add([window = firstIAPWindow] { window->Host()->SetActive(true); });
  growthIAPBtn->OnClick.Add([window = growthIAPWindow] { window->Host()->SetActive(true); });
  for (const auto& button : {firstIAPBtn, growthIAPBtn, shareBtn, rankBtn}) button->Host()->SetActive(false);
}

void LobbyIAP::OnStart() { AdManager::Instance()->ShowBanner(true); }
