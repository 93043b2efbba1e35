/*
 * Fills the version label on creation and reveals it only for a bundle version of 0 or more.
 */
#include "core/pages/BuildInfo.h"

#include "engine/ui/Graphic.h"

void BuildNumberInfo::OnCreated() {
  if (!BuildInfo::IsLoaded) BuildInfo::Initiaize();
  if (BuildInfo::BundleVersion < 0) return;
  BuildVersionText->SetText("v " + BuildInfo::DisplayVersion);
  BuildVersionText->Host()->SetActive(true);
}
