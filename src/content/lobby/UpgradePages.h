// The pages on which the player buys levels, and the page of quests.
#pragma once

namespace content {

struct LobbyStage;

void BuildBeastPage(const LobbyStage& stage);
void BuildCreatePage(const LobbyStage& stage);
void BuildBattlePage(const LobbyStage& stage);
void BuildInventPage(const LobbyStage& stage);
void BuildQuestPage(const LobbyStage& stage);

}  // namespace content
