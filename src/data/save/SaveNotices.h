// What saving and loading tell the player.
#pragma once

#include "core/ui/UIWindowInfo.h"

namespace save {

// A popup with one button, which the back key presses too. The load is not over until it has been answered:
// `onOkay` must end in AnswerLoadNotice.
void ShowLoadNotice(std::string title, std::string content, int height, Action onOkay);
void AnswerLoadNotice();
// Ends the load now, or else leaves that to the answer to the last notice.
void FinishLoadWhenAnswered();

// The saved game could not be loaded, and a new one begins.
void TellOfLostSave();
// From now on a file that cannot be written brings a toast.
void WarnOfFailedWrites();

}  // namespace save
