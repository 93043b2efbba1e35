// What saving and loading tell the player.
#pragma once

#include <string>

#include "data/Broadcaster.h"
#include "data/UIWindowInfo.h"

namespace save {

// What saving and loading show the player, which the UI service hears: a popup, and a toast.
Broadcaster<UIWindowInfo>& OnPopup();
Broadcaster<std::string>& OnToast();

// A popup with one button, which the back key presses too. The load is not over until it has been answered:
// `onOkay` must end in AnswerLoadNotice.
void ShowLoadNotice(std::string title, std::string content, int height, Action onOkay);
void AnswerLoadNotice();
// Ends the load now, or else leaves that to the answer to the last notice.
void FinishLoadWhenAnswered();

// Where a start found the save that it loaded, in the order in which it looks.
enum class eCopy { Main, Previous, Archive, ArchiveInStore };
// For the log.
const char* Named(eCopy copy);

// The saved game could not be loaded, and a new one begins.
void TellOfLostSave();
// Tells the player when the save was not the main one or had to be mended.
void TellOfCopy(eCopy copy, bool isMended);
// From now on a file that cannot be written brings a toast.
void WarnOfFailedWrites();

}  // namespace save
