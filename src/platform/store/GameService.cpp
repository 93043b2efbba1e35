/*
 * Signs in through the shared StorePlugIn and sends it progress and scores. A successful Connect
 * loads the achievements that the store lists, and those that were earned but are not among them
 * are reported one at a time, each answer setting off the next. The Listen and Submit methods
 * check the sign-in first, while showUI signs in when it has to and then shows either the view or
 * a failure text.
 */
#include "platform/store/GameService.h"

#include <algorithm>

#include "core/App.h"
#include "core/ui/UIService.h"
#include "data/Localize.h"
#include "data/PhoneInfo.h"
#include "data/UserProperty.h"
#include "engine/storage/Files.h"
#include "platform/store/GameServiceIds.h"

namespace Pellowick::Service {
namespace {

StorePlugIn& store() { return StorePlugIn::Current(); }

std::filesystem::path deniedMarker() {
  return PhoneInfo::GetSavePath(GameService::DENIED_GAMESERVICE_LOGIN_FILENAME);
}

// Rounds before narrowing, since a bare cast would cut 2.6 down to 2.
int64_t toScore(double value) { return engine::Saturate<int64_t>(engine::RoundHalfEven(value)); }

}  // namespace

void GameServiceAchievement::Unlock(int64_t maxClearStage) {
  // A best stage that jumps from 49 to 51 matches no row here; VerifyAchievements reports stage 50
  // after a later sign-in.
  for (auto [stage, id] : GameServiceIds::kAchievements) {
    if (stage == maxClearStage) store().ReportProgress(id, PROGRESS_PERCENTAGE, {});
  }
}

void GameServiceAchievement::VerifyAchievements(const StorePlugIn::Ids& achievements) {
  // Drops what an earlier run left behind when one of its reports failed, or those ids would be
  // queued twice.
  m_queMissingID.clear();
  for (auto [stage, id] : GameServiceIds::kAchievements) {
    // With a best stage of 120 and only the stage 10 id listed, the ids for 50 and 100 are queued.
    if (stage <= UserProperty::MaxClearStage && std::ranges::count(achievements, id) == 0)
      m_queMissingID.push_back(id);
  }
  RequestAchievement();
}

void GameServiceAchievement::RequestAchievement() {
  if (m_queMissingID.empty()) return;
  // Copied and popped before the report, because the answer may arrive inside ReportProgress and
  // takes the next id from the front.
  std::string id = m_queMissingID.front();
  m_queMissingID.pop_front();
  store().ReportProgress(id, PROGRESS_PERCENTAGE, [this](bool success) { ReceiveAchievement(success); });
}

void GameServiceAchievement::ReceiveAchievement(bool success) {
  // A failure ends the chain; the remaining ids wait until VerifyAchievements builds the queue
  // anew.
  if (success) RequestAchievement();
}

void GameServiceLeaderboard::SubmitExpLeaderScore(int64_t score) {
  store().ReportScore(GameServiceIds::Leaderboard_ExpLeader, score, {});
}

void GameServiceLeaderboard::SubmitTimeAttackElapsedTime(const std::string& leaderboardID,
                                                         double elapsedTime) {
  if (!leaderboardID.empty()) store().ReportScore(leaderboardID, toScore(elapsedTime), {});
}

void GameServiceLeaderboard::ShowUI() { store().ShowLeaderboard(GameServiceIds::Leaderboard_ExpLeader); }

// Has to run before a sign-in can fail in showUI, as the text id is -1 until then.
void GameService::Initialize() { m_nLoginFailStrID = PhoneInfo::IsAndroid ? 99003000 : 99003010; }

void GameService::Connect(StorePlugIn::Outcome onConnectFinish, bool isTitlePageAccess) {
  if (isTitlePageAccess && checkHasDeniedLogin()) return onConnectFinish(false);
  // onConnectFinish must hold a function, since it is called without a check.
  store().Authenticate([this, onConnectFinish, canDeleteDeniedFile = !isTitlePageAccess](bool success) {
    onConnectFinish(success);
    if (!success) return;
    loadAchievement();
    if (canDeleteDeniedFile) attemptDeleteDeniedFile();
  });
}

void GameService::loadAchievement() {
  store().LoadAchievements([this](std::optional<StorePlugIn::Ids> held) {
    // No list means that loading failed, and then nothing is reported; an empty list is a real
    // answer and reports everything earned so far.
    if (held) achievement.VerifyAchievements(*held);
  });
}

void GameService::showUI(Action show) {
  constexpr float kDelay = 0.15f;

  const auto ui = App::Instance()->UI;
  auto answer = [this, ui, show](bool isSignedIn) {
    ExecuteLateAction(
        [=, this] {
          ui->DismissBlocker();
          SetDismissUIRequest();
          isSignedIn ? show() : ui->ShowSplash(Localize::Word(m_nLoginFailStrID));
        },
        kDelay);
  };
  ui->CallBlocker(/*useIndicator=*/true);
  // Both ways go through the same answer, so the blocker is dismissed and the listeners are told
  // after the delay whether or not the sign-in succeeds.
  IsConnect() ? answer(true) : Connect(answer, /*isTitlePageAccess=*/false);
}

void GameService::ListenToUpdateMaxStage() {
  if (IsConnect()) GameServiceAchievement::Unlock(UserProperty::MaxClearStage);
}

// Experience outgrows any integer, so the score is its logarithm.
void GameService::ListenToIncreaseEXP() {
  if (UserProperty::IsOnTutorial() || !IsConnect() || UserProperty::StackedAccountEXP <= 0) return;
  // 1,000,000 gives 6 * 100000 = 600000, and 2,000,000 gives 630103. The check above keeps zero
  // and negative amounts away from the logarithm.
  GameServiceLeaderboard::SubmitExpLeaderScore(toScore(std::log10(UserProperty::StackedAccountEXP) * 100000));
}

void GameService::SubmitTimeAttackRecord(eTimeAttackType type, double timeAttackResultTime) {
  const std::string leaderboardID = TimeAttackData::GetLeaderboardID(type);
  if (timeAttackResultTime < 0 || !IsConnect() || leaderboardID.empty()) return;
  GameServiceLeaderboard::SubmitTimeAttackElapsedTime(leaderboardID, timeAttackResultTime);
}

bool GameService::checkHasDeniedLogin() { return engine::Files::Exists(deniedMarker()); }

void GameService::attemptDeleteDeniedFile() { engine::Files::Delete(deniedMarker()); }

void GameService::writeDeniedCount() { engine::Files::Write(deniedMarker(), "러구인꺼뿌씌쌩셩햐는퐈일"); }

void GameService::SetDismissUIRequest() { onDismissUIRequestMic.Say(); }

void GameService::ExecuteLateAction(Action action, float delay) {
  engine::StartGlobalRoutine(engine::After(engine::RealSeconds(delay), std::move(action)));
}

}  // namespace Pellowick::Service

engine::Routine CheckDependedGameService::check() {
  App::Instance()->GameService->Connect(
      [self = Ref(this)](bool) { self->isGameServiceProcessComplete = true; },
      /*isTitlePageAccess=*/true);
  // Waits for an answer, not for success, so a refused sign-in finishes this step too. The flag
  // also covers an answer that came before the wait began.
  co_await engine::WaitUntil([this] { return isGameServiceProcessComplete; });
  onGameServiceCheckFinishMIC.Say();
}
