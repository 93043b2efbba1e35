#include <malloc.h>

#include <future>

#include "content/app/TitleScene.h"
#include "desktop/CommandLine.h"
#include "desktop/HelpFooter.h"
#include "desktop/WindowLoop.h"
#include "engine/audio/Audio.h"
#include "engine/package/Package.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/render/type/Typesetter.h"
#include "engine/storage/Files.h"

int main(int argc, char** argv) {
  // Pages, their mipmaps and the driver's copies of them come and go whole. Each gets memory of its own,
  // which goes back to the system when it is freed; left to itself, glibc would raise this threshold to the
  // size of the first one freed, and keep the later ones in its heap.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  CLI::App parser("Tumbrelix: summon beasts, merge them, and send five to smash a city.", "tumbrelix");
  desktop::LaunchOptions options;
  desktop::AddLaunchOptions(parser, options);
  parser.footer(desktop::kHelpFooter);
  std::filesystem::path framesLog;
  parser
      .add_option("--frames-log", framesLog, "Writes the frames shown and the CPU time spent, for benchmarks")
      ->type_name("FILE");

  // Nothing of the game may be held while a box waits for the player: another start must be able to begin.
  auto showFatal = [](const std::string& line) {
    engine::Files::Release();
    engine::Window::ShowFault(line);
  };
  return desktop::RunProgram(parser, showFatal, [&] {
    parser.parse(argc, argv);
    desktop::Prepare(options);
    engine::Package::OnDamaged().Add(engine::Window::ShowFault);
    engine::Window::OnDisplayLost = [] { desktop::Stop(); };
    // The fonts are opened, and the list of the art, the title's pages and the icon read, while the window
    // and its driver start.
    engine::type::WarmUp();
    const bool isTitleFirst = options.scene == desktop::LaunchOptions().scene;
    std::promise<void> prefetching;
    auto icon = std::async(std::launch::async, [&prefetching, isTitleFirst] {
      try {
        // Started as players start it, the game shows the title first.
        if (isTitleFirst) content::PrefetchTitleScene();
        prefetching.set_value();
      } catch (...) {
        prefetching.set_exception(std::current_exception());
      }
      return engine::Window::IconOf(*engine::Sprite::Get("WindowIcon"));
    });
    engine::Window window("Tumbrelix");
    window.SetIcon(std::move(icon));
    // Before anything is drawn. A damaged list of the art ends the game here.
    prefetching.get_future().get();
    engine::AudioDevice::Open();
    desktop::Start(options);
    desktop::RunWindowLoop(window, framesLog);
    desktop::Stop();
    engine::AudioDevice::Close();
    return 0;
  });
}
