#include "battle/stage/hud/UIStageSelectorPopup.h"

#include "core/App.h"
#include "core/LoadingCurtain.h"
#include "core/ui/UIService.h"
#include "data/Localize.h"
#include "data/Words.h"
#include "engine/text/Format.h"

using engine::Format;

namespace {

constexpr int kMinutes = 90000013;
constexpr int kHelpTitle = 91000000, kHelp = 91000001;
constexpr int kJumpTitle = 91000010, kJumpQuestion = 91000011, kJump = 91000012;
constexpr int kStarted = 91000020, kBroken = 91000021, kFinished = 91000022;

// The battle speaks only once the loading curtain has opened on it.
void Say(const std::string& text) {
  const auto& curtain = App::Instance()->LoadingCurtain;
  if (!curtain->Host()->ActiveSelf()) return App::Instance()->UI->ShowSplash(text);
  curtain->OnLoadFXComplete.Add([text] { App::Instance()->UI->ShowSplash(text); });
}

}  // namespace

void UIStageSelectorPopup::ShowPopupRecordHelp(int64_t min, int64_t max) {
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
  const std::string record = Format(Localize::Word(kMinutes), Format("{0:0.00}", minutes));
  Say(Format(Localize::Word(kFinished), min, max, record));
}
