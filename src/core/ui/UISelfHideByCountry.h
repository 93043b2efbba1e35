// Shows its object only in some languages.
#pragma once

#include <vector>

#include "data/eLang.h"
#include "engine/scene/Component.h"

class UISelfHideByCountry : public engine::Component {
 public:
  std::vector<eLang> AllowLang;

  void OnCreated() override;
  void OnDestroyed() override { engine::Call(canceler); }

 private:
  void apply(eLang language);

  Action canceler;
};
