// The settings of the store's rating prompt, and the three answers that come back from it.
#pragma once

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/storage/Settings.h"

// Keeps the texts and settings of the rating prompt in one model and sends each pressed answer to
// a static action, after logging it.
class RatePopup : public engine::Component {
 public:
  struct Model {
    std::string appId = "00000000", title = "Rate ProductName";
    std::string message = "Will you mind giving a minute to rate this app?";
    std::string rateNow = "Rate Now", rateLater = "Rate Later", neverRemind = "Never Remind Me";
    bool alwaysShows = false, showsByItself = false, hasThirdButton = false;
    int days = 0, gamePlays = 0, buttons = 2;
  };

  // Shared by all instances, so assigning one of them replaces whatever was set before, whichever
  // popup it was meant for.
  static inline Action ReviewNowAction, ReviewLaterAction, NeverRemindAction;

  Model model;

  void Initialize(std::string title, std::string message, std::string btnNowText, std::string btnLaterText,
                  std::string btnDeniedText) {
    // The list fills the strings in the order in which Model declares them; reordering those
    // fields would swap texts without a compile error.
    model = {engine::Settings::Text("storeAppId"),
             std::move(title),
             std::move(message),
             std::move(btnNowText),
             std::move(btnLaterText),
             std::move(btnDeniedText)};
    // Must follow the assignment above, which puts the fields it does not list back to their
    // defaults, here false and 2.
    model.hasThirdButton = true;
    model.buttons = 3;
    engine::Log::Debug("The rating prompt is ready: " + model.title);
  }

  // The store decides when to ask.
  void ShowRaterPopup(Action /*onRated*/, Action /*onRemind*/, Action /*onDeclined*/) {}

  void ReviewNowPressed() { answer("review now", ReviewNowAction); }
  void ReviewLaterPressed() { answer("review later", ReviewLaterAction); }
  void NeverRemindPressed() { answer("never remind", NeverRemindAction); }

 private:
  static void answer(const char* line, const Action& action) {
    engine::Log::Debug(line);
    engine::Call(action);
  }
};
