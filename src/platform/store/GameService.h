// Signs the player in to the store's game service and keeps its achievements and leaderboards up to date.
// Whatever happens while the player is signed out is skipped, not queued.
#pragma once

#include <deque>

#include "data/Broadcaster.h"
#include "engine/scene/Component.h"
#include "platform/store/StorePlugIn.h"
#include "platform/store/TimeAttackData.h"

namespace Pellowick::Service {

class GameServiceAchievement {
 public:
  // Reports the milestone at exactly that stage, if there is one.
  static void Unlock(int64_t maxClearStage);
  static void ShowUI() { StorePlugIn::Current().ShowAchievements(); }

  // Reports, one after another, those that were earned and that the store does not list.
  void VerifyAchievements(const StorePlugIn::Ids& achievements);

 private:
  static constexpr double PROGRESS_PERCENTAGE = 100;

  void RequestAchievement();
  void ReceiveAchievement(bool success);

  std::deque<std::string> m_queMissingID;
};

class GameServiceLeaderboard {
 public:
  static void SubmitExpLeaderScore(int64_t score);
  static void SubmitTimeAttackElapsedTime(const std::string& leaderboardID, double elapsedTime);
  static void ShowUI();
};

class GameService {
 public:
  // While this file exists, only the player's own request signs in.
  static constexpr char DENIED_GAMESERVICE_LOGIN_FILENAME[] = "DeniedGameServiceLogin";

  static bool IsConnect() { return StorePlugIn::Current().IsAuthenticated(); }

  void Initialize();
  void Connect(StorePlugIn::Outcome onConnectFinish, bool isTitlePageAccess);

  // These two sign in first when they must.
  void ShowAchievementUI() { showUI(GameServiceAchievement::ShowUI); }
  void ShowLearderboardUI() { showUI(GameServiceLeaderboard::ShowUI); }

  void ListenToUpdateMaxStage();
  void ListenToIncreaseEXP();
  // The time is in minutes.
  void SubmitTimeAttackRecord(eTimeAttackType type, double timeAttackResultTime);

  static void writeDeniedCount();

  // A view that was asked for has answered: the lobby's game-service buttons hear it and take requests again.
  static Broadcaster<>& OnDismissUIRequestBroadcaster() { return onDismissUIRequestMic.Broadcaster(); }

 private:
  static bool checkHasDeniedLogin();
  static void attemptDeleteDeniedFile();
  static void SetDismissUIRequest();
  static void ExecuteLateAction(Action action, float delay);

  void showUI(Action show);
  void loadAchievement();

  static inline constinit Broadcaster<>::MIC onDismissUIRequestMic;

  GameServiceAchievement achievement;
  int m_nLoginFailStrID = -1;
};

}  // namespace Pellowick::Service

// The step of the world's loading that signs in.
class CheckDependedGameService : public engine::Component {
 public:
  void CheckGameService() { StartRoutine(check()); }

  Broadcaster<>& OnFinishGameServiceCheckBroadcater() { return onGameServiceCheckFinishMIC.Broadcaster(); }

 private:
  engine::Routine check();

  Broadcaster<>::MIC onGameServiceCheckFinishMIC;
  bool isGameServiceProcessComplete = false;
};
