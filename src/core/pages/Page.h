// The controller of one scene. There is one at a time: the title page, and then the world page.
#pragma once

#include "core/App.h"

class App::Page {
 public:
  // Ends the current page and makes a T current. The old page is gone on return, so a page that opens the
  // next one must do nothing afterwards.
  template <std::derived_from<Page> T>
  static void Open(Ref<::App> app) {
    if (app->CurrentPage) app->CurrentPage->onDisposedMIC.Say();
    app->CurrentPage = std::make_shared<T>(app);
  }

  virtual ~Page() = default;

  Broadcaster<>& OnDisposed() { return onDisposedMIC.Broadcaster(); }

  virtual void OnApplicationFocusOut() = 0;
  virtual void OnApplicationWakeUp() = 0;

 protected:
  explicit Page(Ref<::App> app) : app(app) {}

  // Runs a routine that ends with the page.
  void run(engine::Routine routine, Action completed = {}) {
    auto running = engine::StartGlobalRoutine(std::move(routine), std::move(completed));
    OnDisposed().SubscribeOnce([running] { running.Stop(); });
  }

  const Ref<::App> app;

 private:
  Broadcaster<>::MIC onDisposedMIC;
};
