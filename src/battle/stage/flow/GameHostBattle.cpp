/*
 * Holds the four world channels privately and hands each out in two forms: the MIC itself, and the
 * Broadcaster obtained from it.
 */
#include "battle/stage/flow/GameHostBattle.h"

namespace GameHost {
namespace {

// Constant initialisation makes the channels ready before any dynamic initialiser runs, so
// start-up order between source files cannot matter.
constinit Broadcaster<>::MIC stageClear, updateMaxClearStage;
constinit Broadcaster<int>::MIC userLevelUp;
constinit Broadcaster<double>::MIC updateUserRank;

}  // namespace

void SetBind(Ref<Scene_World> bind) { Bind = bind; }

Broadcaster<>::MIC& onStageClearMIC() { return stageClear; }
Broadcaster<>::MIC& onUpdateMaxClearStageMIC() { return updateMaxClearStage; }
Broadcaster<int>::MIC& onUserLevelUpMIC() { return userLevelUp; }
Broadcaster<double>::MIC& onUpdateUserRankMIC() { return updateUserRank; }

Broadcaster<>& OnStageClearBroadcaster() { return stageClear.Broadcaster(); }
Broadcaster<>& OnUpdateMaxClearStageBroadcaster() { return updateMaxClearStage.Broadcaster(); }
Broadcaster<int>& OnUserLevelUp() { return userLevelUp.Broadcaster(); }
Broadcaster<double>& OnUpdateUserRank() { return updateUserRank.Broadcaster(); }

}  // namespace GameHost
