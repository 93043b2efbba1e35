/*
 * Builds the time attack's windows and short splash messages from localized texts. Windows open at
 * once, whereas splashes go through Say, which holds them back while the loading curtain is up or
 * the tutorial is on.
 */
#include "battle/stage/hud/UIStageSelectorPopup.h"

#include "core/App.h"
#include "core/LoadingCurtain.h"
#include "core/ui/UIService.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "data/Words.h"
#include "engine/text/Format.h"

using engine::Format;

namespace {

// Keys for Localize::Word. The texts for help, the jump question and the start are formatted with
// the first and last stage; the finishing one takes the finished time as a third argument.
constexpr int kMinutes = 90000013;
constexpr int kHelpTitle = 91000000, kHelp = 91000001;
constexpr int kJumpTitle = 91000010, kJumpQuestion = 91000011, kJump = 91000012;
constexpr int kStarted = 91000020, kBroken = 91000021, kFinished = 91000022;

// Whether the battle may speak: the loading curtain has opened on it, and the tutorial, which holds back the
// world's windows until its end, is over. A new player's first run starts under its opening episodes.
bool MayTheBattleSpeak() {
  return !App::Instance()->LoadingCurtain->Host()->ActiveSelf() && !UserProperty::IsOnTutorial();
}

// Takes the text by value, because the string that Say was given may be gone before the wait ends.
// Messages that wait together each have a routine of their own and may all show in the same frame.
engine::Routine SayOnceAllowed(std::string text) {
  while (!MayTheBattleSpeak()) co_await engine::NextFrame();
  App::Instance()->UI->ShowSplash(text);
}

// The battle's words wait until they may be said.
void Say(const std::string& text) {
  // Usually nothing is in the way and the splash appears within the call.
  if (MayTheBattleSpeak()) return App::Instance()->UI->ShowSplash(text);
  // These are static functions with no component to carry a routine, so it runs globally. The text
  // is already formatted and keeps the stages of the moment it was said.
  engine::StartGlobalRoutine(SayOnceAllowed(text));
}

}  // namespace

void UIStageSelectorPopup::ShowPopupRecordHelp(int64_t min, int64_t max) {
  // Purely informative: the left button is off, and both the remaining button and going back just
  // dismiss it.
  App::Instance()->UI->ShowPopupWindow({.WidthSize = 165,
                                        .HeightSize = 135,
                                        .Title = Localize::Word(kHelpTitle),
                                        .Content = Format(Localize::Word(kHelp), min, max),
                                        .RBttnText = Localize::Word(word::kCancel),
                                        .LBActive = false,
                                        .RBttnAction = [] {},
                                        .BackAction = [] {}});
}

void UIStageSelectorPopup::ShowPopupStageMove(Action moveStage, int64_t min, int64_t max) {
  // Only the right button runs moveStage. The middle button and going back do nothing, so the
  // recording goes on.
  App::Instance()->UI->ShowPopupWindow({.WidthSize = 165,
                                        .HeightSize = 150,
                                        .Title = Localize::Word(kJumpTitle),
                                        .Content = Format(Localize::Word(kJumpQuestion), min, max),
                                        .MBttnText = Localize::Word(word::kCancel),
                                        .RBttnText = Localize::Word(kJump),
                                        .LBActive = false,
                                        .MBActive = true,
                                        .MBttnAction = [] {},
                                        .RBttnAction = std::move(moveStage),
                                        .BackAction = [] {}});
}

void UIStageSelectorPopup::ShowSplashOnStartRecord(int64_t min, int64_t max) {
  Say(Format(Localize::Word(kStarted), min, max));
}

void UIStageSelectorPopup::ShowSplashOnBreakRecord() { Say(Localize::Word(kBroken)); }

void UIStageSelectorPopup::ShowSplashOnFinishRecord(int64_t min, int64_t max, double minutes) {
  // Formatted from the inside out: 12.5 minutes becomes "12.50", then goes into the localized
  // minutes text, and that into the finishing message.
  const std::string record = Format(Localize::Word(kMinutes), Format("{0:0.00}", minutes));
  Say(Format(Localize::Word(kFinished), min, max, record));
}
