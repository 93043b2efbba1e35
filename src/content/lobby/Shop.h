// The shop's three pages, and the lobby's offers with their windows.
#pragma once

namespace content {

struct LobbyStage;

void BuildGiftPage(const LobbyStage& stage);
void BuildMarketPage(const LobbyStage& stage);
void BuildPaidPage(const LobbyStage& stage);
void BuildOffers(const LobbyStage& stage);

}  // namespace content
