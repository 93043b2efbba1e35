// The options, the cloud's comparison window, the store's two buttons and the consent windows.
#pragma once

#include "content/lobby/LobbyLayout.h"

class UIAgreementEU;
class UIAgreementKR;

namespace content {

void BuildOptions(const LobbyStage& stage);

Ref<UIAgreementKR> MakeKoreanConsentTemplate();
Ref<UIAgreementEU> MakeEuropeanConsentTemplate();

}  // namespace content
