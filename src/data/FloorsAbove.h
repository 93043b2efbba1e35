// What the game data reads and keeps in step on the floors above it. The floors above fill these in when the
// world host is made (GameHost::Create), so that the rules need not know a screen.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/eInvent.h"
#include "data/eLobbyStatus.h"
#include "data/eSkillType.h"
#include "data/eSpeedUpAcquirePath.h"
#include "data/eTable.h"
#include "data/save/CloudSummary.h"
#include "engine/base/Action.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "engine/storage/Store.h"

struct BeastSkillAttr;
struct WreckStatus;

// The battle: its speed-up icons, which the game's speed shows or hides to match its parts, its wrecks, the
// team's stamina gauges, and its skills' shots and sounds.
class BattleSide {
 public:
  virtual ~BattleSide() = default;
  virtual void MatchSpeedUpIcon(eSpeedUpAcquirePath path, bool isOn) = 0;
  // Nothing while no wreck stands.
  virtual std::optional<float> LeftmostLiveWreckMaxHP() const = 0;
  // A member of the team has a new stamina.
  virtual void ReloadBattleBeastStamina() = 0;

  // What a skill's type decides: when it fires, its shot, its effect for this beast, and its sounds.
  virtual void CompleteSkillAttr(BeastSkillAttr& attr, int beastID) const = 0;
  // One of the skill's hit sounds, at random. Empty when it has none.
  virtual std::string SkillHitSoundName(eSkillType type) const = 0;
};

// The lobby: its beasts, which take up its space, the colours of its grades, its upgrade screens' channel,
// and its equipment loot.
class LobbySide {
 public:
  virtual ~LobbySide() = default;
  virtual int BeastCount() const = 0;
  // From the first grade at 0 to the last at 1.
  virtual Color GradeColor(float share) const = 0;
  // Says a bought level of a lobby function on its screen's channel, which the quests hear.
  virtual void SayLobbyFunctionLevelUp(eLobbyStatus type) = 0;
  // A chance at equipment, found in the `situation` of GameHost::TryLootEquipItem.
  virtual void TryLootEquipItem(int situation) = 0;
};

// The application: the pause that a cloud download holds.
class ScreenSide {
 public:
  virtual ~ScreenSide() = default;
  virtual void RequestResumeGame() = 0;
};

// The options' cloud window.
class CloudSide {
 public:
  virtual ~CloudSide() = default;
  // Blocks the screen, then offers the downloaded save beside this game's, or says that the download could
  // not be read when there is none.
  virtual void OfferCloudSave(const save::CloudSummary* downloaded) = 0;
};

// The publisher's cloud archive, which keeps a copy of every save.
class ArchiveSide {
 public:
  virtual ~ArchiveSide() = default;
  // The archived save as the local archive in a generation of the store holds it; nothing when it holds none.
  virtual std::optional<std::string> ArchivedIn(engine::Store::Generation generation) const = 0;
  // Asks the archive for its save. `onAnswer` gets it, or nothing when the archive holds none; `onFailed` is
  // called instead when the archive cannot be asked.
  virtual void LoadArchived(std::function<void(std::optional<std::string>)> onAnswer, Action onFailed) = 0;
  // The version that a save archived now gets, and the store's key under which the last one is kept.
  virtual int64_t ArchiveVersion() const = 0;
  virtual std::string LocalArchiveVersionKey() const = 0;
  // Keeps the save as the archive's, and sends it to the cloud when `upload` says so.
  virtual void Archive(int64_t version, const std::string& text, bool upload) = 0;
};

// The game's assets: the data tables and the build's description.
class AssetSide {
 public:
  virtual ~AssetSide() = default;
  virtual Dictionary<eTable, std::string> AllTables() const = 0;
  // The text of the resource "BuildInfo"; nothing when there is none.
  virtual const std::string* BuildInfoText() const = 0;
};

namespace floors_above {

inline BattleSide* Battle = nullptr;
inline LobbySide* Lobby = nullptr;
inline ScreenSide* Screens = nullptr;
inline CloudSide* Cloud = nullptr;
inline ArchiveSide* Archive = nullptr;
inline AssetSide* Assets = nullptr;

}  // namespace floors_above
