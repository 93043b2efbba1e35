/*
 * Forwards to Assets; the text pointer stays valid because assets are never freed during the run.
 */
#include "core/assets/AssetsSide.h"

#include "core/assets/Assets.h"

Dictionary<eTable, std::string> AssetsSide::AllTables() const { return Assets::GetAllTables(); }

const std::string* AssetsSide::BuildInfoText() const {
  const TextAsset* asset = Assets::GetBuildInfo();
  return asset ? &asset->Text : nullptr;
}
