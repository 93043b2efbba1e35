// Makes the asset package ready at start-up. The application waits for it before it asks for any asset.
#pragma once

#include "core/ManagedSingleton.h"

namespace KestruneTools {

class ResLoader : public ManagedSingleton<ResLoader> {
 public:
  // For the loading bar: 0 to 1.
  float process = 0;
  bool loadAllAssetsDone = false;

  // The shipped package needs no preparing.
  void OnStart() override {
    process = 1;
    loadAllAssetsDone = true;
  }
};

}  // namespace KestruneTools
