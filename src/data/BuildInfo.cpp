/*
 * Reads the build's numbers from fixed lines of a text resource, counted from zero.
 */
#include "data/BuildInfo.h"

#include "data/FloorsAbove.h"
#include "engine/text/Strings.h"

void BuildInfo::Initiaize() {
  constexpr int kBundleLine = 3, kDisplayLine = 4, kPatchLine = 5;

  const std::string* text = floors_above::Assets->BuildInfoText();
  if (!text) return;
  const auto lines = engine::Split(*text, '\n');
  BundleVersion = engine::ParseNumber<int>(lines.at(kBundleLine)).value();
  DisplayVersion = lines.at(kDisplayLine);
  PatchCount = engine::ParseNumber<int>(lines.at(kPatchLine)).value();
  // Set last, so malformed text throws before the build counts as loaded.
  IsLoaded = true;
}
