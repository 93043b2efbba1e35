/*
 * The constructor hooks a listener into the log that hands each line to HandleLog; an error there
 * raises the blocker, opens a popup with the message and stops game time, and the popup's button
 * undoes both.
 */
#include "meta/developer/LogHandler.h"

#include "core/App.h"
#include "core/ui/UIService.h"
#include "engine/text/Format.h"

using engine::Clock;
using engine::Log;

LogHandler::LogHandler() {
  // The log has no stack traces. An exception's line names the place where it was caught.
  Log::Listen([](Log::Level type, std::string_view message) { HandleLog(message, "", type); });
}

void LogHandler::HandleLog(std::string_view message, std::string_view stackTrace, Log::Level type) {
  // Lines of other levels pass without touching the game.
  if (type != Log::Level::Error) return;

  const auto ui = App::Instance()->UI;
  ui->CallBlocker(/*useIndicator=*/false);
  ui->ShowPopupWindow({.WidthSize = 155,
                       .HeightSize = 210,
                       .Title = "이거 스샷 찍어 보내주세요!",
                       .Content = engine::Format("\n {0} {1} \n {2}\n {3}", Clock::LocalNow().ToString(),
                                                 "Error", message, stackTrace),
                       .RBttnText = "닫기",
                       .LBActive = false,
                       .RBttnAction = [ui] {
                         // Time returns to normal speed, not to whatever scale was set before the
                         // error.
                         Clock::TimeScale = 1;
                         ui->DismissBlocker();
                       }});
  Clock::TimeScale = 0;
}
