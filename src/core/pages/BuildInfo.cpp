#include "core/pages/BuildInfo.h"

#include "core/assets/Assets.h"
#include "engine/text/Strings.h"
#include "engine/ui/Graphic.h"

void BuildInfo::Initiaize() {
  constexpr int kBundleLine = 3, kDisplayLine = 4, kPatchLine = 5;

  const TextAsset* asset = Assets::GetBuildInfo();
  if (!asset) return;
  const auto lines = engine::Split(asset->Text, '\n');
  BundleVersion = engine::ParseNumber<int>(lines.at(kBundleLine)).value();
  DisplayVersion = lines.at(kDisplayLine);
  PatchCount = engine::ParseNumber<int>(lines.at(kPatchLine)).value();
  IsLoaded = true;
}

void BuildNumberInfo::OnCreated() {
  if (!BuildInfo::IsLoaded) BuildInfo::Initiaize();
  if (BuildInfo::BundleVersion < 0) return;
  BuildVersionText->SetText("v " + BuildInfo::DisplayVersion);
  BuildVersionText->Host()->SetActive(true);
}
