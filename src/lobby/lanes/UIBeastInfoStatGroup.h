// The rows of the beast info window. Each breaks one figure down into the beast's own share and those of
// equipment, research and inventions, and counts them up from zero.
#pragma once

#include <array>
#include <string_view>

#include "engine/Engine.h"

namespace engine {
class Text;
}

class UIBeastInfoStatGroup : public engine::Component {
 public:
  Ref<engine::Text> Basis, Equip, Research, Invent, Sum;

  virtual void ClearStat();
  virtual void FindStats(int beastID);
  virtual void ShowStats();
  virtual void SetText(int column);
  void StopShowValueEvent() { counting.Stop(); }

  void OnDisabled() override { ClearStat(); }

 protected:
  // A column's value when the figure has no such share; its text is then left alone.
  static constexpr float kNoShare = -1;
  // In place of a pattern: shortened with unit words.
  static constexpr std::string_view kUnit = "";

  // Fills the columns from the left. An empty text keeps the dash.
  void setZeroTexts(std::array<std::string_view, 5> texts);
  void setForms(std::string_view basis, std::string_view sum);

  float valBasis = kNoShare, valEquip = kNoShare, valResearch = kNoShare, valInvent = kNoShare;
  float valSum = kNoShare;

 private:
  struct DigitInfo {
    std::string_view TxtForm = "+{0:0.#}%";
    bool IsUnit = false;
    float Target = 0, Current = 0;
  };

  Ref<engine::Text> textOf(int column) const;
  engine::Routine countUp();

  std::array<DigitInfo, 5> Digit;
  engine::NotCloned<engine::RoutineHandle> counting;
};

class UIBeastInfoStatAttack : public UIBeastInfoStatGroup {
 public:
  void ClearStat() override;
  void FindStats(int beastID) override;
};

class UIBeastInfoStatCriChance : public UIBeastInfoStatGroup {
 public:
  void ClearStat() override;
  void FindStats(int beastID) override;
};

class UIBeastInfoStatCriRatio : public UIBeastInfoStatGroup {
 public:
  void ClearStat() override;
  void FindStats(int beastID) override;
};

class UIBeastInfoStatDef : public UIBeastInfoStatGroup {
 public:
  void ClearStat() override;
  void FindStats(int beastID) override;
};

class UIBeastInfoStatLootChance : public UIBeastInfoStatGroup {
 public:
  void ClearStat() override;
  void FindStats(int beastID) override;
};

class UIBeastInfoStatLootRatio : public UIBeastInfoStatGroup {
 public:
  void ClearStat() override;
  void FindStats(int beastID) override;
};

class UIBeastInfoStatMoveSpeed : public UIBeastInfoStatGroup {
 public:
  void ClearStat() override;
  void FindStats(int beastID) override;
};

class UIBeastInfoStatRecovery : public UIBeastInfoStatGroup {
 public:
  void ClearStat() override;
  void FindStats(int beastID) override;
};

class UIBeastInfoStatStamina : public UIBeastInfoStatGroup {
 public:
  void ClearStat() override;
  void FindStats(int beastID) override;
};
