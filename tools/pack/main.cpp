// tumbrelix-pack: the build runs it to make the package; artists run it for contact sheets, and translators
// to check their texts.
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "Disk.h"
#include "Packer.h"
#include "art/Art.h"
#include "art/ContactSheet.h"
#include "art/Icon.h"
#include "tables/Tables.h"

namespace {

namespace fs = std::filesystem;

// XDG_CACHE_HOME comes first, then .cache under HOME. A variable set to nothing counts as unset,
// and with neither the path is empty.
fs::path userCache() {
  constexpr char kName[] = "tumbrelix-pack";
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / kName;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / kName;
  return {};
}

int checkTexts(const fs::path& assets, const std::string& name) {
  const auto language = engine::ParseEnum<eLang>(name);
  // Unknown is a name in the enum too, so parsing alone would let it through as a language.
  if (!language || language == eLang::Unknown) throw std::runtime_error("there is no language " + name);

  const auto faults = pack::TextFaults(pack::LoadTexts(assets), *language);
  for (const std::string& fault : faults) std::cout << fault << '\n';
  std::cout << "Faults in " << name << ": " << faults.size() << '\n';
  // The exit status tells a script whether the texts passed, apart from the list on standard
  // output.
  return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

void writeIcons(const fs::path& assets, const fs::path& folder) {
  const fs::path art = assets / "art";
  const std::string styleSheet = pack::ReadFile(art / pack::kStyleSheet);
  // Each size is rendered from the SVG itself rather than scaled from another. Size 48 goes to
  // 48x48/apps/tumbrelix.png under the folder.
  for (int size : pack::kIconSizes) {
    pack::WriteFile(folder / fmt::format("{0}x{0}", size) / "apps" / "tumbrelix.png",
                    pack::IconPng(art / "title" / "WindowIcon.svg", styleSheet, size));
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Packs Tumbrelix's assets.");
  // Exactly one subcommand, so at most one of the branches after parsing runs.
  app.require_subcommand(1);

  // The default is in place before --cache is bound to the same field, so the option replaces it
  // only when given. Parsing writes through references to these variables, which must therefore
  // live until it is done. Several subcommands share folders.assets, which works because only one
  // of them is parsed.
  pack::Folders folders{.cache = userCache()};
  CLI::App* package = app.add_subcommand("package", "Make the package that the game reads");
  package->add_option("assets", folders.assets, "The folder of sources")->required();
  package->add_option("package", folders.package, "The folder to fill")->required();
  package->add_option("--cache", folders.cache, "Where slow results are remembered");

  fs::path picture;
  std::vector<fs::path> art;
  int cell = 200;
  CLI::App* sheet = app.add_subcommand("sheet", "Check art and draw it, with its names, on one picture");
  sheet->add_option("picture", picture, "The PNG file to write")->required();
  sheet->add_option("art", art, "SVG files or folders of them")->required()->check(CLI::ExistingPath);
  sheet->add_option("--cell", cell, "Pixels for each drawing")->check(CLI::Range(16, 2000));

  fs::path plain;
  CLI::App* tables =
      app.add_subcommand("tables", "Write the data tables in the clear, to see what the curves give");
  tables->add_option("assets", folders.assets, "The folder of sources")->required();
  tables->add_option("folder", plain, "The folder to fill")->required();

  std::string language;
  CLI::App* texts = app.add_subcommand("texts", "List what is missing or wrong in one language's texts");
  texts->add_option("assets", folders.assets, "The folder of sources")
      ->required()
      ->check(CLI::ExistingDirectory);
  texts->add_option("language", language, "The name of its folder, such as DE")->required();

  fs::path themes;
  CLI::App* icons =
      app.add_subcommand("icons", "Draw the game's icon at the sizes of a desktop's icon theme");
  icons->add_option("assets", folders.assets, "The folder of sources")
      ->required()
      ->check(CLI::ExistingDirectory);
  icons->add_option("folder", themes, "The folder to fill with SIZExSIZE/apps/tumbrelix.png")->required();

  // Returns from main on a bad command line, and also after printing help, with the status that
  // CLI11 chooses.
  CLI11_PARSE(app, argc, argv);
  try {
    // Faults in the texts are a result and not an exception, so this command returns its own
    // status. The others fall through to the end of main, which means success.
    if (*texts) return checkTexts(folders.assets, language);
    if (*package) pack::Pack(folders);
    if (*sheet) pack::WriteFile(picture, pack::ContactSheet(art, cell));
    if (*icons) writeIcons(folders.assets, themes);
    if (*tables) {
      for (const auto& [table, text] : pack::PlainTables(folders.assets)) {
        // The file is named after the table's enum value, one CSV for each.
        pack::WriteFile(plain / (engine::EnumName(table) + ".csv"), text);
      }
    }
  } catch (const std::exception& error) {
    // Errors from any command end here as one line on standard error and a failing status, so that
    // a build stops.
    std::cerr << "tumbrelix-pack: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
