/*
 * Picks random help tips and shows them, either as a single message or in a banner that scrolls by
 * in the world scene. Both draw from GetHelpText, whose pool grows with the account level. The
 * banner sets itself up on its first ShowMsg, and each language change restarts its routine from
 * the beginning.
 */
#include "core/ui/UIHelpMessage.h"

#include "core/App.h"
#include "core/FloorsAbove.h"
#include "core/ui/UIStringController.h"
#include "data/GameData.h"
#include "data/UserProperty.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace {

constexpr int kBannerLevel = 3;
constexpr int kInventionLevel = 30;

}  // namespace

void UIHelpMessage::addTips(int first, int count) {
  for (int i = 0; i < count; ++i) helpTextID.push_back(first + i);
}

int UIHelpMessage::GetHelpText() {
  const int level = UserProperty::AccountLevel;
  if (helpTextID.empty()) addTips(99100001, 18);
  // The flag is exchanged only once the level is high enough, so the extra tips join the pool
  // exactly once.
  if (level >= GameData::EquipFindAllowAccountLevel && !std::exchange(isAddEquipHelp, true))
    addTips(99100100, 5);
  if (level >= kInventionLevel && !std::exchange(isAddInventHelp, true)) addTips(99100200, 2);
  return helpTextID[Random::Range(0, static_cast<int>(helpTextID.size()))];
}

void UIHelpMessage::ShowMsg() {
  HelpString->ChangeStringID(GetHelpText());
  if (UserProperty::IsOnTutorial()) Host()->SetActive(false);
}

void UIHelpMessageBanner::ShowMsg() { isInitialized ? ShowByLang() : Initialize(); }

void UIHelpMessageBanner::Initialize() {
  isInitialized = true;
  Ref self = this;
  // Below the required level, this runs again after the next closing of the account window. The
  // lasting language subscription is made only when the level is reached, which ends that chain,
  // so it is made once.
  if (UserProperty::AccountLevel < kBannerLevel) {
    core_above::Lobby->OnAccountWindowClosed().SubscribeOnce([self] { self->Initialize(); });
  } else {
    App::Instance()->OnChangeLang().Subscribe([self](eLang) { self->ShowByLang(); });
  }
  ShowByLang();
}

void UIHelpMessageBanner::ShowByLang() {
  ParentObj->SetActive(UserProperty::AccountLevel >= kBannerLevel);
  if (!ParentObj->ActiveSelf()) return;
  // Stops the earlier routine first, or two of them would move the same sentence.
  rewind();
  StartRoutine(runBanner());
}

void UIHelpMessageBanner::rewind() {
  StopAllRoutines();
  SentenceGuide->SetPosition(StartGuide->Position());
  ParentImg->Color = kClear;
}

Routine UIHelpMessageBanner::runBanner() {
  constexpr float kAlpha = 0.35f, kFadeInSpeed = 0.5f, kFadeOutSpeed = 1, kScrollSpeed = 2.25f;

  while (true) {
    HelpString->ChangeStringID(GetHelpText());
    co_await NextFrame();
    SentenceGuide->SetPosition(StartGuide->Position());
    co_await WaitUntil([] { return App::Instance()->CurrentScene == eScene::World; });

    // At 0.5 a second, the fade from clear to 0.35 takes about 0.7 unpaused seconds.
    for (; ParentImg->Color.a < kAlpha; ParentImg->Color.a += kFadeInSpeed * App::UnpausedDelta())
      co_await NextFrame();
    while (SentenceEndGuide->Position().x >= EndGuide->Position().x) {
      co_await NextFrame();
      SentenceGuide->Translate({-kScrollSpeed * App::UnpausedDelta(), 0, 0});
    }
    while (ParentImg->Color.a > 0) {
      co_await NextFrame();
      // Held at 0, so that the alpha never goes negative and the next fade-in starts from clear.
      ParentImg->Color.a = std::max(ParentImg->Color.a - kFadeOutSpeed * App::UnpausedDelta(), 0.f);
    }

    // Waits at least 1.5 seconds in real time, so unlike the scrolling it also runs on during a
    // pause.
    co_await RealSeconds(1.5f + 9 * Random::Value());
    SentenceGuide->SetPosition(StartGuide->Position());
  }
}
